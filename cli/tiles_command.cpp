// vexa-cli tiles: the lab's check tiles, the meter checked on one, the log of its checks and
// which are due.
#include <QDateTime>
#include <QDir>
#include <cstdio>
#include <string>

#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "color/colour_space.h"
#include "history/tiles_library.h"
#include "process/spc_analysis.h"

namespace cli {
namespace {

// As every value the program shows: two decimals, never "-0.00".
std::string fixed(double value) {
    return color::valueText(value, 2);
}

// The local time a check was made, to the minute.
std::string localMinute(const QString& utc) {
    // Qt reads the text as UTC when it ends in Z; without a zone it takes it for local time and
    // toLocalTime() shifts nothing. A text that is no date is printed as it stands instead of
    // leaving an empty cell.
    const QDateTime time = QDateTime::fromString(utc, Qt::ISODate);
    return time.isValid() ? utf8(time.toLocalTime().toString("yyyy-MM-dd HH:mm")) : utf8(utc);
}

std::optional<double> numberOption(const Arguments& args, const char* option, double fallback) {
    const auto given = args.value(option);
    if (!given) return fallback;
    const auto v = number(*given);
    if (!v) fail(std::string("bad number for ") + option + ": \"" + *given + "\"", 2);
    return v;
}

int add(const Arguments& args) {
    double lab[3];
    if (!args.value("--lab")) return fail("tiles add needs the tile's certified --lab L A B", 2);
    if (!readThree(args.values("--lab"), "--lab", lab)) return 2;
    const auto tolerance = numberOption(args, "--tol", 0.20);
    const auto every = numberOption(args, "--every", 1);
    if (!tolerance || !every) return 2;
    history::Tile tile;
    tile.name = QString::fromStdString(args.positional()[1]);
    tile.certified = {lab[0], lab[1], lab[2]};
    tile.tolerance = *tolerance;
    tile.everyDays = static_cast<int>(*every);
    // The cast cuts off the fraction and the comparison finds it: 7 stays 7, while 1.5 became 1
    // and is refused.
    if (*every != tile.everyDays) return fail("--every takes whole days", 2);
    // A tile the library refuses counts as a mistake in the arguments, exit 2; other failures end
    // with 1. The errors of checkTile are split the same way in check().
    const auto kept = history::keepTile(here(), tile);
    if (!kept)
        return fail(utf8(kept.message()),
                    kept.failure().kind == history::FailureKind::Refused ? 2 : 1);
    return writeListing(utf8(kept->name) + "\n");
}

// QT_TRANSLATE_NOOP marks the headings for the translation tools and words.say looks them up at
// run time, so a heading without the mark would not be collected. L*, a*, b* and ΔE*ab are written
// as they are in each language.
int list(CoreWords& words) {
    const auto states = history::tileStates(here(), QDateTime::currentDateTimeUtc());
    if (!states) return fail("cannot read the tiles: " + utf8(states.message()));
    std::string out = words.say(QT_TRANSLATE_NOOP("cli", "名称")) + "\t" + "L*" + "\t" + "a*" +
                      "\t" + "b*" + "\t" + words.say(QT_TRANSLATE_NOOP("cli", "容差")) + "\t" +
                      words.say(QT_TRANSLATE_NOOP("cli", "间隔(天)")) + "\t" +
                      words.say(QT_TRANSLATE_NOOP("cli", "上次校验")) + "\t" + "ΔE*ab" + "\t" +
                      words.say(QT_TRANSLATE_NOOP("cli", "判定")) + "\n";
    for (const history::TileState& s : *states) {
        out += visibleText(s.tile.name) + "\t" + fixed(s.tile.certified.L) + "\t" +
               fixed(s.tile.certified.a) + "\t" + fixed(s.tile.certified.b) + "\t" +
               fixed(s.tile.tolerance) + "\t" + std::to_string(s.tile.everyDays) + "\t";
        // A tile that was never checked fills the last three of the nine columns with dashes, so
        // each row has as many cells as the heading.
        out += s.last ? localMinute(s.last->checkedAt) + "\t" + fixed(s.last->dE) + "\t" +
                            words(utf8(s.last->verdict))
                      : std::string("-\t-\t-");
        out += "\n";
    }
    return writeListing(out);
}

int check(const Arguments& args, CoreWords& words) {
    // The reading is X, Y, Z from either source, so checkTile has one way in. --xyz is looked at
    // first and wins when --from is given as well.
    color::Xyz xyz;
    if (args.value("--xyz")) {
        double v[3];
        if (!readThree(args.values("--xyz"), "--xyz", v)) return 2;
        xyz = {v[0], v[1], v[2]};
    } else if (const auto project = args.value("--from")) {
        // Samples are numbered from 1, and K may equal the count. A missing --sample and one that
        // is no positive number get the same message. The range test has to stay ahead of
        // work.sample().
        const auto k = args.value("--sample") ? positiveInteger(*args.value("--sample"))
                                              : std::optional<int>();
        if (!k) return fail("tiles check --from PROJECT.col needs --sample K", 2);
        Work work;
        if (!loadProject(*project, work)) return 1;
        if (*k > work.count())
            return fail(*project + " has " + std::to_string(work.count()) + " samples", 2);
        const store::Sample& s = work.sample(*k);
        xyz = {s.X, s.Y, s.Z};
    } else {
        return fail("tiles check takes the reading: --xyz X Y Z, or --from PROJECT.col --sample K",
                    2);
    }
    const auto checked =
        history::checkTile(here(), QString::fromStdString(args.positional()[1]), xyz,
                           QString::fromStdString(args.value("--port").value_or("")));
    if (!checked)
        return fail(utf8(checked.message()),
                    checked.failure().kind == history::FailureKind::Refused ? 2 : 1);
    const auto tiles = history::libraryTiles(here(), false);
    color::Lab certified{};
    for (const history::Tile& t : tiles ? *tiles : std::vector<history::Tile>{})
        if (t.name == checked->tile) certified = t.certified;
    // Differences are reading minus certified: a reading of L* 95.10 on a tile certified at 95.00
    // gives dL* 0.10, so a plus means the meter reads lighter than the certificate.
    const std::string out =
        words.say(QT_TRANSLATE_NOOP("cli", "校验砖")) + "\t" + visibleText(checked->tile) +
        "\nΔE*ab\t" + fixed(checked->dE) + "\ndL*\t" + fixed(checked->reading.L - certified.L) +
        "\nda*\t" + fixed(checked->reading.a - certified.a) + "\ndb*\t" +
        fixed(checked->reading.b - certified.b) + "\n" +
        words.say(QT_TRANSLATE_NOOP("cli", "判定")) + "\t" + words(utf8(checked->verdict)) + "\n";
    const int written = writeListing(out);
    // A listing that could not be written decides the exit code first; otherwise 0 is a pass and 1
    // a fail, so a script can act on the check without reading the text.
    return written != 0 ? written : (history::passed(*checked) ? 0 : 1);
}

int log(const Arguments& args, CoreWords& words) {
    const QString name = QString::fromStdString(args.positional()[1]);
    const auto tiles = history::libraryTiles(here());
    if (!tiles) return fail("cannot read the tiles: " + utf8(tiles.message()));
    // The tile is looked up first to tell an unknown name from a tile without checks, and because
    // the chart needs its certified values and tolerance.
    const auto tile = std::find_if(tiles->begin(), tiles->end(),
                                   [&](const history::Tile& t) { return t.name == name; });
    if (tile == tiles->end()) return fail("no tile named \"" + utf8(name) + "\" in the library", 2);
    // --from is the start of the period here, handed on as typed; in check() the same option names
    // a project file.
    const auto checks =
        history::tileChecks(here(), name, QString::fromStdString(args.value("--from").value_or("")),
                            QString::fromStdString(args.value("--to").value_or("")));
    if (!checks) return fail("cannot read the checks: " + utf8(checks.message()));
    if (args.has("--json")) {
        // The checks' ΔE*ab as an individuals chart, with process control's keys and rules.
        process::Series series;
        // The two lists grow together, so entry i of both is the same check. The judged value is
        // the ΔE*ab stored with the check, not one worked out again here.
        for (const history::TileCheck& c : *checks) {
            series.differences.push_back({c.reading.L - tile->certified.L,
                                          c.reading.a - tile->certified.a,
                                          c.reading.b - tile->certified.b});
            series.judged.push_back(c.dE);
        }
        // Process control takes its limit from settings, so a blank record carries the tile's
        // tolerance in the place of the dE pass limit; 0.20 on the tile is dEPass 0.20.
        color::CtrlRecord ctrl{};
        ctrl.dEPass = tile->tolerance;
        const process::Analysis analysis =
            process::analyse(series, process::Quantity::Judged, ctrl);
        return writeListing(process::analysisJson(analysis) + "\n");
    }
    std::string out = words.say(QT_TRANSLATE_NOOP("cli", "时间")) + "\t" +
                      words.say(QT_TRANSLATE_NOOP("cli", "操作员")) + "\t" +
                      words.say(QT_TRANSLATE_NOOP("cli", "工作站")) + "\t" +
                      words.say(QT_TRANSLATE_NOOP("cli", "端口")) + "\t" + "L*" + "\t" + "a*" +
                      "\t" + "b*" + "\t" + "ΔE*ab" + "\t" +
                      words.say(QT_TRANSLATE_NOOP("cli", "判定")) + "\n";
    for (const history::TileCheck& c : *checks) {
        out += localMinute(c.checkedAt) + "\t" + visibleText(c.operatorName) + "\t" +
               visibleText(c.workstation) + "\t" + visibleText(c.port) + "\t" + fixed(c.reading.L) +
               "\t" + fixed(c.reading.a) + "\t" + fixed(c.reading.b) + "\t" + fixed(c.dE) + "\t" +
               words(utf8(c.verdict)) + "\n";
    }
    return writeListing(out);
}

// The exit code carries the answer: 0 when no tile is due, 1 when at least one is, so a scheduled
// job can raise it.
int due(CoreWords& words) {
    const auto states = history::tileStates(here(), QDateTime::currentDateTimeUtc());
    if (!states) return fail("cannot read the tiles: " + utf8(states.message()));
    std::string out;
    for (const history::TileState& s : *states) {
        if (!s.due) continue;
        out += visibleText(s.tile.name) + "\t" +
               (s.last ? words.say(QT_TRANSLATE_NOOP("cli", "上次")) + " " +
                             localMinute(s.last->checkedAt)
                       : words.say(QT_TRANSLATE_NOOP("cli", "从未校验"))) +
               "\n";
    }
    if (out.empty())
        return writeListing(words.say(QT_TRANSLATE_NOOP("cli", "没有到期的仪器校验")) + "\n");
    const int written = writeListing(out);
    return written != 0 ? written : 1;
}

}  // namespace

// The wording is settled before the subcommand is looked at, so a bad choice ends with 2 even for
// add, which prints no translated words. given counts the subcommand too, which is why the
// functions reading positional()[1] need 2.
int tilesCommand(const Arguments& args) {
    const std::string& what = args.positional()[0];
    const std::size_t given = args.positional().size();
    const std::optional<text::Wording> wording = chosenWording(args);
    if (!wording) return 2;
    CoreWords words(*wording);
    if (what == "add" && given == 2) return add(args);
    if (what == "list" && given == 1) return list(words);
    if (what == "check" && given == 2) return check(args, words);
    if (what == "log" && given == 2) return log(args, words);
    if (what == "due" && given == 1) return due(words);
    return usageFailure("tiles");
}

}  // namespace cli
