#include "history/recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <span>

#include "history/history_database.h"
#include "history/location.h"
#include "history/queue_file.h"
#include "history/save_recording.h"
#include "store/sample_date.h"
#include "store/sample_table.h"
#include "text/text.h"

namespace history {
namespace {

// What became of rows offered to a history that was reached.
struct Offered {
    bool reached = true;  // false: the connection went while adding
    int added = 0;
    std::vector<HistoryRow> refused;
    QString reason;  // the database's word on the first refused row, or why it was not reached
};

// Adds the rows; when the history refuses them while it still answers, halves them until the
// rows it refuses are found, so one bad row never keeps the others out.
Offered offer(HistoryDatabase& target, std::span<const HistoryRow> rows) {
    Offered result;
    if (rows.empty()) return result;
    QString problem;
    if (const auto added = target.add(std::vector<HistoryRow>(rows.begin(), rows.end()), problem)) {
        result.added = *added;
        return result;
    }
    if (target.busy() || !target.answers()) {
        result.reached = false;
        result.reason = problem;
        return result;
    }
    if (rows.size() == 1) {
        result.refused.push_back(rows.front());
        result.reason = problem;
        return result;
    }
    const std::size_t half = rows.size() / 2;
    for (const auto part : {rows.first(half), rows.subspan(half)}) {
        Offered next = offer(target, part);
        if (!next.reached) return next;
        result.added += next.added;
        if (result.reason.isEmpty()) result.reason = next.reason;
        result.refused.insert(result.refused.end(), next.refused.begin(), next.refused.end());
    }
    return result;
}

// A problem of the local queue, after whatever the result already says.
void addQueueProblem(RecordResult& result, const QString& problem) {
    result.problem += (result.problem.isEmpty() ? "" : "; ") + QString("queue: ") + problem;
}

// Refused rows go aside in the queue file `queue` (none: it could not be opened, `problem`
// says why), said in the result.
void setAside(const Offered& offered, HistoryDatabase* queue, QString problem,
              RecordResult& result) {
    if (offered.refused.empty()) return;
    if (!queue || !queue->setAside(offered.refused, offered.reason, problem))
        addQueueProblem(result, problem);
    result.refused += static_cast<int>(offered.refused.size());
    if (result.refusedReason.isEmpty()) result.refusedReason = offered.reason;
}

// The queue's rows into the history, then out of the queue (those refused set aside). A
// failure between the two leaves them in both; the next send adds nothing twice.
bool sendQueue(HistoryDatabase& target, const QString& folder, RecordResult& result,
               bool& unusable) {
    const QString path = queueLocation(folder).sqlitePath;
    if (!QFile::exists(path)) return true;
    QString problem;
    auto queue = openQueue(folder, problem, &result.queueSetAside);
    if (!queue) {
        result.problem = "queue: " + problem;
        unusable = true;
        return false;
    }
    const auto waiting = queue->queuedRows(problem);
    if (!waiting) {
        result.problem = "queue: " + problem;
        unusable = true;
        return false;
    }
    if (waiting->empty()) return true;
    const Offered offered = offer(target, *waiting);
    if (!offered.reached) {
        result.problem = offered.reason;
        result.waiting = static_cast<int>(waiting->size());
        return false;
    }
    result.added += offered.added;
    setAside(offered, &*queue, {}, result);
    // Exactly what was read goes: rows another program queued meanwhile wait for the next send.
    if (!queue->removeSent(*waiting, problem)) {
        result.problem = "queue: " + problem;
        return false;
    }
    return true;
}

// Rows of an outbox entry offered at a time: a million-sample project is sent in steps of
// bounded memory.
constexpr int kRowsPerOffer = 5000;

// The settings of an entry recorded where they changed, and whether the history held its project
// before; where it did, every sample of the file noted, so that a rename is told from a sample
// added beside one still there. False with `problem` when the history or the entry fails.
bool beganProject(HistoryDatabase& target, const OutboxEntry& entry, const PieceReader& pieces,
                  ProjectSend& send, QString& problem) {
    QSqlDatabase db = target.connection();
    bool busy = false;
    const qsizetype named = entry.settings.indexOf("standard=");
    const QByteArray settings = named < 0 ? entry.settings : entry.settings.left(named);
    if (!recordSettings(db, text::fromGbk(settings.toStdString()), send, problem, busy))
        return false;
    const auto held = projectHeld(db, entry.project, problem);
    if (!held) return false;
    send.held = *held;
    if (send.held) {
        // Who each sample is, as its row will say it, without judging it.
        const bool read = forEachSamplePiece(pieces, [&](std::span<const store::Sample> samples) {
            for (const store::Sample& s : samples) {
                send.inFile.insert(identityOf(text::fromGbk(s.name),
                                              QString::fromStdString(store::sampleDate(s)), s.X,
                                              s.Y, s.Z));
            }
            return true;
        });
        if (!read) {
            problem = QString("queue: the entry for %1 cannot be read").arg(entry.project);
            return false;
        }
    }
    target.beginProject(&send);
    return true;
}

// The outbox's entries into the history, oldest first, each removed once all its rows were
// offered (refused ones set aside). Entries kept meanwhile by another program wait for the
// next send; an entry sent twice adds nothing twice.
bool sendOutbox(HistoryDatabase& target, const QString& history, const QString& folder,
                RecordResult& result, bool& unusable) {
    if (!QFile::exists(queueLocation(folder).sqlitePath)) return true;
    QString problem;
    auto queue = openQueue(folder, problem, &result.queueSetAside);
    const auto ids = queue ? queue->outboxIds(problem) : std::nullopt;
    if (!ids) {
        result.problem = "queue: " + problem;
        unusable = true;
        return false;
    }
    for (const long long id : *ids) {
        const auto entry = queue->outboxEntry(id, problem);
        if (!entry) continue;  // sent meanwhile by another program
        // The entry's rows go in as one transaction of the history's.
        if (!target.beginRows(problem)) {
            result.problem = problem;
            return false;
        }
        bool reached = true;
        int added = 0;
        const PieceReader pieces = [&](const PieceTaker& take) {
            return queue->forEachPiece(*entry, take, problem);
        };
        // What the save implies beside its rows: its settings where they changed, and, for a
        // project the history held, the samples renamed or removed since.
        ProjectSend send;
        send.project = entry->project;
        send.time = entry->recorded;
        send.operatorName = entry->operatorName;
        send.workstation = entry->workstation;
        if (!beganProject(target, *entry, pieces, send, problem)) {
            target.finishRows(false, problem);
            result.problem = problem;
            return false;
        }
        const bool whole = forEachRowChunk(*entry, pieces, kRowsPerOffer, [&](const auto& rows) {
            const Offered offered = offer(target, rows);
            if (!offered.reached) {
                result.problem = offered.reason;
                reached = false;
                return false;
            }
            added += offered.added;
            setAside(offered, &*queue, {}, result);
            return true;
        });
        if (!reached || !whole) {
            target.beginProject(nullptr);
            target.finishRows(false, problem);
            if (!reached) return false;
            result.problem = QString("queue: the entry for %1 cannot be read").arg(entry->project);
            return false;
        }
        if (!target.finishProject(problem)) {
            target.finishRows(false, problem);
            result.problem = problem;
            return false;
        }
        if (!target.finishRows(true, problem)) {
            result.problem = problem;
            return false;
        }
        result.added += added;
        if (!queue->sent(*entry, history, problem)) {
            result.problem = "queue: " + problem;
            return false;
        }
    }
    return true;
}

// The rows waiting in a queue: queued rows, and the rows of the outbox's entries.
std::optional<int> waitingIn(HistoryDatabase& queue, QString& problem) {
    const auto rows = queue.count(problem);
    const auto kept = rows ? queue.outboxRowCount(problem) : std::nullopt;
    if (!kept) return std::nullopt;
    return static_cast<int>(*rows + *kept);
}

// The rows into the queue. The queue keeps them under the history's own constraints, so a row
// it refuses is one the history would refuse too: set aside at once, the others queued.
RecordResult queueRows(const std::vector<HistoryRow>& rows, const QString& folder,
                       RecordResult result) {
    QString problem;
    auto queue = openQueue(folder, problem, &result.queueSetAside);
    const Offered offered = queue ? offer(*queue, rows) : Offered{false, 0, {}, problem};
    if (!offered.reached) {
        result.outcome = Outcome::Failed;
        addQueueProblem(result, offered.reason);
        return result;
    }
    setAside(offered, &*queue, {}, result);
    result.outcome = Outcome::Queued;
    result.waiting = waitingIn(*queue, problem).value_or(-1);
    return result;
}

RecordResult recordOrSync(const std::vector<HistoryRow>* rows, const QString& folder) {
    RecordResult result;
    QString problem;
    const auto location = locateHistory(folder, problem);
    // The history not reached (or its address is bad): the new rows join the queue; a sync says
    // what still waits.
    const auto notReached = [&] {
        if (rows && !rows->empty()) return queueRows(*rows, folder, result);
        result.outcome = Outcome::Queued;
        QString unread;
        result.waiting = queuedCount(folder, unread).value_or(-1);
        return result;
    };
    if (!location) {
        result.problem = problem;
        return notReached();
    }
    if (location->kind == Location::Kind::Off) return result;
    auto target = HistoryDatabase::open(*location, problem);
    if (!target) {
        result.problem = location->describe() + ": " + problem;
        return notReached();
    }
    // A queue that cannot be read is no reason to keep new rows from a history that answers.
    bool unusable = false;
    if (!sendQueue(*target, folder, result, unusable) ||
        !sendOutbox(*target, location->describe(), folder, result, unusable)) {
        if (!unusable || !rows || rows->empty()) return notReached();
    }
    if (rows && !rows->empty()) {
        const Offered offered = offer(*target, *rows);
        if (!offered.reached) {
            result.problem = location->describe() + ": " + offered.reason;
            return queueRows(*rows, folder, result);
        }
        result.added += offered.added;
        if (!offered.refused.empty()) {
            QString queueProblem;
            auto queue = openQueue(folder, queueProblem, &result.queueSetAside);
            setAside(offered, queue ? &*queue : nullptr, queueProblem, result);
        }
    }
    result.outcome = Outcome::Recorded;
    result.waiting = 0;
    return result;
}

}  // namespace

RecordResult record(const std::vector<HistoryRow>& rows, const QString& folder) {
    return recordOrSync(&rows, folder);
}

RecordResult sync(const QString& folder) {
    return recordOrSync(nullptr, folder);
}

std::optional<int> queuedCount(const QString& folder, QString& problem) {
    if (!QFile::exists(queueLocation(folder).sqlitePath)) return 0;
    auto queue = HistoryDatabase::open(queueLocation(folder), problem);
    return queue ? waitingIn(*queue, problem) : std::nullopt;
}

std::optional<std::vector<RefusedRow>> refusedRows(const QString& folder, QString& problem) {
    if (!QFile::exists(queueLocation(folder).sqlitePath)) return std::vector<RefusedRow>{};
    auto queue = HistoryDatabase::open(queueLocation(folder), problem);
    if (!queue) return std::nullopt;
    return queue->refused(problem);
}

}  // namespace history

namespace history {

RecordResult recordProjectFile(const std::string& path, const color::CtrlRecord& ctrl,
                               const QString& capture, const QString& folder, Unchanged unchanged) {
    QString problem;
    const auto location = locateHistory(folder, problem);
    if (location && location->kind == Location::Kind::Off) return {};
    // The file is kept in the outbox piece by piece as it is read: never held whole.
    Kept kept;
    const store::PieceSource pieces =
        keptPieces(path, -1, {ctrl, capture, folder, unchanged}, store::filePieces(path), kept);
    std::string_view piece;
    bool read = true;
    do {
        read = pieces(piece);
    } while (read && !piece.empty());
    if (!read) {
        RecordResult result;
        result.outcome = Outcome::Failed;
        result.problem = "cannot read " + QString::fromStdString(path);
        return result;
    }
    return sendKept(kept);
}

RecordResult sendKept(const Kept& kept) {
    if (kept.state == Kept::State::Off) return {};
    RecordResult result;
    if (kept.state == Kept::State::NotKept) {
        // Straight to the history; when it cannot be reached either, the rows have nowhere to
        // go and the result says so.
        RecordResult& direct = result;
        direct.outcome = Outcome::Recorded;
        const PieceReader pieces = [&](const PieceTaker& take) {
            if (!kept.entry.bytes.isEmpty()) {
                return take(std::string_view(kept.entry.bytes.constData(),
                                             static_cast<std::size_t>(kept.entry.bytes.size())));
            }
            return readFilePieces(kept.file, take);
        };
        forEachRowChunk(kept.entry, pieces, kRowsPerOffer, [&](const auto& rows) {
            const RecordResult part = record(rows, kept.folder);
            direct.added += part.added;
            direct.refused += part.refused;
            if (direct.refusedReason.isEmpty()) direct.refusedReason = part.refusedReason;
            if (part.outcome != Outcome::Recorded) {
                direct.outcome = part.outcome;
                direct.problem = part.problem;
                direct.waiting = part.waiting;
            }
            return part.outcome != Outcome::Failed;
        });
        if (direct.outcome == Outcome::Failed) {
            direct.problem =
                "the queue cannot keep the samples (" + kept.problem + "); " + direct.problem;
        }
    } else {
        result = sync(kept.folder);
    }
    if (result.queueSetAside.isEmpty()) result.queueSetAside = kept.queueSetAside;
    return result;
}

}  // namespace history
