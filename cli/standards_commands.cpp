// standards: the lab's library of named standards from the command line (list, show, add,
// change, import, export), and --standard NAME for the commands that judge.
#include <QDir>
#include <QString>
#include <algorithm>
#include <cstdio>

#include "cli/command_support.h"
#include "cli/command_table.h"
#include "cli/commands.h"
#include "color/calculation.h"
#include "color/named_standard.h"
#include "color/statistics.h"
#include "color/whiteness.h"
#include "history/standards_library.h"
#include "store/file_write.h"
#include "store/project_standard.h"
#include "store/text_file.h"
#include "text/project_standard_file.h"
#include "text/text.h"
#include "ui/version.h"
#include "usecases/exchange_files.h"

namespace cli {
namespace {

// A lab that was not reached is said in one line; the local copy has the change.
void saySync(const history::StandardsSync& sync) {
    // Both messages go to stderr, so the listing on stdout stays as a script expects it. Nothing
    // is returned: a lab out of reach does not change the command's exit code, since the callers
    // have already kept the change when they come here.
    if (!sync.reached) {
        std::fprintf(stderr,
                     "vexa-cli: the lab's library was not reached (%s): kept in %s, sent when "
                     "it is\n",
                     qPrintable(sync.problem), history::kLocalStandardsFileName);
    }
    if (sync.refused > 0) {
        std::fprintf(stderr,
                     "vexa-cli: the lab refused %d versions; they wait in %s (standards list "
                     "says why), the others were sent\n",
                     sync.refused, history::kLocalStandardsFileName);
    }
}

std::string fixed(double value) {
    return color::fixedText(value, 2);
}

// --tol de:P:C,dl:P:C,da:P:C,db:P:C,white:P:C: the limits named, each pass and cast.
bool applyTolerances(const std::string& text, color::NamedStandard& s) {
    // Cuts the text at commas and each item at its first two colons. In de:0.5:1,dl:1:2 the first
    // comma is at 8, so the first item is de:0.5:1 and the next starts at 9. Because the loop also
    // runs with at equal to the size, an empty text or a trailing comma yields an empty item,
    // which is refused for want of colons.
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find(',', at), text.size());
        const std::string item = text.substr(at, end - at);
        at = end + 1;
        // When the first colon is missing, first is npos and first + 1 wraps to 0, so the second
        // search finds nothing either. In de:0.5:1 the colons are at 2 and 6: the pass is the 3
        // characters from 3, the cast what follows 6.
        const std::size_t first = item.find(':'), second = item.find(':', first + 1);
        if (first == std::string::npos || second == std::string::npos) {
            fail("--tol takes KIND:PASS:CAST items (de, dl, da, db, white), such as de:0.5:1", 2);
            return false;
        }
        const std::string kind = item.substr(0, first);
        const auto pass = number(item.substr(first + 1, second - first - 1));
        const auto cast = number(item.substr(second + 1));
        if (!pass || !cast) {
            fail("bad number in --tol \"" + item + "\"", 2);
            return false;
        }
        // Points at the two fields the kind stands for, so the writing below is the same for the
        // five kinds. The comma operator puts both assignments under one if; a semicolon there
        // would let the second run for every kind.
        double* limits[2] = {nullptr, nullptr};
        if (kind == "de") limits[0] = &s.dEPass, limits[1] = &s.dECast;
        if (kind == "dl") limits[0] = &s.dLTol, limits[1] = &s.dLCast;
        if (kind == "da") limits[0] = &s.daTol, limits[1] = &s.daCast;
        if (kind == "db") limits[0] = &s.dbTol, limits[1] = &s.dbCast;
        if (kind == "white") limits[0] = &s.whitenessPass, limits[1] = &s.whitenessCast;
        // Still null means no kind matched. Items before this one are already in s by now, so on
        // false the caller must drop s, as keep() does by returning.
        if (!limits[0]) {
            fail("--tol knows de, dl, da, db and white, not \"" + kind + "\"", 2);
            return false;
        }
        *limits[0] = *pass;
        *limits[1] = *cast;
        if (end == text.size()) break;
    }
    return true;
}

// The options of add and change over `s`: --lab or --xyz, --tol, --formula, --note.
bool applyOptions(const Arguments& args, color::NamedStandard& s) {
    // Writes over an s that already holds a starting point, from the settings for add and from the
    // newest version for change, so an option not given leaves its field as it was.
    if (args.value("--lab") && args.value("--xyz")) {
        fail("give --lab or --xyz, not both", 2);
        return false;
    }
    for (const char* option : {"--lab", "--xyz"}) {
        if (!args.value(option)) continue;
        double values[3];
        if (!readThree(args.values(option), option, values)) return false;
        if (std::string(option) == "--lab") {
            s.lab = {values[0], values[1], values[2]};
        } else {
            // The L*a*b* the meter's calculation gives for these X, Y, Z.
            const color::DerivedValues v =
                color::calculate(values[0], values[1], values[2], color::StandardRecord{});
            s.lab = {v.LAB.Lstar, v.LAB.astar, v.LAB.bstar};
        }
    }
    if (const auto tol = args.value("--tol"); tol && !applyTolerances(*tol, s)) return false;
    // The limits are not rescaled for the new formula. A change with --formula alone goes on with
    // the old dE pass and cast numbers, so --tol belongs with it when they should differ.
    if (const auto formula = args.value("--formula")) {
        const auto chosen = color::formulaFromKey(*formula);
        if (!chosen) {
            fail("--formula takes meter, de76, de00[:kL:kC:kH], cmc[:l:c] or de94[:textiles]", 2);
            return false;
        }
        s.formula = *chosen;
    }
    if (const auto note = args.value("--note")) s.note = *note;
    return true;
}

// A library's texts come from whoever made the standard (or a file): shown, never obeyed by
// the terminal.
std::string shown(const std::string& utf8) {
    return visibleText(QString::fromStdString(utf8));
}

int list() {
    const auto standards = history::libraryStandards(here());
    if (!standards) return fail("cannot read the standards library: " + utf8(standards.message()));
    std::string out = "名称\t版本\tL*\ta*\tb*\t判定公式\t合格\t偏色\t创建人\t创建时间\n";
    for (const color::NamedStandard& s : *standards) {
        out += shown(s.name) + "\t" + std::to_string(s.version) + "\t" + fixed(s.lab.L) + "\t" +
               fixed(s.lab.a) + "\t" + fixed(s.lab.b) + "\t" + color::formulaName(s.formula) +
               "\t" + fixed(s.dEPass) + "\t" + fixed(s.dECast) + "\t" + shown(s.createdBy) + "\t" +
               shown(s.createdAt) + "\n";
    }
    // What was made here and has not reached the lab, and why: beside the listing, not in it.
    if (const auto waiting = history::unsentStandards(here()); waiting && !waiting->empty()) {
        std::fprintf(stderr, "vexa-cli: %zu versions made here wait to be sent to the lab:\n",
                     waiting->size());
        for (const history::UnsentStandard& w : *waiting) {
            // An empty reason is worded as not sent yet. The c_str() pointers belong to
            // temporaries that live until the end of this full expression, so they must not be
            // moved to pointer variables ahead of the call.
            std::fprintf(stderr, "  %s (第 %d 版): %s\n", shown(utf8(w.name)).c_str(), w.version,
                         w.reason.isEmpty() ? "not sent yet" : shown(utf8(w.reason)).c_str());
        }
    }
    return writeListing(out);
}

int show(const Arguments& args) {
    // 0 stands for no version asked for, the same value keep() passes to get the newest.
    int version = 0;
    if (const auto v = args.value("--version")) {
        const auto k = positiveInteger(*v);
        if (!k) return fail("bad version \"" + *v + "\"", 2);
        version = *k;
    }
    const auto s =
        history::findStandard(here(), QString::fromStdString(args.positional()[1]), version);
    if (!s) return fail(utf8(s.message()));
    std::string out = "名称\t" + shown(s->name) + "\n版本\t" + std::to_string(s->version) + "\n";
    out +=
        "L*\t" + fixed(s->lab.L) + "\na*\t" + fixed(s->lab.a) + "\nb*\t" + fixed(s->lab.b) + "\n";
    out += "判定公式\t" + color::formulaName(s->formula) + "\n";
    const struct {
        const char* name;
        double pass, cast;
    } limits[] = {{"dE", s->dEPass, s->dECast},
                  {"dL*", s->dLTol, s->dLCast},
                  {"da*", s->daTol, s->daCast},
                  {"db*", s->dbTol, s->dbCast}};
    for (const auto& l : limits)
        out += std::string(l.name) + "\t" + fixed(l.pass) + "\t" + fixed(l.cast) + "\n";
    // whitenessToleranceText reads settings, not a standard, so the standard is first laid over a
    // default settings record. An empty text means whiteness is not judged.
    const std::string white = color::whitenessToleranceText(color::judgedBy({}, *s));
    out += "白度容差\t" + (white.empty() ? std::string("不判") : white) + "\n";
    out += "备注\t" + shown(s->note) + "\n创建人\t" + shown(s->createdBy) + "\n创建时间\t" +
           shown(s->createdAt) + "\n";
    if (!s->retired.empty()) out += "停用\t" + shown(s->retired) + "\n";
    return writeListing(out);
}

// A version that retires the standard: kept for the record, listed and offered no more.
int retire(const Arguments& args) {
    // Only the name and note are filled in; L*a*b*, formula and limits stay at their defaults, and
    // options for them are not read here.
    color::NamedStandard s;
    s.name = args.positional()[1];
    if (const auto note = args.value("--note")) s.note = *note;
    history::StandardsSync sync;
    const auto kept = history::keepStandard(here(), s, history::StandardChange::Retire, &sync);
    if (!kept) return fail(utf8(kept.message()), 1);
    saySync(sync);
    return writeListing(color::standardVersionName(*kept) + " 停用\n");
}

int keep(const Arguments& args, history::StandardChange change) {
    const QString name = QString::fromStdString(args.positional()[1]);
    if (color::nameLength(args.positional()[1]) > color::kStandardNameMaxCharacters)
        return fail("a standard's name is at most " +
                        std::to_string(color::kStandardNameMaxCharacters) + " characters",
                    2);
    if (change == history::StandardChange::New && !text::toGbk(name))
        return fail("a standard's name holds a character GBK cannot hold", 2);
    color::NamedStandard s;
    if (change == history::StandardChange::New) {
        // The settings supply limits and a formula, but the colour has to come from the user. A
        // change may leave both out and keeps the newest version's L*a*b*.
        if (!args.value("--lab") && !args.value("--xyz"))
            return fail("add needs the standard's --lab L A B or --xyz X Y Z", 2);
        // The limits and formula in force unless given.
        const auto ctrl = settingsFrom(args.value("--settings"), true);
        if (!ctrl) return 2;
        s = color::standardFromSettings(*ctrl, name.toStdString());
    } else {
        // Change works on a copy of the newest version: change NAME --tol de:0.4:0.8 alters two
        // limits and carries the L*a*b*, formula, note and other limits forward. A name the
        // library lacks ends here.
        const auto newest = history::findStandard(here(), name, 0);
        if (!newest) return fail(utf8(newest.message()));
        s = *newest;
    }
    if (!applyOptions(args, s)) return 2;
    history::StandardsSync sync;
    const auto kept = history::keepStandard(here(), s, change, &sync);
    if (!kept) return fail(utf8(kept.message()), 1);
    saySync(sync);
    return writeListing(color::standardVersionName(*kept) + "\n");
}

// The standards of a library CSV file, or of a CxF3 file (where a colour carries no limits, it
// takes those of the settings in force); nothing, said, when the file cannot be read.
std::optional<std::vector<color::NamedStandard>> standardsOfFile(const std::string& path,
                                                                 const Arguments& args) {
    std::string why;
    // The same test as in exportStandards(), so a file written there is read back by the matching
    // branch. Whatever is not CxF is read as the library's CSV.
    if (usecases::exchangeFormatOf(path) == usecases::ExchangeFormat::Cxf) {
        const auto colours = usecases::readExchangeFile(path, usecases::ExchangeFormat::Cxf, why);
        const auto ctrl = colours ? settingsFrom(args.value("--settings"), true) : std::nullopt;
        auto standards =
            colours && ctrl ? usecases::standardsOfColours(*colours, *ctrl, why) : std::nullopt;
        if (!standards) fail(colours ? path + ": " + why : why, 2);
        return standards;
    }
    std::string text;
    if (!store::readWholeFile(path, text)) {
        fail("cannot read " + path);
        return std::nullopt;
    }
    auto standards = color::standardsFromCsv(text, why);
    if (!standards) fail(path + ": " + why, 2);
    return standards;
}

int importStandards(const Arguments& args) {
    const std::string& path = args.positional()[1];
    const auto standards = standardsOfFile(path, args);
    if (!standards) return 2;
    int added = 0, changed = 0, same = 0;
    // The lab is asked once before and once after, however many standards the file holds.
    history::syncStandards(here());
    // The versions are read again for each standard, after the ones before it were kept. If a new
    // name R1 stands twice in the file with different content, the first counts as added and the
    // second finds it and becomes a new version; with equal content the second counts as
    // unchanged.
    for (const color::NamedStandard& s : *standards) {
        const auto versions =
            history::standardVersions(here(), QString::fromStdString(s.name), false);
        if (!versions)
            return fail("cannot read the standards library: " + utf8(versions.message()));
        // A version the library holds already (any of them: a file exported with every
        // version is read back without adding one) is left as it is.
        if (std::any_of(versions->begin(), versions->end(),
                        [&s](const color::NamedStandard& v) { return v.sameContent(s); })) {
            ++same;
            continue;
        }
        const auto change =
            versions->empty() ? history::StandardChange::New : history::StandardChange::NewVersion;
        // No sync result is asked for and the last argument keeps the lab out of it, since one
        // sync after the loop sends the lot. An error stops the import here; standards kept before
        // it stay, and a second run counts them as unchanged.
        if (const auto kept = history::keepStandard(here(), s, change, nullptr, false); !kept)
            return fail(s.name + ": " + utf8(kept.message()));
        ++(versions->empty() ? added : changed);
    }
    if (added + changed > 0) saySync(history::syncStandards(here()));
    return writeListing("新增 " + std::to_string(added) + "，新版本 " + std::to_string(changed) +
                        "，未变 " + std::to_string(same) + "\n");
}

int exportStandards(const Arguments& args) {
    const std::string& path = args.positional()[1];
    if (!outputAllowed(path, args)) return 2;
    const auto newest = history::libraryStandards(here());
    if (!newest) return fail("cannot read the standards library: " + utf8(newest.message()));
    // Every version, so the file keeps what the library keeps.
    std::vector<color::NamedStandard> all;
    for (const color::NamedStandard& s : *newest) {
        // The lab was asked once, above: each standard's versions from the local copy.
        const auto versions =
            history::standardVersions(here(), QString::fromStdString(s.name), false);
        if (!versions)
            return fail("cannot read the standards library: " + utf8(versions.message()));
        all.insert(all.end(), versions->begin(), versions->end());
    }
    std::string bytes;
    if (usecases::exchangeFormatOf(path) == usecases::ExchangeFormat::Cxf) {
        bytes = usecases::exchangeText(usecases::ExchangeFormat::Cxf,
                                       usecases::exchangeHeader(ui::kVersion, "标准库"),
                                       usecases::exchangedStandards(all));
    } else {
        bytes = "\xEF\xBB\xBF" + color::standardsCsvHeader();
        for (const color::NamedStandard& v : all)
            bytes += color::standardCsvLine(v);
    }
    // The content is complete in memory before the file is replaced, so a library that fails
    // halfway through the reading leaves an existing file as it was.
    if (!store::replaceFile(path, bytes)) return fail("cannot write " + path);
    return 0;
}

}  // namespace

// Nothing has two meanings here: no --standard was given, which is silent, or the name was not
// found or is retired, which fail() reports. A caller that must tell them apart looks at
// args.value("--standard") first, as applyStandard() does.
std::optional<color::NamedStandard> namedStandard(const Arguments& args) {
    const auto named = args.value("--standard");
    if (!named) return std::nullopt;
    auto s = history::findStandard(here(), QString::fromStdString(*named), 0);
    if (s && !s->retired.empty()) {
        fail("\"" + *named + "\" was retired at " + s->retired + ": it judges nothing new", 1);
        return std::nullopt;
    }
    if (!s) {
        fail(utf8(s.message()), 1);
        return std::nullopt;
    }
    return std::move(*s);
}

// --standard outranks the standard kept with the project, and its failures are reported. Without
// it nothing is said: a project with no kept standard, one whose settings were modified since, and
// one whose standard the library does not find all give nothing.
std::optional<color::NamedStandard> projectStandard(const Arguments& args,
                                                    const std::string& project) {
    if (args.value("--standard")) return namedStandard(args);
    const auto kept = text::loadProjectStandard(project);
    // Settings changed from the standard's in the window are no longer the standard.
    if (!kept || kept->modified) return std::nullopt;
    auto s = history::findKeptStandard(here(), *kept);
    if (!s) return std::nullopt;
    return std::move(*s);
}

// True also covers nothing to do. ctrl is replaced as a whole after the standard is in hand, so on
// false it still holds what the caller passed.
bool applyStandard(const Arguments& args, color::CtrlRecord& ctrl) {
    if (!args.value("--standard")) return true;
    const auto s = namedStandard(args);
    if (!s) return false;
    ctrl = color::judgedBy(ctrl, *s);
    return true;
}

// words counts the subcommand too, so show NAME is 2. These counts are what lets the functions
// read positional()[1] without a check of their own; a new subcommand needs its count here.
// positional()[0] takes for granted that the caller passes at least one word.
int standardsCommand(const Arguments& args) {
    const std::string& what = args.positional()[0];
    const std::size_t words = args.positional().size();
    if (what == "list" && words == 1) return list();
    if (what == "show" && words == 2) return show(args);
    if (what == "add" && words == 2) return keep(args, history::StandardChange::New);
    if (what == "change" && words == 2) return keep(args, history::StandardChange::NewVersion);
    if (what == "retire" && words == 2) return retire(args);
    if (what == "import" && words == 2) return importStandards(args);
    if (what == "export" && words == 2) return exportStandards(args);
    return usageFailure("standards");
}

}  // namespace cli
