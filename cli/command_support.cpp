/*
 * Turns options and file names into checked values for a command, and formats what it prints. A
 * helper that refuses something says why through fail() and hands back false or nothing, so the
 * command only has to return its status; readThree() with a wrong number of words is the silent
 * exception. loadSettings() replaces the whole tolerance record, so applyFormula() has to come
 * after it. Listings go to standard output and messages to standard error, which keeps piped
 * output free of them.
 */
#include "cli/command_support.h"

#include <QDir>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "color/formula.h"
#include "color/settings_file.h"
#include "color/shade_sort.h"
#include "color/whiteness.h"
#include "history/save_recording.h"
#include "instrument/capture_conversion.h"
#include "store/csv_field.h"
#include "store/file_write.h"
#include "store/key_value_settings.h"
#include "store/project_survey.h"
#include "store/sample_table.h"
#include "store/text_file.h"
#include "text/core_words.h"

namespace cli {

int fail(const std::string& message, int status) {
    std::fprintf(stderr, "vexa-cli: %s\n", message.c_str());
    return status;
}

// Text from a file (a sample's name) is outside input: on a terminal its control and format
// characters (escape sequences, tabs, bidirectional overrides) are shown as escapes, so they can
// neither drive the terminal nor shift the columns. A backslash is doubled, so an escape is never
// ambiguous.
std::string visibleText(const QString& text) {
    // Goes through UTF-16 units, not whole characters: the two halves of a surrogate pair are
    // neither control nor format characters, so they pass one after the other and join again in
    // the result.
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

std::string csvField(std::string text) {
    return store::csvField(std::move(text));
}

std::string recordsText(const std::vector<int>& records) {
    return (records.size() == 1 ? "record " : "records ") + instrument::recordList(records);
}

bool outputAllowed(const std::string& target, const Arguments& args,
                   const std::vector<history::KeptFile>& inputs) {
    // The --settings file is an input of the command as well, so it joins a copy of the caller's
    // list.
    std::vector<history::KeptFile> read = inputs;
    if (const auto settings = args.value("--settings"))
        read.push_back({"the settings", *settings, "设置文件"});
    const auto own = history::ownFileAt(target, QDir::currentPath(), read);
    if (!own) return true;
    // The status fail() returns is dropped here; the caller gets false and returns 2 itself.
    fail(target + " is " + own->what.toStdString() + " (" + own->path +
             "): the output would replace it",
         2);
    return false;
}

// The caller's survey is filled only on success and keeps its old contents after a failure.
bool loadProject(const std::string& path, Work& work, store::ProjectSurvey* survey) {
    store::ProjectSurvey surveyed;
    switch (store::loadProjectFile(work.table, path, surveyed)) {
        case store::ProjectLoad::NotAProject: fail("not a project file: " + path); return false;
        case store::ProjectLoad::Unreadable: fail("cannot read project file " + path); return false;
        case store::ProjectLoad::Loaded: break;
    }
    if (survey) *survey = surveyed;
    return true;
}

std::optional<store::ProjectSurvey> surveyProject(const std::string& path) {
    const auto survey = store::surveyProjectFile(path);
    if (!survey) {
        fail("cannot read project file " + path);
        return std::nullopt;
    }
    if (!survey->isProject) {
        fail("not a project file: " + path);
        return std::nullopt;
    }
    return survey;
}

bool forEachProjectSample(const std::string& path, const SampleTaker& take) {
    // The survey comes first because it refuses a file that is no project and gives the number of
    // samples at which the reading below stops.
    const auto survey = surveyProject(path);
    if (!survey) return false;
    const store::SamplePieces pieces = store::projectSamplePieces(path);
    int number = 0;
    for (;;) {
        std::span<const store::Sample> samples;
        // A false return is a read error, while true with an empty span is the end of the file, so
        // the two are tested in this order.
        if (!pieces(samples)) {
            fail("cannot read project file " + path);
            return false;
        }
        if (samples.empty()) return true;
        for (const store::Sample& s : samples) {
            // Every sample taken, or `take` stopped.
            if (number == survey->samples || !take(s, ++number)) return true;
        }
    }
}

std::optional<int> projectSampleCount(const std::string& path) {
    const auto survey = surveyProject(path);
    if (!survey) return std::nullopt;
    store::PieceLoader loader;
    int count = 0;
    const bool read = history::readFilePieces(path, [&](std::string_view piece) {
        count += loader.count(piece);
        // Returning false ends the reading as soon as the surveyed number is reached, and the rest
        // of the file is not read.
        return count < survey->samples;
    });
    // A false from the reading is a failure only while the count is short; the callback's own
    // early stop leaves it at the surveyed number or above.
    if (!read && count < survey->samples) {
        fail("cannot read project file " + path);
        return std::nullopt;
    }
    // The last piece can carry the count too far: 990 so far and 30 in the next piece give 1020,
    // cut to a surveyed 1000.
    return std::min(count, survey->samples);
}

std::optional<color::CtrlRecord> settingsFrom(const std::optional<std::string>& named, bool quiet) {
    using color::SettingsFileState;
    color::CtrlRecord ctrl{};
    // The whiteness limits are the working folder's, as the program's (vexa-cm.ini).
    color::readWhitenessTolerance(store::kProgramSettingsFileName, ctrl);
    const std::string path = named.value_or(color::kSettingsFileName);
    const SettingsFileState state = color::loadSettingsFile(path, ctrl);
    if (state == SettingsFileState::Read) return ctrl;
    color::applyMissingFileDefaults(ctrl);
    const char* why = state == SettingsFileState::Missing      ? "is missing"
                      : state == SettingsFileState::Unreadable ? "cannot be read"
                                                               : "holds no valid settings line";
    // A file asked for by name must be usable, and the defaults just applied are thrown away with
    // the record. Without a name, a missing file is ordinary and passes in silence, while one that
    // is there but cannot be used gets a warning.
    if (named) {
        fail("settings file " + path + " " + why, 2);
        return std::nullopt;
    }
    if (state != SettingsFileState::Missing && !quiet) {
        std::fprintf(stderr, "vexa-cli: %s %s: the default tolerances are used\n", path.c_str(),
                     why);
    }
    return ctrl;
}

bool loadSettings(const std::optional<std::string>& named, Work& work, bool quiet) {
    const std::optional<color::CtrlRecord> ctrl = settingsFrom(named, quiet);
    // After a failure the work keeps the tolerances it had, though the shade block is still read.
    if (ctrl) work.ctrl = *ctrl;
    // The shade block is the working folder's, as the program's (vexa-cm.ini).
    work.shadeBlock = color::readShadeBlock(store::kProgramSettingsFileName);
    return ctrl.has_value();
}

bool applyFormula(const std::optional<std::string>& named, color::CtrlRecord& ctrl) {
    // Without the option the formula from the settings stays in force.
    if (!named) return true;
    // The library's words for the formulas, its factors after them where wanted (cmc:1:1).
    const std::optional<color::FormulaChoice> formula = color::formulaFromKey(*named);
    if (!formula) {
        fail("--formula takes de76, de00, cmc or de94", 2);
        return false;
    }
    color::setFormulaChoice(ctrl, *formula);
    return true;
}

// The numbers are written as they are read, so into may be half filled on false: "50", "x", "3"
// leaves 50 in the first place.
bool readThree(const std::vector<std::string>& words, const char* what, double (&into)[3]) {
    if (words.size() != 3) return false;
    for (std::size_t i = 0; i < 3; ++i) {
        const auto v = number(words[i]);
        if (!v) {
            fail(std::string("bad number for ") + what + ": \"" + words[i] + "\"", 2);
            return false;
        }
        into[i] = *v;
    }
    return true;
}

std::optional<color::ColourSpace> chosenSpace(const Arguments& args) {
    const auto named = args.value("--space");
    if (!named) return color::ColourSpace::Cie1976;
    const auto space = color::spaceFromKey(*named);
    if (!space) fail("--space takes cie, hunter, xy or white", 2);
    return space;
}

std::optional<std::vector<int>> chosenSamples(const Arguments& args, int count) {
    if (const auto list = args.value("--samples")) {
        std::string problem;
        auto positions = samplePositions(*list, count, problem);
        if (!positions) fail(problem, 2);
        return positions;
    }
    // A project without samples gives an empty list here, which is a valid answer and not the
    // "nothing" of a bad list.
    std::vector<int> all;
    for (int k = 1; k <= count; ++k)
        all.push_back(k);
    return all;
}

std::optional<std::vector<int>> chosenRecords(const Arguments& args, int count) {
    std::optional<std::vector<int>> records = chosenSamples(args, count);
    if (records) {
        // Positions become indices: "1,3-5" gives 0, 2, 3, 4.
        for (int& k : *records)
            --k;
    }
    return records;
}

std::string statisticRowsListing(std::span<const color::Statistics> quantities) {
    std::string out;
    // Rows are the outer loop, so each quantity is a column, in the order the caller gave them.
    for (const color::StatisticRow& row : color::kStatisticRows) {
        out += row.title;
        for (const color::Statistics& s : quantities)
            out += '\t' + color::statisticText(row, s, 4);
        out += '\n';
    }
    return out;
}

std::string verdictCountsListing(const color::VerdictCounts& counts) {
    std::string out = "样品数\t" + std::to_string(counts.total) + "\n";
    for (const color::Verdict v : color::kTotalVerdicts) {
        out += color::verdictUtf8(v);
        out += "\t" + std::to_string(counts.of(v)) + "\n";
    }
    return out + color::kPassRateTitle + "\t" + color::passRateText(counts) + "\n";
}

std::optional<text::Wording> chosenWording(const Arguments& args) {
    if (const auto given = args.value("--lang")) {
        const auto wording = text::wordingOfWord(*given);
        if (!wording) fail("--lang takes zh, en or zh+en, not \"" + *given + "\"", 2);
        return wording;
    }
    // The default is one language or the other; both together come only from --lang zh+en.
    return text::chosenLanguage(here()) == text::Language::English ? text::Wording::English
                                                                   : text::Wording::Chinese;
}

// In Chinese the result is the argument itself, so it lasts no longer than the caller's string.
// Otherwise it refers into shown_, where a std::map entry stays put as later words are added, and
// lives as long as this object.
const std::string& CoreWords::operator()(const std::string& word) {
    if (wording_ == text::Wording::Chinese) return word;
    auto found = shown_.find(word);
    if (found == shown_.end())
        found = shown_.emplace(word, text::coreTextIn(wording_, word).toStdString()).first;
    return found->second;
}

// Looked up anew at each call, unlike the words above, so a title used in a long loop is better
// fetched once.
std::string CoreWords::say(const char* zh) const {
    return text::worded(wording_, "cli", zh).toStdString();
}

int writeListing(const std::string& out) {
    std::fwrite(out.data(), 1, out.size(), stdout);
    // Without the flush, output still in the buffer would be written at exit, too late for a
    // failure to change the status returned here.
    return std::fflush(stdout) == 0 ? 0 : fail("cannot write the output");
}

}  // namespace cli
