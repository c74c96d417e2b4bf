// The measurement history from the program: every project file the program writes is recorded.
// Recording runs on a thread of its own, one project after the other, with its own connection:
// a save is done when the project file is, whatever the history does. A history that cannot be
// reached never stops a save or a reading: the samples wait in the local queue. The operator
// sees what became of the rows on the status bar, never a dialog.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "history/history_row.h"

#include "usecases/history_in_force.h"

namespace commands {

// Replaces the project file at `path` with `bytes` (`samples` samples), its recording kept in
// the local queue first and then sent on the recorder's thread; judged by the tolerances in
// force now. False when the file could not be written (nothing is then recorded); when neither
// the history nor the queue can take the samples, the operator is told in a dialog.
bool saveAndRecord(const std::string& path, std::string_view bytes, int samples,
                   const std::string& capturePath = {}, int* handle = nullptr);

// Waits until every recording asked for so far is done and its result shown: before the
// program quits (no row is dropped on the way out) and in tests.
void finishHistoryRecording();

// The open project's samples at `records` (0-based) as a save records them: judged by the
// settings in force, named by the project's library standard where they were judged by it.
std::vector<history::HistoryRow> openProjectRows(const std::vector<int>& records);

// Why the history in force could not be read, in the program's words.
QString historyProblemText(const usecases::HistoryFailure& failure);

}  // namespace commands
