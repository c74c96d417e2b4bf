// The measurement history from the program: every project file the program writes is recorded.
// A history that cannot be reached never stops a save or a reading: the samples wait in the
// local queue, and the operator sees one short notice on the status bar, not a dialog.
#pragma once

#include <string>

namespace commands {

void recordInHistory(const std::string& projectPath, const std::string& capturePath = {});

}  // namespace commands
