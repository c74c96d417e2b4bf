// convert, show, recalc, export: the commands on project files.
#include <QStringList>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <span>

#include "cli/arguments.h"
#include "cli/commands.h"
#include "color/batch_statistics.h"
#include "color/formula.h"
#include "color/settings_file.h"
#include "color/standard.h"
#include "color/verdicts.h"
#include "instrument/capture_conversion.h"
#include "runtime/text.h"
#include "store/file_write.h"
#include "store/number_text.h"
#include "store/project_file.h"
#include "store/project_survey.h"
#include "store/sample_table.h"
#include "store/text_file.h"

namespace cli {
namespace {

std::string utf8Name(const store::Sample& s) {
    return runtime::fromGbk(s.name).toStdString();
}

std::string date(const store::Sample& s) {
    char text[48];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", s.year, s.month, s.day);
    return text;
}

}  // namespace

// Text from a file (a sample's name) is outside input: on a terminal its control and format
// characters (escape sequences, tabs, bidirectional overrides) are shown as escapes, so they can
// neither drive the terminal nor shift the columns. A backslash is doubled, so an escape is never
// ambiguous.
std::string visibleText(const QString& text) {
    QString shown;
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if (u == '\\') {
            shown += "\\\\";
        } else if (u < 0x20 || (u >= 0x7F && u <= 0x9F)) {
            shown += QString::asprintf("\\x%02X", static_cast<unsigned>(u));
        } else if (c.category() == QChar::Other_Format || c.category() == QChar::Other_Control) {
            shown += QString::asprintf("\\u%04X", static_cast<unsigned>(u));
        } else {
            shown += c;
        }
    }
    return shown.toStdString();
}

// A text CSV field, quoted when it holds a comma, a quote or a line end. Text that a spreadsheet
// would take for a formula (it begins with =, +, -, @, a tab or a CR) gets a leading apostrophe,
// so it stays text.
std::string csvField(std::string text) {
    if (!text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string::npos) {
        text.insert(text.begin(), '\'');
    }
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

// --formula: the formula of the total verdict, over the one in the settings file.
bool applyFormula(const std::optional<std::string>& named) {
    if (!named) return true;
    const struct {
        const char* name;
        color::Formula formula;
    } formulas[] = {{"de76", color::Formula::Cie76},
                    {"de00", color::Formula::Ciede2000},
                    {"cmc", color::Formula::Cmc},
                    {"de94", color::Formula::Cie94}};
    for (const auto& f : formulas) {
        if (*named == f.name) {
            color::setFormulaChoice(color::Ctrl, {f.formula});
            return true;
        }
    }
    fail("--formula takes de76, de00, cmc or de94", 2);
    return false;
}

// The samples a --samples list names, or all of them; nothing (said) on a bad list.
std::optional<std::vector<int>> chosenSamples(const Arguments& args) {
    if (const auto list = args.value("--samples")) {
        std::string problem;
        auto positions = samplePositions(*list, store::AllSample, problem);
        if (!positions) fail(problem, 2);
        return positions;
    }
    std::vector<int> all;
    for (int k = 1; k <= store::AllSample; ++k)
        all.push_back(k);
    return all;
}

std::string recordsText(const std::vector<int>& records) {
    return (records.size() == 1 ? "record " : "records ") + instrument::recordList(records);
}

bool sameFile(const std::string& a, const std::string& b) {
    std::error_code ec;
    return std::filesystem::equivalent(store::utf8Path(a), store::utf8Path(b), ec) && !ec;
}

int fail(const std::string& message, int status) {
    std::fprintf(stderr, "vexa-cli: %s\n", message.c_str());
    return status;
}

bool loadProject(const std::string& path, store::ProjectSurvey* survey) {
    store::ProjectSurvey surveyed;
    switch (store::loadProjectFile(path, surveyed)) {
        case store::ProjectLoad::NotAProject: fail("not a project file: " + path); return false;
        case store::ProjectLoad::Unreadable: fail("cannot read project file " + path); return false;
        case store::ProjectLoad::Loaded: break;
    }
    if (survey) *survey = surveyed;
    return true;
}

bool loadSettings(const std::optional<std::string>& named) {
    using color::SettingsFileState;
    const std::string path = named.value_or(color::kSettingsFileName);
    const SettingsFileState state = color::loadSettingsFile(path, color::Ctrl);
    if (state == SettingsFileState::Read) return true;
    color::applyMissingFileDefaults(color::Ctrl);
    const char* why = state == SettingsFileState::Missing      ? "is missing"
                      : state == SettingsFileState::Unreadable ? "cannot be read"
                                                               : "holds no valid settings line";
    // Tolerances named on the command line and not to be had: no verdict without them.
    if (named) {
        fail("settings file " + path + " " + why, 2);
        return false;
    }
    if (state != SettingsFileState::Missing) {
        std::fprintf(stderr, "vexa-cli: %s %s: the default tolerances are used\n", path.c_str(),
                     why);
    }
    return true;
}

int convertCommand(const Words& words) {
    const Arguments args(words, {});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    if (args.positional().size() != 2)
        return fail("usage: vexa-cli convert CAPTURE.dat PROJECT.col", 2);
    const std::string& capture = args.positional()[0];
    const std::string& project = args.positional()[1];
    if (sameFile(capture, project))
        return fail("the project would replace its capture " + capture, 2);
    const auto conversion = instrument::projectFromCapture(capture);
    if (!conversion) return fail("cannot read capture file " + capture);
    if (!store::replaceFile(project, conversion->bytes)) return fail("cannot write " + project);
    recordInHistory(project, capture);
    if (!conversion->skipped.empty()) {
        return fail(recordsText(conversion->skipped) + " of the capture could not be read: " +
                    std::to_string(conversion->samples) + " samples saved in " + project);
    }
    return 0;
}

int showCommand(const Words& words) {
    const Arguments args(words, {"--settings", "--formula", "--header"});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    if (args.positional().size() != 1) {
        return fail(
            "usage: vexa-cli show PROJECT.col [--settings vexa60.ini] "
            "[--formula de76|de00|cmc|de94] [--header]",
            2);
    }
    if (!loadSettings(args.value("--settings"))) return 2;
    if (!applyFormula(args.value("--formula"))) return 2;
    if (!loadProject(args.positional()[0])) return 1;
    const color::CtrlRecord& ctrl = color::Ctrl;
    // A formula named on the command line adds its difference after dE*.
    const color::FormulaChoice formula = color::formulaChoice(ctrl);
    const bool formulaColumn = args.value("--formula").has_value();
    std::string out;
    if (args.has("--header")) {
        out += "序号\t样品\t时间\tL*\ta*\tb*\tdL*\tda*\tdb*\tdE*";
        if (formulaColumn) out += "\t" + color::formulaName(formula);
        out += "\tdL*判定\tda*判定\tdb*判定\t判定\n";
    }
    for (int k = 1; k <= store::AllSample; ++k) {
        const store::Sample& s = store::Lsample[k - 1];
        out += std::to_string(k) + "\t" + visibleText(runtime::fromGbk(s.name)) + "\t" + date(s);
        for (const double v : {s.Lstar, s.astar, s.bstar, s.dLstar, s.dastar, s.dbstar, s.dEstar}) {
            out += '\t';
            store::appendFixed(out, v, 2);
        }
        if (formulaColumn) {
            out += '\t';
            store::appendFixed(out, color::totalDifference(s, formula), 2);
        }
        for (const color::Verdict v :
             {color::lightnessVerdict(s.dLstar, ctrl), color::redGreenVerdict(s.dastar, ctrl),
              color::yellowBlueVerdict(s.dbstar, ctrl), color::totalVerdict(s, ctrl)}) {
            out += '\t';
            out += color::verdictUtf8(v);
        }
        out += '\n';
    }
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write the output");
}

int recalcCommand(const Words& words) {
    const Arguments args(words, {"--std", "-o", "--force"});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    const auto standard = args.values("--std");
    if (args.positional().size() != 1 || standard.size() != 3) {
        return fail("usage: vexa-cli recalc PROJECT.col --std L A B [-o OUT.col] [--force]", 2);
    }
    double values[3];
    for (int i = 0; i < 3; ++i) {
        const auto v = number(standard[i]);
        if (!v) return fail("bad number for --std: \"" + standard[i] + "\"", 2);
        values[i] = *v;
    }
    store::ProjectSurvey survey;
    if (!loadProject(args.positional()[0], &survey)) return 1;
    const std::string out = args.value("-o").value_or(args.positional()[0]);
    // Rewritten in place, a file keeps only what the reader took: lines after its stop would be
    // gone for good.
    if (survey.unreadLines > 0 && sameFile(args.positional()[0], out) && !args.has("--force")) {
        return fail(out + ": " + std::to_string(survey.unreadLines) +
                        (survey.carriageReturnsOnly
                             ? " lines run together by CR-only line ends"
                             : " lines after line " + std::to_string(survey.stopLine)) +
                        " are not read and would be lost: use --force or -o",
                    1);
    }
    const color::CieStandard against{values[0], values[1], values[2]};
    for (int i = 0; i < store::AllSample; ++i)
        color::recalculate(store::Lsample[i], against);
    if (store::SaveCacheToFile(out) != 0) return fail("cannot write " + out);
    recordInHistory(out);
    return 0;
}

int exportCommand(const Words& words) {
    const Arguments args(words, {"--csv", "--samples", "--formula", "--settings"});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    if (args.positional().size() != 1 || !args.value("--csv")) {
        return fail(
            "usage: vexa-cli export PROJECT.col --csv OUT.csv [--samples 1,3-5] "
            "[--formula de76|de00|cmc|de94 [--settings vexa60.ini]]",
            2);
    }
    const bool formulaColumns = args.value("--formula").has_value();
    if (formulaColumns && !loadSettings(args.value("--settings"))) return 2;
    if (!applyFormula(args.value("--formula"))) return 2;
    const std::string out = *args.value("--csv");
    if (sameFile(args.positional()[0], out)) {
        return fail("the export would replace its project " + out, 2);
    }
    if (!loadProject(args.positional()[0])) return 1;
    const std::optional<std::vector<int>> samples = chosenSamples(args);
    if (!samples) return 2;
    const std::vector<int>& chosen = *samples;
    // UTF-8 with a byte-order mark, so spreadsheet programs read the Chinese right.
    std::string csv = "\xEF\xBB\xBF序号,样品,时间";
    // The project header's titles of the 35 values (its first two, 样品 and 时间, are above).
    const QStringList titles =
        runtime::fromGbk(store::btstr()).split(' ', Qt::SkipEmptyParts).mid(2);
    for (const QString& title : titles)
        csv += "," + title.toStdString();
    // A formula named on the command line: its difference and the total verdict by it.
    const color::FormulaChoice formula = color::formulaChoice(color::Ctrl);
    if (formulaColumns) csv += "," + color::formulaName(formula) + ",判定";
    csv += "\r\n";
    for (const int k : chosen) {
        const store::Sample& s = store::Lsample[k - 1];
        csv += std::to_string(k) + "," + csvField(utf8Name(s)) + "," + date(s);
        for (const store::StoredValue& value : store::storedValues()) {
            csv += ',';
            store::appendFixed(csv, s.*value.field, value.decimals);
        }
        if (formulaColumns) {
            csv += ',';
            store::appendFixed(csv, color::totalDifference(s, formula), 2);
            csv += ",";
            csv += color::verdictUtf8(color::totalVerdict(s, color::Ctrl));
        }
        csv += "\r\n";
    }
    if (!store::replaceFile(out, csv)) return fail("cannot write " + out);
    return 0;
}

int statsCommand(const Words& words) {
    const Arguments args(words, {"--samples", "--settings", "--formula"});
    if (!args.problem().empty()) return fail(args.problem(), 2);
    if (args.positional().size() != 1) {
        return fail(
            "usage: vexa-cli stats PROJECT.col [--samples 1,3-5] [--settings vexa60.ini] "
            "[--formula de76|de00|cmc|de94]",
            2);
    }
    if (!loadSettings(args.value("--settings"))) return 2;
    if (!applyFormula(args.value("--formula"))) return 2;
    if (!loadProject(args.positional()[0])) return 1;
    const std::optional<std::vector<int>> samples = chosenSamples(args);
    if (!samples) return 2;
    std::vector<int> records = *samples;
    for (int& k : records)
        --k;  // records count from 0
    const color::BatchStatistics batch = color::batchStatistics(
        std::span<const store::Sample>(store::Lsample.get(),
                                       static_cast<std::size_t>(std::max(0, store::AllSample))),
        records, color::Ctrl);
    const color::FormulaChoice formula = color::formulaChoice(color::Ctrl);
    std::string out = "统计";
    for (int q = 0; q < color::kBatchQuantities; ++q)
        out += "\t" + color::batchQuantityName(q, formula);
    out += '\n';
    for (int r = 0; r < 5; ++r) {
        out += color::kStatisticTitles[r];
        for (int q = 0; q < color::kBatchQuantities; ++q) {
            out += '\t';
            store::appendFixed(out, batch.row(q)[static_cast<std::size_t>(r)], 4);
        }
        out += '\n';
    }
    out += "样品数\t" + std::to_string(batch.count) + "\n";
    out += "合格\t" + std::to_string(batch.passed) + "\n";
    out += "偏色\t" + std::to_string(batch.cast) + "\n";
    out += "超差\t" + std::to_string(batch.outOfTolerance) + "\n";
    out += "合格率\t";
    store::appendFixed(out, batch.passRate(), 1);
    out += "%\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write the output");
}

}  // namespace cli
