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

// A large project's bytes, kept in pieces of whole lines (the entry's own bytes then empty).
constexpr const char* kOutboxPieces =
    "CREATE TABLE IF NOT EXISTS outbox_pieces (entry INTEGER NOT NULL, piece INTEGER NOT NULL, "
    "bytes BLOB NOT NULL, PRIMARY KEY (entry, piece))";

// A query on the outbox, its tables made first; false with `problem` when they cannot be.
bool outboxQuery(QSqlQuery& q, QString& problem) {
    if (q.exec(kOutbox) && q.exec(kOutboxPieces)) return true;
    problem = why(q.lastError());
    return false;
}

// A write transaction of the queue's, its lock taken at once: a transaction that first reads and
// then writes could find another writer in its way and have to give up, where this one waits
// its turn (the busy timeout) before it starts.
bool beginWriting(QSqlDatabase& d, QString& problem, bool* busy = nullptr) {
    QSqlQuery q(d);
    if (q.exec("BEGIN IMMEDIATE")) return true;
    problem = why(q.lastError());
    if (busy) *busy = isBusy(q.lastError());
    return false;
}

// Removes an entry and its pieces.
bool removeEntry(QSqlQuery& q, long long id) {
    for (const char* sql :
         {"DELETE FROM outbox_pieces WHERE entry = ?", "DELETE FROM outbox WHERE id = ?"}) {
        if (!q.prepare(sql)) return false;
        q.addBindValue(id);
        if (!q.exec()) return false;
    }
    return true;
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

std::optional<long long> HistoryDatabase::beginEntry(const OutboxEntry& entry, QString& problem) {
    QSqlDatabase d = db();
    QSqlQuery q(d);
    // The tables are made before the transaction, as any other query on them does.
    if (!outboxQuery(q, problem) || !beginWriting(d, problem)) return std::nullopt;
    OutboxEntry header = entry;
    header.bytes = QByteArray("");  // never NULL
    header.digest = "-";            // no digest's: the real one comes with finishEntry
    const auto id = keep(header, problem);
    if (!id) d.rollback();
    return id;
}

bool HistoryDatabase::keepPiece(long long id, int piece, std::string_view bytes, QString& problem) {
    QSqlQuery q(db());
    if (!q.prepare("INSERT INTO outbox_pieces (entry, piece, bytes) VALUES (?, ?, ?)")) {
        problem = why(q.lastError());
        return false;
    }
    q.addBindValue(id);
    q.addBindValue(piece);
    // Read only while the statement runs: no copy of the piece.
    q.addBindValue(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!q.exec()) {
        problem = why(q.lastError());
        return false;
    }
    return true;
}

bool HistoryDatabase::finishEntry(long long id, const QByteArray& digest, int rowCount, bool keep,
                                  QString& problem) {
    QSqlDatabase d = db();
    if (!keep) return d.rollback();
    QSqlQuery q(d);
    if (!q.prepare("UPDATE outbox SET digest = ?, row_count = ? WHERE id = ?"))
        return undone(d, q.lastError(), problem);
    q.addBindValue(QString::fromLatin1(digest));
    q.addBindValue(rowCount);
    q.addBindValue(id);
    if (!q.exec()) return undone(d, q.lastError(), problem);
    return committed(d, problem);
}

bool HistoryDatabase::forEachPiece(const OutboxEntry& entry,
                                   const std::function<bool(std::string_view)>& take,
                                   QString& problem) {
    if (!entry.bytes.isEmpty()) {
        return take(std::string_view(entry.bytes.constData(),
                                     static_cast<std::size_t>(entry.bytes.size())));
    }
    // One piece a query: no read is held open on the queue while a piece's rows are sent.
    QSqlQuery q(db());
    if (!q.prepare("SELECT bytes FROM outbox_pieces WHERE entry = ? AND piece = ?")) {
        problem = why(q.lastError());
        return false;
    }
    for (int piece = 0;; ++piece) {
        q.addBindValue(entry.id);
        q.addBindValue(piece);
        if (!q.exec()) {
            problem = why(q.lastError());
            return false;
        }
        if (!q.next()) return true;
        const QByteArray bytes = q.value(0).toByteArray();
        q.finish();
        if (!take(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
            return false;
    }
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
    QSqlQuery q(d);
    if (!outboxQuery(q, problem)) return false;
    // The rows are in the history already: another program keeping a large save holds the
    // queue for a while, and is waited for (up to half a minute) rather than failing.
    constexpr int kAttempts = 30;
    for (int attempt = 1;; ++attempt) {
        bool busy = false;
        if (!beginWriting(d, problem, &busy)) {
            if (busy && attempt < kAttempts) continue;
            return false;
        }
        if (!removeEntry(q, entry.id)) return undone(d, q.lastError(), problem);
        if (!rememberDigest(entry.project, history, entry.digest, problem)) {
            d.rollback();
            return false;
        }
        return committed(d, problem);
    }
}

bool HistoryDatabase::takeBack(long long id, QString& problem) {
    QSqlDatabase d = db();
    QSqlQuery q(d);
    if (!outboxQuery(q, problem) || !beginWriting(d, problem)) return false;
    if (!removeEntry(q, id)) return undone(d, q.lastError(), problem);
    return committed(d, problem);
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
