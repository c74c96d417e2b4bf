// A save's recording: the project file's bytes kept in the local queue's outbox before the file
// replaces the old one (the save itself is the caller's), and the history fed from the queue: a
// save that dies on the way leaves either nothing or an entry the next send takes, never a saved
// project the history misses. Keeping the entry costs one write of the file's bytes to the
// queue; the rows are made when it is sent, on the recorder's thread.
#pragma once

#include <QString>
#include <functional>
#include <span>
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
    // Not kept, and the bytes were never held whole: the file that holds them, read again.
    std::string file;
};

// The entry of the project at `path` (about to be saved, or on disk), all but its bytes, digest
// and samples; nothing when the history is off.
std::optional<OutboxEntry> entryForFile(const std::string& path, const Recording& recording);

// Keeps the recording of the project file `bytes` (`samples` of them) about to be written to
// `path`.
Kept keepRecording(const std::string& path, std::string_view bytes, int samples,
                   const Recording& recording);

// The pieces (whole lines each) of a project file about to replace `path`, kept in the outbox as
// they pass: keepRecording for bytes never held whole. `samples`: the file's samples, or -1 to
// count them on the way. Once the last piece has passed, `kept` says what became of them; a
// queue that fails on the way leaves them NotKept, the file still written.
store::PieceSource keptPieces(const std::string& path, int samples, const Recording& recording,
                              store::PieceSource pieces, Kept& kept);

// The recording kept for a save that then failed, taken back: nothing is said kept.
void withdrawKept(const Recording& recording, Kept& kept);

// Sends the queue, the kept entry with it; an entry the queue could not keep goes straight to
// the history, and when the history cannot take it either the result says Failed.
RecordResult sendKept(const Kept& kept);

// A project file's bytes, piece by piece (whole lines each), to a reader's `take` (false: stop).
// False when they cannot be read or `take` stopped.
using PieceTaker = std::function<bool(std::string_view)>;
using PieceReader = std::function<bool(const PieceTaker& take)>;

// The file at `path` read in pieces of whole lines.
bool readFilePieces(const std::string& path, const PieceTaker& take);

// The samples of a project file's bytes from `pieces`, one piece of them at a time, to `take`
// (false: stop). False when the bytes cannot be read or loaded, or `take` stopped.
bool forEachSamplePiece(const PieceReader& pieces,
                        const std::function<bool(std::span<const store::Sample>)>& take);

// The rows of a kept project's samples (`entry` says how they are judged and by whom), about
// `chunk` at a time, to `take` (false: stop); the project's bytes come from `pieces`, one piece
// of samples at a time. False when the bytes cannot be read or `take` stopped.
bool forEachRowChunk(const OutboxEntry& entry, const PieceReader& pieces, int chunk,
                     const std::function<bool(const std::vector<HistoryRow>&)>& take);

}  // namespace history
