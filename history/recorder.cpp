#include "history/recorder.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <span>

#include "history/history_database.h"
#include "history/location.h"
#include "store/sample_table.h"
#include "text/text.h"

namespace history {
namespace {

Location queueLocation(const QString& folder) {
    Location queue;
    queue.kind = Location::Kind::Sqlite;
    queue.sqlitePath = QDir(folder).filePath(kQueueFileName);
    return queue;
}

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
    if (!target.answers()) {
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
bool sendQueue(HistoryDatabase& target, const QString& folder, RecordResult& result) {
    const QString path = queueLocation(folder).sqlitePath;
    if (!QFile::exists(path)) return true;
    QString problem;
    auto queue = HistoryDatabase::open(queueLocation(folder), problem);
    if (!queue) {
        result.problem = "queue: " + problem;
        return false;
    }
    const auto waiting = queue->queuedRows(problem);
    if (!waiting) {
        result.problem = "queue: " + problem;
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

// The rows into the queue. The queue keeps them under the history's own constraints, so a row
// it refuses is one the history would refuse too: set aside at once, the others queued.
RecordResult queueRows(const std::vector<HistoryRow>& rows, const QString& folder,
                       RecordResult result) {
    QString problem;
    auto queue = HistoryDatabase::open(queueLocation(folder), problem);
    const Offered offered = queue ? offer(*queue, rows) : Offered{false, 0, {}, problem};
    if (!offered.reached) {
        result.outcome = Outcome::Failed;
        addQueueProblem(result, offered.reason);
        return result;
    }
    setAside(offered, &*queue, {}, result);
    result.outcome = Outcome::Queued;
    const auto n = queue->count(problem);
    result.waiting = n ? static_cast<int>(*n) : -1;
    return result;
}

RecordResult recordOrSync(const std::vector<HistoryRow>* rows, const QString& folder) {
    RecordResult result;
    QString problem;
    const auto location = locateHistory(folder, problem);
    if (!location) {
        result.problem = problem;
        return rows && !rows->empty() ? queueRows(*rows, folder, result) : result;
    }
    if (location->kind == Location::Kind::Off) return result;
    // The history not reached: the new rows join the queue; a sync says what still waits.
    const auto notReached = [&] {
        if (rows && !rows->empty()) return queueRows(*rows, folder, result);
        result.outcome = Outcome::Queued;
        QString unread;
        result.waiting = queuedCount(folder, unread).value_or(-1);
        return result;
    };
    auto target = HistoryDatabase::open(*location, problem);
    if (!target) {
        result.problem = location->describe() + ": " + problem;
        return notReached();
    }
    if (!sendQueue(*target, folder, result)) return notReached();
    if (rows && !rows->empty()) {
        const Offered offered = offer(*target, *rows);
        if (!offered.reached) {
            result.problem = location->describe() + ": " + offered.reason;
            return queueRows(*rows, folder, result);
        }
        result.added += offered.added;
        if (!offered.refused.empty()) {
            QString queueProblem;
            auto queue = HistoryDatabase::open(queueLocation(folder), queueProblem);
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
    const auto n = queue ? queue->count(problem) : std::nullopt;
    if (!n) return std::nullopt;
    return static_cast<int>(*n);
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
    // With the history off nothing is read or built.
    QString problem;
    const auto location = locateHistory(folder, problem);
    if (location && location->kind == Location::Kind::Off) return {};
    const auto unreadable = [&path] {
        RecordResult result;
        result.outcome = Outcome::Failed;
        result.problem = "cannot read " + QString::fromStdString(path);
        return result;
    };
    QFile file(text::fromPath(path));
    if (!file.open(QIODevice::ReadOnly)) return unreadable();
    const QByteArray bytes = file.readAll();
    // A project saved again unchanged was recorded already: nothing is built or sent (the
    // queue is still sent, so what waits goes with every save).
    const QString project = QFileInfo(file).absoluteFilePath();
    const QString history = location ? location->describe() : QString();
    const QByteArray digest = QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex();
    if (unchanged == Unchanged::Skip && location &&
        QFile::exists(queueLocation(folder).sqlitePath)) {
        bool recordedBefore = false;
        {
            QString ignored;
            auto queue = HistoryDatabase::open(queueLocation(folder), ignored);
            recordedBefore = queue && queue->recordedDigest(project, history) == digest;
        }
        if (recordedBefore) return sync(folder);
    }
    store::SampleTable table;
    if (store::loadTableFromBytes(
            table, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))) !=
        0) {
        return unreadable();
    }
    const std::span<const store::Sample> samples(table.records.get(),
                                                 static_cast<std::size_t>(table.count));
    std::vector<HistoryRow> rows = rowsOf(text::fromPath(path), samples, {}, ctrl, capture);
    const QString who = operatorName(folder);
    for (HistoryRow& row : rows)
        row.operatorName = who;
    RecordResult result = record(rows, folder);
    if (result.outcome == Outcome::Recorded) {
        QString unremembered;  // not remembered: the next save records it again, harmlessly
        if (auto kept = HistoryDatabase::open(queueLocation(folder), unremembered))
            kept->rememberDigest(project, history, digest, unremembered);
    }
    return result;
}

}  // namespace history
