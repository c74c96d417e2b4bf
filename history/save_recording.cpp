/*
 * Turns the save of a project file into a queue entry, and a queue entry back into history rows. A
 * save passes through either keepRecording, with all its bytes at hand, or keptPieces, which
 * watches the pieces as they are written; both start from entryForFile and report in a Kept. The
 * digest of the bytes decides whether a save is the same as the one kept before. On the way out,
 * forEachRowChunk restores the settings stored in the entry, so rows are judged as they were at
 * the save, and draws samples through forEachSamplePiece.
 */
#include "history/save_recording.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>
#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "color/settings_file.h"
#include "color/whiteness.h"
#include "history/byte_digest.h"
#include "history/outbox.h"
#include "store/key_value_settings.h"
#include "store/number_text.h"
#include "store/project_standard.h"
#include "store/sample_table.h"
#include "store/text_file.h"
#include "text/project_standard_file.h"
#include "text/text.h"

namespace history {

// Fills in what is known before the bytes are: digest, row count and bytes are left to the
// callers. A history that cannot be located still gives an entry; only one that is switched off
// gives none.
std::optional<OutboxEntry> entryForFile(const std::string& path, const Recording& recording) {
    const auto location = locateHistory(recording.folder);
    // With the history off nothing is built or kept.
    if (location && location->kind == Location::Kind::Off) return std::nullopt;
    OutboxEntry entry;
    // Made absolute because the project is half of the key for keptDigest: the same file named by
    // a relative path must find its earlier digest.
    entry.project = QFileInfo(text::fromPath(path)).absoluteFilePath();
    entry.history = location ? location->describe() : QString("");  // never NULL
    std::string settings = color::judgingSettingsText(recording.ctrl);
    // The library standard the project was judged against, as its side file says; none when
    // its values or limits were changed from the standard's in the window.
    if (const auto named = text::loadProjectStandard(path);
        named && named->hasLab && !named->modified)
        settings += store::projectStandardText(*named);
    entry.settings = QByteArray::fromStdString(settings);
    entry.capture = recording.capture;
    entry.operatorName = operatorName(recording.folder);
    entry.workstation = QSysInfo::machineHostName();
    entry.recorded = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    return entry;
}

namespace {

// The library standard an entry's settings name, with the L*a*b* it had.
std::optional<color::NamedStandard> namedStandardOf(std::string_view settings) {
    const auto kept = store::projectStandardIn(settings);
    return kept ? color::standardOfSideFileRecord(*kept) : std::nullopt;
}

// How much of a save's bytes may wait in memory to be found unchanged (about 300,000 samples).
constexpr std::size_t kMostHeld = std::size_t{64} << 20;

}  // namespace

// Digest, count and settings are set before the queue is tried, so a NotKept result still carries
// a complete entry, bytes included, that can be used without the queue.
Kept keepRecording(const std::string& path, std::string_view bytes, int samples,
                   const Recording& recording) {
    Kept kept;
    kept.folder = recording.folder;
    const auto header = entryForFile(path, recording);
    if (!header) return kept;
    OutboxEntry& entry = kept.entry;
    entry = *header;
    entry.digest = digestOf(bytes);
    entry.rowCount = samples;
    auto queue = Outbox::open(recording.folder);
    if (queue) kept.queueSetAside = queue->setAsideAs();
    if (queue && recording.unchanged == Unchanged::Skip &&
        queue->keptDigest(entry.project, entry.history) == entry.digest) {
        kept.state = Kept::State::Unchanged;
        return kept;
    }
    // The bytes are only read while the entry is written: no copy of a large project.
    entry.bytes = QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size()));
    const Result<long long> id = queue ? queue->keep(entry) : Result<long long>(queue.failure());
    if (id) {
        entry.id = *id;
        entry.bytes.clear();
        kept.state = Kept::State::Kept;
    } else {
        entry.bytes = QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size()));
        kept.state = Kept::State::NotKept;
        kept.problem = id.message();
    }
    return kept;
}

// Wraps `pieces` so that what passes through is also hashed and queued. The returned source writes
// to `kept` by reference, so `kept` must outlive it and is final only after the empty piece that
// ends the data. A negative `samples` means the count is taken from the pieces. Trouble with the
// queue never stops the save: pieces still pass on.
store::PieceSource keptPieces(const std::string& path, int samples, const Recording& recording,
                              store::PieceSource pieces, Kept& kept) {
    kept = Kept{};
    kept.folder = recording.folder;
    const auto header = entryForFile(path, recording);
    if (!header) return pieces;
    // What the pieces passing need, shared by the copies of the source. A save that stops
    // before its last piece (a full disk) leaves nothing kept.
    struct Keeping {
        // Runs when the last copy of the source goes. `keeping` is true only between beginEntry
        // and the end, so a finished entry is not touched here.
        ~Keeping() {
            if (keeping) (void)queue->finishEntry(id, {}, 0, false);
        }
        std::optional<Outbox> queue;
        std::optional<QByteArray> before;  // the digest kept for this project before
        long long id = 0;
        int piece = 0;
        bool keeping = false;
        ByteDigest hash;
        int samples = 0;
        bool counting = false;
        store::PieceLoader counter;
        // While the bytes may prove the ones kept before, their pieces wait here instead of
        // going into the queue (which an unchanged save would then have to take back): up to
        // kMostHeld bytes, after which they go in and the rest follows as it comes.
        bool holding = false;
        std::vector<std::string> held;
        std::size_t heldBytes = 0;
        // Writes the held pieces in their order, numbering them from the shared counter, so that
        // pieces coming later continue the sequence.
        bool keepHeld(QString& problem) {
            holding = false;
            for (const std::string& bytes : held) {
                if (const auto kept = queue->keepPiece(id, piece++, bytes); !kept) {
                    problem = kept.message();
                    return false;
                }
            }
            held.clear();
            return true;
        }
    };
    auto keeping = std::make_shared<Keeping>();
    kept.entry = *header;
    kept.state = Kept::State::NotKept;
    kept.file = path;
    keeping->counting = samples < 0;
    keeping->samples = std::max(samples, 0);
    QString problem;
    if (auto queue = Outbox::open(recording.folder)) {
        kept.queueSetAside = queue->setAsideAs();
        keeping->queue.emplace(std::move(*queue));
    } else {
        problem = queue.message();
    }
    if (keeping->queue) {
        if (recording.unchanged == Unchanged::Skip)
            keeping->before = keeping->queue->keptDigest(header->project, header->history);
        if (const auto id = keeping->queue->beginEntry(*header)) {
            keeping->id = *id;
            keeping->keeping = true;
            // With no earlier digest the save cannot prove unchanged, so its pieces go straight
            // into the queue.
            keeping->holding = keeping->before.has_value();
        } else {
            problem = id.message();
        }
    }
    kept.problem = problem;
    const Unchanged unchanged = recording.unchanged;
    return [keeping, pieces, &kept, unchanged](std::string_view& piece) {
        // Drops the begun entry but lets the save run on; the state and reason stay for the caller
        // to read at the end.
        const auto stopKeeping = [&](const QString& why) {
            if (keeping->keeping) (void)keeping->queue->finishEntry(keeping->id, {}, 0, false);
            keeping->keeping = false;
            kept.state = Kept::State::NotKept;
            kept.problem = why;
        };
        if (!pieces(piece)) {
            stopKeeping({});  // the save fails: nothing to keep
            // Has to follow stopKeeping, which sets NotKept.
            kept.state = Kept::State::Off;
            return false;
        }
        QString problem;
        if (!piece.empty()) {
            // Hashed and counted before the check on `keeping`, so digest and row count are right
            // even when the queue has failed.
            keeping->hash.add(piece);
            if (keeping->counting) keeping->samples += keeping->counter.count(piece);
            if (!keeping->keeping) return true;
            if (keeping->holding) {
                keeping->held.emplace_back(piece);
                keeping->heldBytes += piece.size();
                // Tested after the piece is added, so memory can exceed the limit by up to one
                // piece.
                if (keeping->heldBytes > kMostHeld && !keeping->keepHeld(problem))
                    stopKeeping(problem);
            } else if (const auto kept =
                           keeping->queue->keepPiece(keeping->id, keeping->piece++, piece);
                       !kept) {
                stopKeeping(kept.message());
            }
            return true;
        }
        // The last piece has passed.
        kept.entry.digest = keeping->hash.hex();
        kept.entry.rowCount = keeping->samples;
        if (!keeping->keeping) return true;
        // Can be true after holding has ended: a save of 100 MiB has its pieces in the queue
        // already, and finishEntry, told not to keep them, takes them back. A missing earlier
        // digest never compares equal.
        const bool same = unchanged == Unchanged::Skip && keeping->before == kept.entry.digest;
        if (!same && keeping->holding && !keeping->keepHeld(problem)) {
            stopKeeping(problem);
            return true;
        }
        if (const auto finished = keeping->queue->finishEntry(keeping->id, kept.entry.digest,
                                                              keeping->samples, !same);
            !finished) {
            // Cleared first so that stopKeeping does not finish the same entry a second time.
            keeping->keeping = false;
            stopKeeping(finished.message());
            return true;
        }
        keeping->keeping = false;
        keeping->held = {};
        kept.entry.id = keeping->id;
        kept.state = same ? Kept::State::Unchanged : Kept::State::Kept;
        return true;
    };
}

// Only the Kept state has an entry in the queue to take back; in every state `kept` is reset.
void withdrawKept(const Recording& recording, Kept& kept) {
    if (kept.state == Kept::State::Kept) {
        // Left where it cannot be taken back: its samples reach the history without harm.
        if (auto queue = Outbox::open(recording.folder)) (void)queue->takeBack(kept.entry.id);
    }
    kept = Kept{};
}

// True only when the empty end piece is reached. A read error and a `take` that asks to stop both
// give false.
bool readFilePieces(const std::string& path, const PieceTaker& take) {
    const store::PieceSource next = store::filePieces(path);
    for (std::string_view piece; next(piece);) {
        if (piece.empty()) return true;
        if (!take(piece)) return false;
    }
    return false;
}

// `chunk` is a threshold, not a maximum, as a piece's rows are added together: with chunk 1000 and
// pieces of 600 rows, `take` gets 1200 at a time. Chunks already given are not undone when a later
// piece fails, so false can follow a partial delivery. No rows at all means no call and true.
bool forEachRowChunk(const OutboxEntry& entry, const PieceReader& pieces, int chunk,
                     const std::function<bool(const std::vector<HistoryRow>&)>& take) {
    color::CtrlRecord ctrl{};
    // Defaults go in before the stored text is read over them; the other order would overwrite the
    // stored settings.
    color::applyMissingFileDefaults(ctrl);
    const std::string_view settings(entry.settings.constData(),
                                    static_cast<std::size_t>(entry.settings.size()));
    color::readJudgingSettingsText(settings, ctrl);
    const std::optional<color::NamedStandard> named = namedStandardOf(settings);
    std::vector<HistoryRow> rows;
    // Stamps rows with the entry's own operator, workstation and time, so rows sent late still
    // tell when and where the save was made. The vector is emptied after the call, so `take` must
    // copy what it wants to keep.
    const auto give = [&] {
        for (HistoryRow& row : rows) {
            row.operatorName = entry.operatorName;
            row.workstation = entry.workstation;
            row.recorded = entry.recorded;
        }
        const bool more = take(rows);
        rows.clear();
        return more;
    };
    const bool read = forEachSamplePiece(pieces, [&](std::span<const store::Sample> samples) {
        std::vector<HistoryRow> more =
            rowsOf(entry.project, samples, {}, ctrl, entry.capture, named ? &*named : nullptr);
        rows.insert(rows.end(), std::make_move_iterator(more.begin()),
                    std::make_move_iterator(more.end()));
        return rows.size() < static_cast<std::size_t>(chunk) || give();
    });
    // The remainder below the threshold goes out only when everything was read.
    return read && (rows.empty() || give());
}

// One loader serves all pieces, in order. The span points into a table that lives for one call, so
// `take` must not hold on to it. A piece that does not load stops the reading, and `loaded` makes
// the result false whatever the reader returns.
bool forEachSamplePiece(const PieceReader& pieces,
                        const std::function<bool(std::span<const store::Sample>)>& take) {
    store::PieceLoader loader;
    bool loaded = true;
    const bool read = pieces([&](std::string_view piece) {
        store::SampleTable part;
        if (loader.load(piece, part) != 0) {
            loaded = false;
            return false;
        }
        return take(std::span<const store::Sample>(part.records.get(),
                                                   static_cast<std::size_t>(part.count)));
    });
    return read && loaded;
}

}  // namespace history
