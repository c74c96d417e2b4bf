#include "history/recorder.h"

#include <QDir>
#include <QFile>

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

// The queue's rows into the history, then out of the queue. A failure between the two leaves
// them in both; the next send adds nothing twice.
bool sendQueue(HistoryDatabase& target, const QString& folder, RecordResult& result) {
    const QString path = queueLocation(folder).sqlitePath;
    if (!QFile::exists(path)) return true;
    QString problem;
    auto queue = HistoryDatabase::open(queueLocation(folder), problem);
    if (!queue) {
        result.problem = "queue: " + problem;
        return false;
    }
    const auto waiting = queue->find({}, problem);
    if (!waiting) {
        result.problem = "queue: " + problem;
        return false;
    }
    if (waiting->empty()) return true;
    const auto added = target.add(*waiting, problem);
    if (!added) {
        result.problem = problem;
        result.waiting = static_cast<int>(waiting->size());
        return false;
    }
    result.added += *added;
    if (!queue->removeAll(problem)) {
        result.problem = "queue: " + problem;
        return false;
    }
    return true;
}

int queuedCount(const QString& folder) {
    if (!QFile::exists(queueLocation(folder).sqlitePath)) return 0;
    QString problem;
    auto queue = HistoryDatabase::open(queueLocation(folder), problem);
    const auto n = queue ? queue->count(problem) : std::nullopt;
    return n ? static_cast<int>(*n) : 0;
}

RecordResult queueRows(const std::vector<HistoryRow>& rows, const QString& folder,
                       RecordResult result) {
    QString problem;
    auto queue = HistoryDatabase::open(queueLocation(folder), problem);
    if (!queue || !queue->add(rows, problem)) {
        result.outcome = Outcome::Failed;
        result.problem += (result.problem.isEmpty() ? "" : "; ") + QString("queue: ") + problem;
        return result;
    }
    result.outcome = Outcome::Queued;
    if (const auto n = queue->count(problem)) result.waiting = static_cast<int>(*n);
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
        result.waiting = queuedCount(folder);
        return result;
    };
    auto target = HistoryDatabase::open(*location, problem);
    if (!target) {
        result.problem = location->describe() + ": " + problem;
        return notReached();
    }
    if (!sendQueue(*target, folder, result)) return notReached();
    if (rows && !rows->empty()) {
        const auto added = target->add(*rows, problem);
        if (!added) {
            result.problem = location->describe() + ": " + problem;
            return queueRows(*rows, folder, result);
        }
        result.added += *added;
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

}  // namespace history

namespace history {

RecordResult recordProjectFile(const std::string& path, const color::CtrlRecord& ctrl,
                               const QString& capture, const QString& folder) {
    // With the history off nothing is read or built.
    QString problem;
    const auto location = locateHistory(folder, problem);
    if (location && location->kind == Location::Kind::Off) return {};
    int count = 0;
    store::SampleTable table;
    if (store::ChekSampleNumber(path, count) != 0 || store::MapCache(table, path, count) != 0) {
        RecordResult result;
        result.outcome = Outcome::Failed;
        result.problem = "cannot read " + QString::fromStdString(path);
        return result;
    }
    const std::span<const store::Sample> samples(table.records.get(),
                                                 static_cast<std::size_t>(table.count));
    const std::vector<HistoryRow> rows = rowsOf(text::fromPath(path), samples, {}, ctrl, capture);
    return record(rows, folder);
}

}  // namespace history
