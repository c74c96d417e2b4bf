// The local queue's outbox: each save's recording, kept before its project file is replaced.
#include <QSqlQuery>
#include <QVariant>

#include "history/history_database.h"
#include "history/sql_outcome.h"

namespace history {
namespace {

constexpr const char* kOutbox =
    "CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, project TEXT NOT "
    "NULL, history TEXT NOT NULL, digest TEXT NOT NULL, bytes BLOB NOT NULL, row_count INTEGER "
    "NOT NULL, settings TEXT NOT NULL, capture TEXT, operator TEXT, workstation TEXT, recorded "
    "TEXT)";

// A query on the outbox, the table made first; false with `problem` when it cannot be.
bool outboxQuery(QSqlQuery& q, QString& problem) {
    if (q.exec(kOutbox)) return true;
    problem = why(q.lastError());
    return false;
}

}  // namespace

std::optional<long long> HistoryDatabase::keep(const OutboxEntry& entry, QString& problem) {
    QSqlQuery q(db());
    if (!outboxQuery(q, problem)) return std::nullopt;
    if (!q.prepare("INSERT INTO outbox (project, history, digest, bytes, row_count, settings, "
                   "capture, operator, workstation, recorded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?)")) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    for (const QVariant& value :
         {QVariant(entry.project), QVariant(entry.history),
          QVariant(QString::fromLatin1(entry.digest)), QVariant(entry.bytes),
          QVariant(entry.rowCount), QVariant(QString::fromUtf8(entry.settings)),
          QVariant(entry.capture), QVariant(entry.operatorName), QVariant(entry.workstation),
          QVariant(entry.recorded)})
        q.addBindValue(value);
    if (!q.exec()) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    return q.lastInsertId().toLongLong();
}

std::optional<std::vector<long long>> HistoryDatabase::outboxIds(QString& problem) {
    QSqlQuery q(db());
    if (!outboxQuery(q, problem)) return std::nullopt;
    q.setForwardOnly(true);
    if (!q.exec("SELECT id FROM outbox ORDER BY id")) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    std::vector<long long> ids;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    return ids;
}

std::optional<OutboxEntry> HistoryDatabase::outboxEntry(long long id, QString& problem) {
    QSqlQuery q(db());
    if (!outboxQuery(q, problem)) return std::nullopt;
    q.setForwardOnly(true);
    if (!q.prepare("SELECT project, history, digest, bytes, row_count, settings, capture, "
                   "operator, workstation, recorded FROM outbox WHERE id = ?")) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    q.addBindValue(id);
    if (!q.exec()) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    if (!q.next()) {
        problem = QString("outbox entry %1 is gone").arg(id);
        return std::nullopt;
    }
    OutboxEntry entry;
    entry.id = id;
    entry.project = q.value(0).toString();
    entry.history = q.value(1).toString();
    entry.digest = q.value(2).toString().toLatin1();
    entry.bytes = q.value(3).toByteArray();
    entry.rowCount = q.value(4).toInt();
    entry.settings = q.value(5).toString().toUtf8();
    entry.capture = q.value(6).toString();
    entry.operatorName = q.value(7).toString();
    entry.workstation = q.value(8).toString();
    entry.recorded = q.value(9).toString();
    return entry;
}

std::optional<long long> HistoryDatabase::outboxRowCount(QString& problem) {
    QSqlQuery q(db());
    if (!outboxQuery(q, problem)) return std::nullopt;
    if (!q.exec("SELECT COALESCE(SUM(row_count), 0) FROM outbox") || !q.next()) {
        problem = why(q.lastError());
        return std::nullopt;
    }
    return q.value(0).toLongLong();
}

bool HistoryDatabase::sent(const OutboxEntry& entry, const QString& history, QString& problem) {
    QSqlDatabase d = db();
    if (!d.transaction()) {
        problem = why(d.lastError());
        return false;
    }
    QSqlQuery q(d);
    if (!q.prepare("DELETE FROM outbox WHERE id = ?")) return undone(d, q.lastError(), problem);
    q.addBindValue(entry.id);
    if (!q.exec()) return undone(d, q.lastError(), problem);
    if (!rememberDigest(entry.project, history, entry.digest, problem)) {
        d.rollback();
        return false;
    }
    return committed(d, problem);
}

bool HistoryDatabase::takeBack(long long id, QString& problem) {
    QSqlQuery q(db());
    if (!q.prepare("DELETE FROM outbox WHERE id = ?")) {
        problem = why(q.lastError());
        return false;
    }
    q.addBindValue(id);
    if (!q.exec()) {
        problem = why(q.lastError());
        return false;
    }
    return true;
}

std::optional<QByteArray> HistoryDatabase::keptDigest(const QString& project,
                                                      const QString& history) {
    QSqlQuery q(db());
    QString problem;
    if (!outboxQuery(q, problem) ||
        !q.prepare("SELECT digest FROM outbox WHERE project = ? AND history = ? ORDER BY id DESC "
                   "LIMIT 1")) {
        return std::nullopt;
    }
    q.addBindValue(project);
    q.addBindValue(history);
    if (!q.exec()) return std::nullopt;
    if (q.next()) return q.value(0).toString().toLatin1();
    return recordedDigest(project, history);
}

}  // namespace history
