// The measurement history from the program: every project file the program writes is recorded.
// Recording runs on a thread of its own, one project after the other, with its own connection:
// a save is done when the project file is, whatever the history does. A history that cannot be
// reached never stops a save or a reading: the samples wait in the local queue. The operator
// sees what became of the rows on the status bar, never a dialog.
#pragma once

#include <string>

namespace commands {

// Records the project file at `projectPath` (as it is when the recording's turn comes; the file
// is only ever replaced whole) in the history of the working folder, judged by the tolerances in
// force now. Returns at once.
void recordInHistory(const std::string& projectPath, const std::string& capturePath = {});

// Waits until every recording asked for so far is done and its result shown: before the
// program quits (no row is dropped on the way out) and in tests.
void finishHistoryRecording();

}  // namespace commands
