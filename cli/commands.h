// The commands of vexa-cli. Each takes the words after its name and returns the exit status;
// a failure is one line on standard error.
#pragma once

#include <string>
#include <vector>

namespace cli {

using Words = std::vector<std::string>;

int convertCommand(const Words& words);
int readCommand(const Words& words);
int showCommand(const Words& words);
int recalcCommand(const Words& words);
int calcCommand(const Words& words);
int exportCommand(const Words& words);
int reportCommand(const Words& words);

// "vexa-cli: <message>" on standard error; returns `status`.
int fail(const std::string& message, int status = 1);

// Loads the project at `path` into the sample table; false with a failure said when it cannot.
bool loadProject(const std::string& path);

// Loads the settings file (the program's missing-file values when it is not there).
void loadSettings(const std::string& path);

}  // namespace cli
