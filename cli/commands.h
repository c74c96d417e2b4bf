// The commands of vexa-cli. Each takes the words after its name and returns the exit status;
// a failure is one line on standard error.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

#include "store/project_survey.h"

namespace cli {

using Words = std::vector<std::string>;

int convertCommand(const Words& words);
int readCommand(const Words& words);
int showCommand(const Words& words);
int recalcCommand(const Words& words);
int calcCommand(const Words& words);
int diffCommand(const Words& words);
int statsCommand(const Words& words);
int historyCommand(const Words& words);
// Records the project file just written in the history (a history that cannot be reached is
// said in one line on stderr; the command's status does not change).
void recordInHistory(const std::string& project, const std::string& capture = {});
int exportCommand(const Words& words);
int reportCommand(const Words& words);

// "vexa-cli: <message>" on standard error; returns `status`.
// Outside text for a terminal: control and format characters shown as escapes.
std::string visibleText(const QString& text);
// Outside text as a CSV field: quoted where needed, and never taken for a spreadsheet formula.
std::string csvField(std::string text);

int fail(const std::string& message, int status = 1);

// "record 3" or "records 3, 7": the records of a capture a message names.
std::string recordsText(const std::vector<int>& records);

// Whether two paths name one existing file (an output that would replace its own input).
bool sameFile(const std::string& a, const std::string& b);

// Loads the project at `path` into the sample table, and says what the file holds beyond what
// was read (`survey`, when given); false with a failure said when it cannot, or when the file
// is no project.
bool loadProject(const std::string& path, store::ProjectSurvey* survey = nullptr);

// Loads the settings file named on the command line, or else vexa60.ini of the working folder
// (the program's missing-file values when that is not there; when it cannot be read, the same
// values with a warning). False, with the failure said, when a named file cannot be read whole.
bool loadSettings(const std::optional<std::string>& named);

}  // namespace cli
