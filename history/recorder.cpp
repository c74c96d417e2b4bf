#include "history/recorder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <algorithm>
#include <span>

#include "history/byte_digest.h"
#include "history/history_database.h"
#include "history/location.h"
#include "history/save_recording.h"
#include "store/project_survey.h"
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

// The rows added to a history or to the queue, in one transaction.
template <typename Target>
Result<int> addTo(Target& target, const std::vector<HistoryRow>& rows) {
    return target.add(rows);
}

// Adds the rows; when the database rejects a row's own values, halves them until the rows it
// rejects are found, so one bad row never keeps the others out. Any other failure (read-only,
// full, permission, locked, gone, unknown) is nobody's row's: all of them wait to be sent again.
template <typename Target>
Offered offer(Target& target, std::span<const HistoryRow> rows) {
    Offered result;
    if (rows.empty()) return result;
    const Result<int> added = addTo(target, std::vector<HistoryRow>(rows.begin(), rows.end()));
    if (added) {
        result.added = *added;
        return result;
    }
    const QString problem = added.message();
    if (added.failure().kind != FailureKind::Rejected || !target.answers()) {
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

// Rows of an outbox entry offered at a time: a million-sample project is sent in steps of
// bounded memory.
constexpr int kRowsPerOffer = 5000;

// The settings of an entry recorded where they changed, and whether the history held its project
// before; where it did, every sample of the file noted, so that a rename is told from a sample
// added beside one still there. False with `problem` when the history or the entry fails.
bool beganProject(HistoryDatabase& target, const OutboxEntry& entry, const PieceReader& pieces,
                  ProjectSend& send, QString& problem) {
    QSqlDatabase db = target.connection();
    FailureKind kind = FailureKind::Failed;
    const qsizetype named = entry.settings.indexOf("standard=");
    const QByteArray settings = named < 0 ? entry.settings : entry.settings.left(named);
    if (!recordSettings(db, text::fromGbk(settings.toStdString()), send, problem, kind))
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

// One recording or sync of a working folder: the history in force located once, the history
// and the local queue each opened once (when first needed), whatever the operation asks of them
// after, however many steps it takes.
class Session {
  public:
    explicit Session(QString folder) : folder_(std::move(folder)) {}

    // Records `rows` (none: only sends what waits), the queue first.
    RecordResult recordOrSync(const std::vector<HistoryRow>* rows);

  private:
    // The history, opened at the first need; null when it is off, its address is bad or it
    // cannot be reached (`unreached_` says why) or went away during the operation.
    HistoryDatabase* target();
    // The queue, opened at the first need (`make`: even where there is no queue file yet);
    // null with `queueFailure_` when it cannot be.
    Outbox* queue(bool make);
    // What waits in the queue, sent: the rows queued, then the outbox's entries.
    bool sendQueue(RecordResult& result, bool& unusable);
    bool sendOutbox(RecordResult& result, bool& unusable);
    // One entry's rows (its project file's bytes from `pieces`) offered inside the history's
    // transaction of beginRows, with what its save implies beside them; `digest` checked when
    // the entry has one.
    enum class EntrySent { Sent, NotReached, QueueFailed, Unreadable, Damaged };
    EntrySent sendEntry(HistoryDatabase& history, const OutboxEntry& entry,
                        const PieceReader& pieces, const QString& unread, ByteDigest& digest,
                        bool& digesting, int& added, RecordResult& result, QString& why);

  public:
    // Project files already on disk sent straight from them, every one in one transaction of
    // the history's: nothing of them is copied into the queue. False, with nothing added, when
    // the history is not reached or any of them fails on the way.
    // `added`: the measurements each file added.
    bool sendFiles(const std::vector<std::pair<std::string, OutboxEntry>>& files,
                   RecordResult& result, std::vector<int>& added);

  private:
    // Rows the history refused, set aside in the queue; false (the problem said) when the queue
    // cannot keep them.
    bool setAside(const Offered& offered, RecordResult& result);
    // The rows into the queue: a row it refuses is one the history would refuse too.
    RecordResult queueRows(const std::vector<HistoryRow>& rows, RecordResult result);
    // The history not reached: the new rows join the queue; a sync says what still waits.
    RecordResult notReached(const std::vector<HistoryRow>* rows, RecordResult result);

    const QString folder_;
    bool off_ = false;
    std::optional<Location> location_;
    std::optional<HistoryDatabase> target_;
    bool targetTried_ = false;
    QString unreached_;
    std::optional<Outbox> queue_;
    Failure queueFailure_;
    QString queueSetAside_;
    bool queueSent_ = false;  // what waited was sent once this operation
};

HistoryDatabase* Session::target() {
    if (targetTried_) return target_ ? &*target_ : nullptr;
    targetTried_ = true;
    auto located = locateHistory(folder_);
    if (!located) {
        unreached_ = located.message();
        return nullptr;
    }
    location_ = *located;
    off_ = location_->kind == Location::Kind::Off;
    if (off_) return nullptr;
    if (auto opened = HistoryDatabase::open(*location_)) {
        target_.emplace(std::move(*opened));
        // A recording reads little and writes much: the file's pages mapped for reading would
        // only stay in the process's memory (1.2 GB for a million-sample project's history).
        if (location_->kind == Location::Kind::Sqlite)
            QSqlQuery(target_->connection()).exec("PRAGMA mmap_size = 0");
    } else
        unreached_ = location_->describe() + ": " + opened.message();
    return target_ ? &*target_ : nullptr;
}

Outbox* Session::queue(bool make) {
    if (queue_) return &*queue_;
    if (!make && !Outbox::existsIn(folder_)) return nullptr;
    auto opened = Outbox::open(folder_);
    if (!opened) {
        queueFailure_ = opened.failure();
        return nullptr;
    }
    queue_.emplace(std::move(*opened));
    if (queueSetAside_.isEmpty()) queueSetAside_ = queue_->setAsideAs();
    return &*queue_;
}

bool Session::setAside(const Offered& offered, RecordResult& result) {
    if (offered.refused.empty()) return true;
    Outbox* q = queue(true);
    const Result<void> kept =
        q ? q->setAside(offered.refused, offered.reason) : Result<void>(queueFailure_);
    if (!kept) {
        // Rejected rows that cannot be kept aside are kept where they were (the queue, the
        // outbox entry) or, new ones, fail the operation: never said to be set aside.
        addQueueProblem(result,
                        QString("%1 samples the history refused (%2) cannot be set aside: %3")
                            .arg(offered.refused.size())
                            .arg(offered.reason, kept.message()));
        return false;
    }
    result.refused += static_cast<int>(offered.refused.size());
    if (result.refusedReason.isEmpty()) result.refusedReason = offered.reason;
    return true;
}

// The queue's rows into the history, then out of the queue (those refused set aside). A
// failure between the two leaves them in both; the next send adds nothing twice.
bool Session::sendQueue(RecordResult& result, bool& unusable) {
    if (!Outbox::existsIn(folder_)) return true;
    Outbox* q = queue(false);
    if (!q) {
        result.problem = "queue: " + queueFailure_.message;
        unusable = true;
        return false;
    }
    const auto waiting = q->queuedRows();
    if (!waiting) {
        result.problem = "queue: " + waiting.message();
        unusable = true;
        return false;
    }
    if (waiting->empty()) return true;
    const Offered offered = offer(*target_, *waiting);
    if (!offered.reached) {
        result.problem = offered.reason;
        result.waiting = static_cast<int>(waiting->size());
        return false;
    }
    result.added += offered.added;
    if (!setAside(offered, result)) {
        unusable = true;
        return false;
    }
    // Exactly what was read goes: rows another program queued meanwhile wait for the next send.
    if (const auto removed = q->removeSent(*waiting); !removed) {
        result.problem = "queue: " + removed.message();
        return false;
    }
    return true;
}

// The outbox's entries into the history, oldest first, each removed once all its rows were
// offered (refused ones set aside). Entries kept meanwhile by another program wait for the
// next send; an entry sent twice adds nothing twice.
bool Session::sendOutbox(RecordResult& result, bool& unusable) {
    if (!Outbox::existsIn(folder_)) return true;
    Outbox* q = queue(false);
    const auto ids = q ? q->entryIds() : Result<std::vector<long long>>(queueFailure_);
    if (!ids) {
        result.problem = "queue: " + ids.message();
        unusable = true;
        return false;
    }
    HistoryDatabase& history = *target_;
    const QString where = location_->describe();
    // An entry that cannot be read back is moved out of the way: it never stops the others.
    const auto setEntryAside = [&](const OutboxEntry& entry, const QString& reason) {
        if (const auto moved = q->setEntryAside(entry, reason); !moved) {
            result.problem = "queue: the entry for " + entry.project + " cannot be read (" +
                             reason + ") nor set aside: " + moved.message();
            unusable = true;
            return false;
        }
        ++result.entriesSetAside;
        if (result.entrySetAside.isEmpty())
            result.entrySetAside = entry.project + " (" + reason + ")";
        return true;
    };
    for (const long long id : *ids) {
        auto entry = q->entry(id);
        if (!entry) {
            if (entry.failure().kind != FailureKind::Damaged) continue;  // sent meanwhile
            OutboxEntry unreadable;
            unreadable.id = id;
            unreadable.project = QString("entry %1").arg(id);
            if (!setEntryAside(unreadable, entry.message())) return false;
            continue;
        }
        // The entry's rows go in as one transaction of the history's.
        if (const auto began = history.beginRows(); !began) {
            result.problem = began.message();
            return false;
        }
        QString unread;
        ByteDigest digest;
        bool digesting = false;  // the rows' pass reads every byte: checked against the digest
        const PieceReader pieces = [&](const PieceTaker& take) {
            const auto read = q->forEachPiece(*entry, [&](std::string_view piece) {
                if (digesting) digest.add(piece);
                return take(piece);
            });
            if (!read) unread = read.message();
            return read && *read;
        };
        int added = 0;
        QString why;
        const EntrySent sent =
            sendEntry(history, *entry, pieces, unread, digest, digesting, added, result, why);
        if (sent != EntrySent::Sent) {
            history.beginProject(nullptr);
            (void)history.finishRows(false);
            if (sent == EntrySent::NotReached) return false;
            if (sent == EntrySent::QueueFailed) {
                unusable = true;
                return false;
            }
            if (!setEntryAside(*entry, why)) return false;
            continue;
        }
        if (const auto kept = history.finishRows(true); !kept) {
            result.problem = kept.message();
            return false;
        }
        result.added += added;
        if (const auto removed = q->sent(*entry, where); !removed) {
            result.problem = "queue: " + removed.message();
            return false;
        }
    }
    return true;
}

Session::EntrySent Session::sendEntry(HistoryDatabase& history, const OutboxEntry& entry,
                                      const PieceReader& pieces, const QString& unread,
                                      ByteDigest& digest, bool& digesting, int& added,
                                      RecordResult& result, QString& why) {
    // What the save implies beside its rows: its settings where they changed, and, for a
    // project the history held, the samples renamed or removed since.
    ProjectSend send;
    send.project = entry.project;
    send.time = entry.recorded;
    send.operatorName = entry.operatorName;
    send.workstation = entry.workstation;
    QString problem;
    if (!beganProject(history, entry, pieces, send, problem)) {
        if (!unread.isEmpty() || problem.startsWith("queue:")) {
            why = unread.isEmpty() ? problem : unread;
            return EntrySent::Unreadable;
        }
        result.problem = problem;
        return EntrySent::NotReached;
    }
    digesting = true;
    bool reached = true, keptAside = true;
    const bool whole = forEachRowChunk(entry, pieces, kRowsPerOffer, [&](const auto& rows) {
        const Offered offered = offer(history, rows);
        if (!offered.reached) {
            result.problem = offered.reason;
            reached = false;
            return false;
        }
        added += offered.added;
        if (!setAside(offered, result)) {
            keptAside = false;
            return false;
        }
        return true;
    });
    if (!reached) return EntrySent::NotReached;
    if (!keptAside) return EntrySent::QueueFailed;
    if (!whole) {
        why = unread.isEmpty() ? QString("its samples cannot be read") : unread;
        return EntrySent::Unreadable;
    }
    if (!entry.digest.isEmpty() && digest.hex() != entry.digest) {
        why = "its bytes are not the ones kept";
        return EntrySent::Damaged;
    }
    if (const auto finished = history.finishProject(); !finished) {
        result.problem = finished.message();
        return EntrySent::NotReached;
    }
    return EntrySent::Sent;
}

bool Session::sendFiles(const std::vector<std::pair<std::string, OutboxEntry>>& files,
                        RecordResult& result, std::vector<int>& added) {
    RecordResult sent = recordOrSync(nullptr);  // what waits goes first
    HistoryDatabase* history = target_ ? &*target_ : nullptr;
    if (off_ || !history || sent.outcome != Outcome::Recorded) return false;
    if (const auto began = history->beginRows(); !began) return false;
    added.assign(files.size(), 0);
    for (std::size_t i = 0; i < files.size(); ++i) {
        const auto& [path, entry] = files[i];
        QString unread;
        ByteDigest digest;
        bool digesting = false;
        const PieceReader pieces = [&](const PieceTaker& take) {
            const bool read = readFilePieces(path, take);
            if (!read) unread = "cannot read " + QString::fromStdString(path);
            return read;
        };
        QString why;
        // A row the history refuses is set aside as any save's is; anything else undoes them
        // all, and the files are then kept in the queue one by one.
        if (sendEntry(*history, entry, pieces, unread, digest, digesting, added[i], sent, why) !=
            EntrySent::Sent) {
            history->beginProject(nullptr);
            (void)history->finishRows(false);
            return false;
        }
    }
    if (!history->finishRows(true)) return false;
    result = sent;
    for (const int n : added)
        result.added += n;
    return true;
}

RecordResult Session::queueRows(const std::vector<HistoryRow>& rows, RecordResult result) {
    Outbox* q = queue(true);
    const Offered offered = q ? offer(*q, rows) : Offered{false, 0, {}, queueFailure_.message};
    if (!offered.reached) {
        result.outcome = Outcome::Failed;
        addQueueProblem(result, offered.reason);
        return result;
    }
    if (!setAside(offered, result)) {
        result.outcome = Outcome::Failed;
        return result;
    }
    result.outcome = Outcome::Queued;
    const auto waiting = q->waiting();
    result.waiting = waiting ? *waiting : -1;
    return result;
}

RecordResult Session::notReached(const std::vector<HistoryRow>* rows, RecordResult result) {
    if (rows && !rows->empty()) return queueRows(*rows, result);
    result.outcome = Outcome::Queued;
    Outbox* q = Outbox::existsIn(folder_) ? queue(false) : nullptr;
    const auto waiting = q ? q->waiting() : Result<int>(Outbox::existsIn(folder_) ? -1 : 0);
    result.waiting = waiting ? *waiting : -1;
    return result;
}

RecordResult Session::recordOrSync(const std::vector<HistoryRow>* rows) {
    RecordResult result;
    HistoryDatabase* history = target();
    if (off_) return result;
    if (!history) {
        result.problem = unreached_;
        result = notReached(rows, result);
        result.queueSetAside = queueSetAside_;
        return result;
    }
    // A queue that cannot be read is no reason to keep new rows from a history that answers.
    bool unusable = false;
    if (!queueSent_) {
        queueSent_ = true;
        if (!sendQueue(result, unusable) || !sendOutbox(result, unusable)) {
            if (!unusable || !rows || rows->empty()) {
                // The history went away on the way: the rest of the operation queues.
                if (!unusable) {
                    unreached_ = result.problem;
                    target_.reset();
                }
                result = notReached(rows, result);
                result.queueSetAside = queueSetAside_;
                return result;
            }
        }
    }
    if (rows && !rows->empty()) {
        const Offered offered = offer(*history, *rows);
        if (!offered.reached) {
            result.problem = location_->describe() + ": " + offered.reason;
            unreached_ = result.problem;
            target_.reset();
            result = queueRows(*rows, result);
            result.queueSetAside = queueSetAside_;
            return result;
        }
        result.added += offered.added;
        if (!setAside(offered, result)) {
            result.outcome = Outcome::Failed;
            result.queueSetAside = queueSetAside_;
            return result;
        }
    }
    result.outcome = Outcome::Recorded;
    result.waiting = 0;
    result.queueSetAside = queueSetAside_;
    return result;
}

}  // namespace

RecordResult record(const std::vector<HistoryRow>& rows, const QString& folder) {
    return Session(folder).recordOrSync(&rows);
}

RecordResult sync(const QString& folder) {
    return Session(folder).recordOrSync(nullptr);
}

Result<int> queuedCount(const QString& folder) {
    if (!Outbox::existsIn(folder)) return 0;
    auto queue = Outbox::open(folder, false);
    if (!queue) return queue.failure();
    return queue->waiting();
}

Result<std::vector<EntrySetAside>> entriesSetAside(const QString& folder) {
    if (!Outbox::existsIn(folder)) return std::vector<EntrySetAside>{};
    auto queue = Outbox::open(folder, false);
    if (!queue) return queue.failure();
    return queue->entriesSetAside();
}

Result<std::vector<RefusedRow>> refusedRows(const QString& folder) {
    if (!Outbox::existsIn(folder)) return std::vector<RefusedRow>{};
    auto queue = Outbox::open(folder, false);
    if (!queue) return queue.failure();
    return queue->refused();
}

}  // namespace history

namespace history {

std::vector<RecordResult> recordProjectFiles(const std::vector<std::string>& paths,
                                             const color::CtrlRecord& ctrl, const QString& folder) {
    std::vector<RecordResult> results(paths.size());
    const auto location = locateHistory(folder);
    if (location && location->kind == Location::Kind::Off) return results;
    // The files that are projects go together, straight from the disk; any other is taken as
    // recordProjectFile takes it (and says what it says of it).
    std::vector<std::pair<std::string, OutboxEntry>> files;
    std::vector<std::size_t> batched;
    const Recording recording{ctrl, {}, folder, Unchanged::RecordAgain};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const auto survey = store::surveyProjectFile(paths[i]);
        auto entry = entryForFile(paths[i], recording);
        if (!survey || !survey->isProject || !entry) continue;
        entry->rowCount = survey->samples;
        files.emplace_back(paths[i], std::move(*entry));
        batched.push_back(i);
    }
    if (!files.empty()) {
        Session session(folder);
        RecordResult together;
        std::vector<int> added;
        if (session.sendFiles(files, together, added)) {
            for (std::size_t k = 0; k < batched.size(); ++k) {
                RecordResult& r = results[batched[k]];
                r.outcome = Outcome::Recorded;
                r.added = added[k];
            }
            // What the queue's sending said belongs to the first.
            RecordResult& first = results[batched.front()];
            first.refused = together.refused;
            first.refusedReason = together.refusedReason;
            first.queueSetAside = together.queueSetAside;
            first.entriesSetAside = together.entriesSetAside;
            first.entrySetAside = together.entrySetAside;
        } else {
            batched.clear();  // not reached, or failed on the way: nothing of them was added
        }
    }
    for (std::size_t i = 0; i < paths.size(); ++i) {
        if (std::find(batched.begin(), batched.end(), i) == batched.end())
            results[i] = recordProjectFile(paths[i], ctrl, {}, folder, Unchanged::RecordAgain);
    }
    return results;
}

RecordResult recordProjectFile(const std::string& path, const color::CtrlRecord& ctrl,
                               const QString& capture, const QString& folder, Unchanged unchanged) {
    const auto location = locateHistory(folder);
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
        // One session for every chunk: the history and the queue are opened once, and a history
        // that does not answer is waited for once, not once a chunk.
        Session session(kept.folder);
        forEachRowChunk(kept.entry, pieces, kRowsPerOffer, [&](const auto& rows) {
            const RecordResult part = session.recordOrSync(&rows);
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
