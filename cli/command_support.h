// What every command of vexa-cli shares: failures said in one line, outside text made safe for a
// terminal or a spreadsheet, loading a project and the tolerances, the samples a command works
// on, and writing its listing.
#pragma once

#include <QDir>
#include <QString>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "color/colour_space.h"
#include "color/named_standard.h"
#include "color/settings_record.h"
#include "color/statistics.h"
#include "color/verdicts.h"
#include "history/kept_files.h"
#include "store/project_survey.h"
#include "store/sample_table.h"
#include "text/language.h"

namespace cli {

// The working folder: where the settings, the history's queue and the library's copy are.
inline QString here() {
    return QDir::currentPath();
}

// Text of the program's (a name, a database's message) as the terminal takes it.
inline std::string utf8(const QString& text) {
    return text.toStdString();
}

// "vexa-cli: <message>" on standard error; returns `status`.
int fail(const std::string& message, int status = 1);

// Outside text for a terminal: control and format characters shown as escapes.
std::string visibleText(const QString& text);
// Outside text as a CSV field: quoted where needed, and never taken for a spreadsheet formula.
std::string csvField(std::string text);

// "record 3" or "records 3, 7": the records of a capture a message names.
std::string recordsText(const std::vector<int>& records);

// Whether a command may write `target`: not when it is one of the files the command reads
// (`inputs`: the project, the capture, and the --settings file of `args`) or one the program
// keeps in the working folder (the settings, the history and its queue), compared as files, not
// names. Refused: said, with status 2 for the command to return.
bool outputAllowed(const std::string& target, const Arguments& args,
                   const std::vector<history::KeptFile>& inputs = {});

// What one command works on: the samples of the project it loaded and the tolerances in force.
// A command keeps its own; the program's open project is none of its business.
struct Work {
    store::SampleTable table;
    color::CtrlRecord ctrl{};
    double shadeBlock = 0;  // of vexa-cm.ini, as the program's

    std::span<const store::Sample> samples() const {
        return table.records ? std::span<const store::Sample>(table.records.get(),
                                                              static_cast<std::size_t>(table.count))
                             : std::span<const store::Sample>();
    }
    int count() const { return table.count; }
    // Sample k, from 1.
    const store::Sample& sample(int k) const { return table.records[k - 1]; }
    store::Sample& sample(int k) { return table.records[k - 1]; }
};

// Loads the project at `path` into the work's table, and says what the file holds beyond what
// was read (`survey`, when given); false with a failure said when it cannot, or when the file
// is no project.
bool loadProject(const std::string& path, Work& work, store::ProjectSurvey* survey = nullptr);

// The samples of the project at `path` as loadProject reads them, each with its number (from
// 1), to `take` (false: stop), read a piece at a time: memory stays the same whatever the
// project's size. False with the failure said when the file cannot be read or is no project.
using SampleTaker = std::function<bool(const store::Sample& sample, int number)>;
bool forEachProjectSample(const std::string& path, const SampleTaker& take);
// The project file's survey (how far a reader reads it); nothing, said as above.
std::optional<store::ProjectSurvey> surveyProject(const std::string& path);
// How many samples loadProject would read (a pass that reads no values); nothing, said, as above.
std::optional<int> projectSampleCount(const std::string& path);

// The tolerances of the settings file named on the command line, or else of vexa60.ini in the
// working folder (the program's missing-file values when that is not there; when it cannot be
// read, the same values, with a warning unless `quiet`). Nothing, with the failure said, when a
// named file cannot be read whole: no verdict without the tolerances asked for.
std::optional<color::CtrlRecord> settingsFrom(const std::optional<std::string>& named,
                                              bool quiet = false);
// settingsFrom() made the work's tolerances, with the shade block of vexa-cm.ini.
bool loadSettings(const std::optional<std::string>& named, Work& work, bool quiet = false);
// --formula: the formula of the total verdict, over the one in the settings; false (said) for an
// unknown name.
bool applyFormula(const std::optional<std::string>& named, color::CtrlRecord& ctrl);

// --standard NAME: the newest version of that library standard; nothing (said) when the library
// has none of that name (and nothing, unsaid, without the option).
std::optional<color::NamedStandard> namedStandard(const Arguments& args);
// --standard NAME: its limits, formula and whiteness limits (and L*a*b* in the standard box)
// made the settings in force; false (said) when there is no such standard.
bool applyStandard(const Arguments& args, color::CtrlRecord& ctrl);

// The library standard the project was judged against: --standard NAME's newest version, else
// the version its side file names (nothing, quietly, when neither is there or the library has
// it not).
std::optional<color::NamedStandard> projectStandard(const Arguments& args,
                                                    const std::string& project);

// Three numbers given after an option (or as X Y Z), into `into`; false when there are not
// three, or (said, status 2) when one is no number.
bool readThree(const std::vector<std::string>& words, const char* what, double (&into)[3]);

// --space: the colour space named (cie when none); nothing (said) for a word that names none.
std::optional<color::ColourSpace> chosenSpace(const Arguments& args);

// The sample positions (from 1) a --samples list names, ascending and each once, or all `count`
// of them; nothing (said) on a bad list.
std::optional<std::vector<int>> chosenSamples(const Arguments& args, int count);
// The same as records of the table, counting from 0.
std::optional<std::vector<int>> chosenRecords(const Arguments& args, int count);

// The statistics rows as the listings give them: a row's title, then its value of each quantity
// to four decimals ("-" where it is not defined), tab-separated.
std::string statisticRowsListing(std::span<const color::Statistics> quantities);

// The verdict counts as the listings give them: 样品数, each total verdict and the pass rate, one
// per line, tab-separated.
std::string verdictCountsListing(const color::VerdictCounts& counts);

// --lang zh|en|zh+en: the language of a command's own words (its titles, the verdict and direction
// words; never a sample's name, never a --json key); else the tool's language (vexa-cm.ini's
// language=, else the locale). Nothing (said, status 2) for another word.
std::optional<text::Wording> chosenWording(const Arguments& args);

// The core's words as a wording gives them, each put into it once (a listing of a million
// samples asks for the same few words a million times). Chinese: the words as they are.
class CoreWords {
  public:
    explicit CoreWords(text::Wording wording) : wording_(wording) {}
    const std::string& operator()(const std::string& word);
    // A title of the tool's own (marked in context "cli") in the wording.
    std::string say(const char* zh) const;
    text::Wording wording() const { return wording_; }

  private:
    text::Wording wording_;
    std::map<std::string, std::string> shown_;
};

// Writes a command's listing to standard output; its exit status.
int writeListing(const std::string& out);

}  // namespace cli
