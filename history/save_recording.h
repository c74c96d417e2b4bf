// A save and its recording in one step. The project file's recording is kept in the local
// queue's outbox before the file replaces the old one, and the history is fed from the queue: a
// save that dies on the way leaves either nothing or an entry the next send takes, never a saved
// project the history misses. Keeping the entry costs one write of the file's bytes to the
// queue; the rows are made when it is sent, on the recorder's thread.
#pragma once

#include <QString>
#include <functional>
#include <string>
#include <string_view>

#include "color/settings_record.h"
#include "history/history_database.h"
#include "history/recorder.h"
#include "store/sample_table.h"

namespace history {

// What judges a saved project's samples, and where it is recorded.
struct Recording {
    color::CtrlRecord ctrl{};
    QString capture;  // the capture the samples came from, if from the meter
    QString folder;   // the working folder: the history's place and the queue's
    Unchanged unchanged = Unchanged::Skip;
};

// What became of a project's recording before it was sent.
struct Kept {
    enum class State {
        Off,        // the history is off: nothing kept, nothing to send
        Unchanged,  // these bytes were kept for this project before: nothing new
        Kept,       // in the outbox, as `entry.id`
        NotKept,    // the queue could not take it (`problem`): `entry` goes straight to the history
    };
    State state = State::Off;
    OutboxEntry entry;
    QString problem;
    QString folder;
    QString queueSetAside;  // a damaged queue was kept under this name and a new one started
};

// Keeps the recording of the project file `bytes` (`samples` of them) about to be written to
// `path`.
Kept keepRecording(const std::string& path, std::string_view bytes, int samples,
                   const Recording& recording);

// Replaces the project file at `path` with `bytes` (store::replaceFile, `handle` holding its
// descriptor while it is written), its recording kept first. False when the file could not be
// written: the recording is then taken back and `kept` says Off.
bool saveRecorded(const std::string& path, std::string_view bytes, int samples,
                  const Recording& recording, Kept& kept, int* handle = nullptr);

// saveRecorded for a table's project file. With the history off nothing is kept and the file is
// written piece by piece from the table, never held whole.
bool saveTableRecorded(const std::string& path, const store::SampleTable& table,
                       const Recording& recording, Kept& kept, int* handle = nullptr);

// Sends the queue, the kept entry with it; an entry the queue could not keep goes straight to
// the history, and when the history cannot take it either the result says Failed.
RecordResult sendKept(const Kept& kept);

// The rows of an outbox entry's samples, `chunk` at a time, to `take` (false: stop). False when
// the entry's bytes cannot be loaded or `take` stopped.
bool forEachRowChunk(const OutboxEntry& entry, int chunk,
                     const std::function<bool(const std::vector<HistoryRow>&)>& take);

}  // namespace history
