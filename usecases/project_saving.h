// Saving a project file with its recording, in one step for the program and vexa-cli alike: the
// recording kept in the queue's outbox first, then the file replaced; a file that could not be
// written takes its recording back. The side files (the library standard, the notes) are the
// caller's, written before (the standard, so the recording names it) or after (the notes).
#pragma once

#include <string>
#include <string_view>

#include "history/save_recording.h"
#include "store/sample_table.h"

namespace usecases {

// Replaces the project file at `path` with `bytes` (`samples` of them; `handle` holding its
// descriptor while it is written), its recording kept first. False when the file could not be
// written: the recording is then taken back and `kept` says Off.
bool saveRecorded(const std::string& path, std::string_view bytes, int samples,
                  const history::Recording& recording, history::Kept& kept, int* handle = nullptr);

// saveRecorded for a table's project file, written piece by piece from the table (never held
// whole), its recording kept on the way.
bool saveTableRecorded(const std::string& path, const store::SampleTable& table,
                       const history::Recording& recording, history::Kept& kept,
                       int* handle = nullptr);

// saveRecorded for a project file's bytes from `pieces` (whole lines each; its samples counted
// on the way), never held whole.
bool savePiecesRecorded(const std::string& path, store::PieceSource pieces,
                        const history::Recording& recording, history::Kept& kept);

}  // namespace usecases
