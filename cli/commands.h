// The commands of vexa-cli. Each is called by the command table with its command line already
// read and checked against what the table says the command takes; it returns the exit status,
// a failure is one line on standard error.
#pragma once

#include <string>

#include "cli/arguments.h"

namespace cli {

int convertCommand(const Arguments& args);
int readCommand(const Arguments& args);
int showCommand(const Arguments& args);
int recalcCommand(const Arguments& args);
int calcCommand(const Arguments& args);
int diffCommand(const Arguments& args);
int statsCommand(const Arguments& args);
int historyCommand(const Arguments& args);
int exportCommand(const Arguments& args);
int reportCommand(const Arguments& args);

// Records the project file just written in the history (a history that cannot be reached is
// said in one line on stderr; the command's status does not change).
void recordInHistory(const std::string& project, const std::string& capture = {});

}  // namespace cli
