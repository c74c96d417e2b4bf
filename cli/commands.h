// The commands of vexa-cli. Each is called by the command table with its command line already
// read and checked against what the table says the command takes; it returns the exit status,
// a failure is one line on standard error.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "cli/arguments.h"
#include "store/sample_table.h"
#include "usecases/exchange_files.h"

namespace cli {

int convertCommand(const Arguments& args);
int readCommand(const Arguments& args);
int showCommand(const Arguments& args);
int recalcCommand(const Arguments& args);
int renameCommand(const Arguments& args);
int deleteCommand(const Arguments& args);
int signCommand(const Arguments& args);
int calcCommand(const Arguments& args);
int diffCommand(const Arguments& args);
int statsCommand(const Arguments& args);
int historyCommand(const Arguments& args);
int exportCommand(const Arguments& args);
int importCommand(const Arguments& args);
int reportCommand(const Arguments& args);
int standardsCommand(const Arguments& args);
int spcCommand(const Arguments& args);
int shadeCommand(const Arguments& args);
int averageCommand(const Arguments& args);
int agreementCommand(const Arguments& args);
int tilesCommand(const Arguments& args);

// The samples of `work` at `samples` written to `out` as a CGATS or CxF3 file, named after
// `project`; the command's exit status.
int exportExchange(const struct Work& work, const std::vector<int>& samples,
                   const std::string& project, const std::string& out,
                   usecases::ExchangeFormat format);

// Writes a project file with its recording kept in the local queue first, then sends it to the
// history. A history that cannot be reached is said in one line on stderr and the command's
// status does not change; when neither the history nor the queue can take the samples, the
// command must fail.
enum class SavedProject { Written, NotWritten, NotRecorded };
SavedProject saveProjectFile(const std::string& path, std::string_view bytes, int samples,
                             const std::string& capture = {});
// The same for a table's project file, written piece by piece from the table; `judgedBy`: the
// tolerances its samples were judged by, where not those in force (a library standard's).
SavedProject saveTable(const std::string& path, const store::SampleTable& table,
                       const color::CtrlRecord* judgedBy = nullptr);
// The same for a project file's bytes from `pieces`, never held whole (`capture`: the capture
// they were converted from, where they were).
SavedProject savePieces(const std::string& path, store::PieceSource pieces,
                        const color::CtrlRecord* judgedBy = nullptr,
                        const std::string& capture = {});
// The command's exit status for a saved project: 0, or 1 with the failure said.
int savedStatus(SavedProject saved, const std::string& path);

}  // namespace cli
