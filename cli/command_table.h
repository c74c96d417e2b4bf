// The commands of vexa-cli in one table: what each is called, how it is written, the options it
// takes, its help and the function that runs it. The tool's --help, COMMAND --help, the usage a
// wrong command line is told and the dispatch are all made from it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"

namespace cli {

struct CommandSpec {
    std::string name;
    std::vector<std::string> synopses;  // each written out after "vexa-cli "
    std::set<std::string> options;      // every option the command takes
    std::string help;                   // what COMMAND --help says after the synopses
    std::size_t leastPositional = 0, mostPositional = 0;  // words that are no option
    std::vector<std::string> required;                    // options it cannot run without
    bool drawsText = false;  // needs a graphics application (the report)
    int (*run)(const Arguments&) = nullptr;
};

const std::vector<CommandSpec>& commandTable();
// The command of that name, or none.
const CommandSpec* findCommand(std::string_view name);

// The tool's --help page.
std::string toolHelp();
// COMMAND --help: its synopses and every option.
std::string commandHelp(const CommandSpec& command);
// "usage: vexa-cli ..." with each synopsis of the command, said as a failure; status 2.
int usageFailure(std::string_view command);

// Reads the words after the command's name, checks them against the table and runs it.
int runCommand(const CommandSpec& command, const std::vector<std::string>& words);

}  // namespace cli
