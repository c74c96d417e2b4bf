#include "history/outbox.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>
#include <variant>

#include "history/history_columns.h"
#include "history/sql_outcome.h"

namespace history {
namespace {

constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

constexpr const char* kOutbox =
    "CREATE TABLE IF NOT EXISTS outbox (id INTEGER PRIMARY KEY AUTOINCREMENT, project TEXT NOT "
    "NULL, history TEXT NOT NULL, digest TEXT NOT NULL, bytes BLOB NOT NULL, row_count INTEGER "
    "NOT NULL, settings TEXT NOT NULL, capture TEXT, operator TEXT, workstation TEXT, recorded "
    "TEXT)";

// A large project's bytes, kept in pieces of whole lines (the entry's own bytes then empty).
constexpr const char* kOutboxPieces =
    "CREATE TABLE IF NOT EXISTS outbox_pieces (entry INTEGER NOT NULL, piece INTEGER NOT NULL, "
    "bytes BLOB NOT NULL, PRIMARY KEY (entry, piece))";

// Entries that could not be read back (a damaged page, bytes that are not what was kept): never
// sent, never counted as waiting, listed with the reason. Their own rows stay where they are,
// untouched, for whoever repairs the file; the project file is where the samples are.
constexpr const char* kEntriesSetAside =
    "CREATE TABLE IF NOT EXISTS entries_set_aside (entry INTEGER PRIMARY KEY, project TEXT NOT "
    "NULL, reason TEXT NOT NULL, set_aside_at TEXT NOT NULL)";

// The entries that wait: every one not set aside.
constexpr const char* kWaitingEntries = "id NOT IN (SELECT entry FROM entries_set_aside)";

constexpr const char* kRecordedProjects =
    "CREATE TABLE IF NOT EXISTS recorded_projects (project TEXT NOT NULL, history TEXT NOT NULL, "
    "digest TEXT NOT NULL, PRIMARY KEY (project, history))";

// SQLite's own words for a file that is no database or is malformed (its NOTADB and CORRUPT).
bool damaged(const QString& problem) {
    return problem.contains("file is not a database") || problem.contains("malformed");
}

bool isText(const Column& column) {
    return std::holds_alternative<QString HistoryRow::*>(column.member);
}

// The measurements' columns, then why and when: the table of refused rows.
QString refusedSchema() {
    QStringList columns;
    for (const Column& column : kColumns)
        columns << QString("%1 %2").arg(column.name, isText(column) ? "TEXT" : "DOUBLE PRECISION");
    return "CREATE TABLE IF NOT EXISTS refused (" + columns.join(", ") +
           ", reason TEXT NOT NULL, refused_at TEXT NOT NULL)";
}

// Whether the queue has the table `name`: a queue that is only read may be a file the user
// cannot write, where even CREATE TABLE IF NOT EXISTS fails.
bool hasTable(QSqlQuery& q, const char* name) {
    q.prepare("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?");
    q.addBindValue(QString::fromLatin1(name));
    return q.exec() && q.next();
}

// A query on the outbox, its tables made first where they are missing.
Result<void> outboxQuery(QSqlQuery& q) {
    if (hasTable(q, "outbox") && hasTable(q, "outbox_pieces") && hasTable(q, "entries_set_aside"))
        return {};
    if (q.exec(kOutbox) && q.exec(kOutboxPieces) && q.exec(kEntriesSetAside)) return {};
    return failureOf(q.lastError());
}

// The table of refused rows, made where it is missing.
Result<void> refusedTable(QSqlQuery& q) {
    if (hasTable(q, "refused") || q.exec(refusedSchema())) return {};
    return failureOf(q.lastError());
}

// A write transaction of the queue's, its lock taken at once: a transaction that first reads and
// then writes could find another writer in its way and have to give up, where this one waits
// its turn (the busy timeout) before it starts.
Result<void> beginWriting(QSqlDatabase& d) {
    QSqlQuery q(d);
    if (q.exec("BEGIN IMMEDIATE")) return {};
    return failureOf(q.lastError());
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

Location Outbox::location(const QString& folder) {
    Location queue;
    queue.kind = Location::Kind::Sqlite;
    queue.sqlitePath = QDir(folder).filePath(kQueueFileName);
    queue.queue = true;
    return queue;
}

bool Outbox::existsIn(const QString& folder) {
    return QFile::exists(location(folder).sqlitePath);
}

namespace {

// The queue is written and read back once, piece by piece: no mapping of its file (which would
// stay in the process's memory, as large as the project). Its journal is a write-ahead log: a
// save's rows are one append, and a reader (the sender) never waits for a writer (the save).
void prepareQueue(QSqlDatabase db) {
    QSqlQuery q(db);
    q.exec("PRAGMA mmap_size = 0");
    q.exec("PRAGMA journal_mode = WAL");
}

}  // namespace

Result<Outbox> Outbox::open(const QString& folder, bool repair) {
    const Location at = location(folder);
    auto queue = HistoryDatabase::open(at);
    if (queue) {
        prepareQueue(queue->connection());
        return Outbox(std::move(*queue));
    }
    const QString problem = queue.message();
    if (!damaged(problem) || !QFile::exists(at.sqlitePath)) return queue.failure();
    if (!repair) return Failure{FailureKind::Damaged, problem};
    const QString aside = at.sqlitePath + ".damaged-" +
                          QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    if (!QFile::rename(at.sqlitePath, aside))
        return Failure{FailureKind::Damaged, problem + "; it could not be set aside"};
    // Its journal belongs to it, not to the new queue.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFile::exists(at.sqlitePath + suffix))
            QFile::rename(at.sqlitePath + suffix, aside + suffix);
    }
    auto fresh = HistoryDatabase::open(at);
    if (!fresh) return fresh.failure();
    prepareQueue(fresh->connection());
    Outbox outbox(std::move(*fresh));
    outbox.setAsideAs_ = aside;
    return outbox;
}

Result<int> Outbox::add(const std::vector<HistoryRow>& rows) {
    return db_.add(rows);
}

Result<std::vector<HistoryRow>> Outbox::queuedRows() {
    QStringList columns;
    for (const Column& column : kColumns)
        columns << "m." + QString(column.name);
    QSqlQuery q(db());
    q.setForwardOnly(true);
    if (!q.exec(QString("SELECT %1, p.project FROM measurements m JOIN measurement_projects p ON "
                        "p.sample = m.sample AND p.measured = m.measured AND p.x = m.x AND p.y = "
                        "m.y AND p.z = m.z ORDER BY m.recorded")
                    .arg(columns.join(", "))))
        return failureOf(q.lastError());
    std::vector<HistoryRow> rows;
    while (q.next()) {
        HistoryRow row = rowFrom(q);
        row.project = q.value(kColumnCount).toString();
        row.projectName = row.project.section('/', -1).section('\\', -1);
        rows.push_back(std::move(row));
    }
    return rows;
}

Result<void> Outbox::removeSent(const std::vector<HistoryRow>& rows) {
    QSqlDatabase d = db();
    if (!d.transaction()) return failureOf(d.lastError());
    QSqlQuery link(d), measurement(d);
    const QString key = "sample = ? AND measured = ? AND x = ? AND y = ? AND z = ?";
    if (!link.prepare("DELETE FROM measurement_projects WHERE " + key + " AND project = ?") ||
        !measurement.prepare("DELETE FROM measurements WHERE " + key +
                             " AND NOT EXISTS (SELECT 1 FROM measurement_projects p WHERE "
                             "p.sample = measurements.sample AND p.measured = "
                             "measurements.measured AND p.x = measurements.x AND p.y = "
                             "measurements.y AND p.z = measurements.z)")) {
        return undoneBy(d, link.lastError().isValid() ? link.lastError() : measurement.lastError());
    }
    for (const HistoryRow& row : rows) {
        for (QSqlQuery* q : {&link, &measurement}) {
            for (const QVariant& value : {QVariant(row.sample), QVariant(row.measured),
                                          QVariant(row.X), QVariant(row.Y), QVariant(row.Z)})
                q->addBindValue(value);
            if (q == &link) q->addBindValue(row.project);
            if (!q->exec()) return undoneBy(d, q->lastError());
        }
    }
    return commit(d);
}

Result<int> Outbox::waiting() {
    const auto rows = db_.count();
    if (!rows) return rows.failure();
    QSqlQuery q(db());
    if (!hasTable(q, "outbox")) return *rows;  // no entry was ever kept
    const QString waitingEntries =
        hasTable(q, "entries_set_aside") ? QString(" WHERE ") + kWaitingEntries : QString();
    if (!q.exec("SELECT COALESCE(SUM(row_count), 0) FROM outbox" + waitingEntries) || !q.next())
        return failureOf(q.lastError());
    return static_cast<int>(*rows + q.value(0).toLongLong());
}

Result<void> Outbox::setAside(const std::vector<HistoryRow>& rows, const QString& reason) {
    QSqlDatabase d = db();
    QSqlQuery q(d);
    if (const auto made = refusedTable(q); !made) return made.failure();
    if (!d.transaction()) return failureOf(d.lastError());
    const QString placeholders =
        "(" + QStringList(kColumnCount + 2, QStringLiteral("?")).join(',') + ")";
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    if (!q.prepare(QString("INSERT INTO refused (%1, reason, refused_at) VALUES %2")
                       .arg(columnNames(), placeholders)))
        return undoneBy(d, q.lastError());
    for (const HistoryRow& row : rows) {
        bindRow(q, row);
        q.addBindValue(reason);
        q.addBindValue(now);
        if (!q.exec()) return undoneBy(d, q.lastError());
    }
    return commit(d);
}

Result<std::vector<RefusedRow>> Outbox::refused() {
    QSqlQuery q(db());
    if (!hasTable(q, "refused")) return std::vector<RefusedRow>{};  // none was ever refused
    q.setForwardOnly(true);
    if (!q.exec(QString("SELECT %1, reason, refused_at FROM refused ORDER BY refused_at")
                    .arg(columnNames())))
        return failureOf(q.lastError());
    std::vector<RefusedRow> rows;
    while (q.next()) {
        rows.push_back(
            {rowFrom(q), q.value(kColumnCount).toString(), q.value(kColumnCount + 1).toString()});
    }
    return rows;
}

Result<long long> Outbox::keep(const OutboxEntry& entry) {
    QSqlQuery q(db());
    if (const auto made = outboxQuery(q); !made) return made.failure();
    if (!q.prepare("INSERT INTO outbox (project, history, digest, bytes, row_count, settings, "
                   "capture, operator, workstation, recorded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, "
                   "?)"))
        return failureOf(q.lastError());
    for (const QVariant& value :
         {QVariant(entry.project), QVariant(entry.history),
          QVariant(QString::fromLatin1(entry.digest)), QVariant(entry.bytes),
          QVariant(entry.rowCount), QVariant(QString::fromUtf8(entry.settings)),
          QVariant(entry.capture), QVariant(entry.operatorName), QVariant(entry.workstation),
          QVariant(entry.recorded)})
        q.addBindValue(value);
    if (!q.exec()) return failureOf(q.lastError());
    return q.lastInsertId().toLongLong();
}

Result<long long> Outbox::beginEntry(const OutboxEntry& entry) {
    QSqlDatabase d = db();
    QSqlQuery q(d);
    // The tables are made before the transaction, as any other query on them does.
    if (const auto made = outboxQuery(q); !made) return made.failure();
    if (const auto began = beginWriting(d); !began) return began.failure();
    OutboxEntry header = entry;
    header.bytes = QByteArray("");  // never NULL
    header.digest = "-";            // no digest's: the real one comes with finishEntry
    auto id = keep(header);
    if (!id) d.rollback();
    return id;
}

Result<void> Outbox::keepPiece(long long id, int piece, std::string_view bytes) {
    QSqlQuery q(db());
    if (!q.prepare("INSERT INTO outbox_pieces (entry, piece, bytes) VALUES (?, ?, ?)"))
        return failureOf(q.lastError());
    q.addBindValue(id);
    q.addBindValue(piece);
    // Read only while the statement runs: no copy of the piece.
    q.addBindValue(QByteArray::fromRawData(bytes.data(), static_cast<qsizetype>(bytes.size())));
    if (!q.exec()) return failureOf(q.lastError());
    return {};
}

Result<void> Outbox::finishEntry(long long id, const QByteArray& digest, int rowCount, bool keep) {
    QSqlDatabase d = db();
    if (!keep) {
        if (d.rollback()) return {};
        return failureOf(d.lastError());
    }
    QSqlQuery q(d);
    if (!q.prepare("UPDATE outbox SET digest = ?, row_count = ? WHERE id = ?"))
        return undoneBy(d, q.lastError());
    q.addBindValue(QString::fromLatin1(digest));
    q.addBindValue(rowCount);
    q.addBindValue(id);
    if (!q.exec()) return undoneBy(d, q.lastError());
    return commit(d);
}

Result<bool> Outbox::forEachPiece(const OutboxEntry& entry,
                                  const std::function<bool(std::string_view)>& take) {
    if (!entry.bytes.isEmpty()) {
        return take(std::string_view(entry.bytes.constData(),
                                     static_cast<std::size_t>(entry.bytes.size())));
    }
    // One piece a query: no read is held open on the queue while a piece's rows are sent.
    QSqlQuery q(db());
    if (!q.prepare("SELECT bytes FROM outbox_pieces WHERE entry = ? AND piece = ?"))
        return Failure{FailureKind::Damaged, why(q.lastError())};
    for (int piece = 0;; ++piece) {
        q.addBindValue(entry.id);
        q.addBindValue(piece);
        if (!q.exec()) return Failure{FailureKind::Damaged, why(q.lastError())};
        if (!q.next()) return true;
        const QByteArray bytes = q.value(0).toByteArray();
        q.finish();
        if (!take(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size()))))
            return false;
    }
}

Result<std::vector<long long>> Outbox::entryIds() {
    QSqlQuery q(db());
    if (const auto made = outboxQuery(q); !made) return made.failure();
    q.setForwardOnly(true);
    if (!q.exec(QString("SELECT id FROM outbox WHERE %1 ORDER BY id").arg(kWaitingEntries)))
        return failureOf(q.lastError());
    std::vector<long long> ids;
    while (q.next())
        ids.push_back(q.value(0).toLongLong());
    return ids;
}

Result<OutboxEntry> Outbox::entry(long long id) {
    QSqlQuery q(db());
    if (const auto made = outboxQuery(q); !made) return made.failure();
    q.setForwardOnly(true);
    if (!q.prepare("SELECT project, history, digest, bytes, row_count, settings, capture, "
                   "operator, workstation, recorded FROM outbox WHERE id = ?"))
        return failureOf(q.lastError());
    q.addBindValue(id);
    if (!q.exec()) {
        const Failure failure = failureOf(q.lastError());
        if (failure.kind == FailureKind::Busy) return failure;
        return Failure{FailureKind::Damaged, failure.message};
    }
    if (!q.next()) {
        if (q.lastError().isValid()) return Failure{FailureKind::Damaged, why(q.lastError())};
        return Failure{FailureKind::Failed, QString("outbox entry %1 is gone").arg(id)};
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

Result<void> Outbox::sent(const OutboxEntry& entry, const QString& history) {
    QSqlDatabase d = db();
    QSqlQuery q(d);
    if (const auto made = outboxQuery(q); !made) return made;
    // The rows are in the history already: another program keeping a large save holds the
    // queue for a while, and is waited for (up to half a minute) rather than failing.
    constexpr int kAttempts = 30;
    for (int attempt = 1;; ++attempt) {
        if (const auto began = beginWriting(d); !began) {
            if (began.failure().kind == FailureKind::Busy && attempt < kAttempts) continue;
            return began;
        }
        if (!removeEntry(q, entry.id)) return undoneBy(d, q.lastError());
        if (const auto remembered = rememberDigest(entry.project, history, entry.digest);
            !remembered) {
            d.rollback();
            return remembered;
        }
        return commit(d);
    }
}

Result<void> Outbox::setEntryAside(const OutboxEntry& entry, const QString& reason) {
    QSqlQuery q(db());
    if (const auto made = outboxQuery(q); !made) return made;
    if (!q.prepare("INSERT OR REPLACE INTO entries_set_aside (entry, project, reason, "
                   "set_aside_at) VALUES (?, ?, ?, ?)"))
        return failureOf(q.lastError());
    q.addBindValue(entry.id);
    q.addBindValue(entry.project);
    q.addBindValue(reason);
    q.addBindValue(QDateTime::currentDateTimeUtc().toString(Qt::ISODate));
    if (!q.exec()) return failureOf(q.lastError());
    return {};
}

Result<std::vector<EntrySetAside>> Outbox::entriesSetAside() {
    QSqlQuery q(db());
    if (!hasTable(q, "entries_set_aside")) return std::vector<EntrySetAside>{};
    q.setForwardOnly(true);
    if (!q.exec("SELECT entry, project, reason, set_aside_at FROM entries_set_aside ORDER BY "
                "entry"))
        return failureOf(q.lastError());
    std::vector<EntrySetAside> entries;
    while (q.next()) {
        entries.push_back({q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                           q.value(3).toString()});
    }
    return entries;
}

Result<void> Outbox::takeBack(long long id) {
    QSqlDatabase d = db();
    QSqlQuery q(d);
    if (const auto made = outboxQuery(q); !made) return made;
    if (const auto began = beginWriting(d); !began) return began;
    if (!removeEntry(q, id)) return undoneBy(d, q.lastError());
    return commit(d);
}

std::optional<QByteArray> Outbox::keptDigest(const QString& project, const QString& history) {
    QSqlQuery q(db());
    if (!outboxQuery(q) ||
        !q.prepare(QString("SELECT digest FROM outbox WHERE project = ? AND history = ? AND %1 "
                           "ORDER BY id DESC LIMIT 1")
                       .arg(kWaitingEntries))) {
        return std::nullopt;
    }
    q.addBindValue(project);
    q.addBindValue(history);
    if (!q.exec()) return std::nullopt;
    if (q.next()) return q.value(0).toString().toLatin1();
    return recordedDigest(project, history);
}

std::optional<QByteArray> Outbox::recordedDigest(const QString& project, const QString& history) {
    QSqlQuery q(db());
    if (!q.exec(kRecordedProjects) ||
        !q.prepare("SELECT digest FROM recorded_projects WHERE project = ? AND history = ?")) {
        return std::nullopt;
    }
    q.addBindValue(project);
    q.addBindValue(history);
    if (!q.exec() || !q.next()) return std::nullopt;
    return q.value(0).toString().toLatin1();
}

Result<void> Outbox::rememberDigest(const QString& project, const QString& history,
                                    const QByteArray& digest) {
    QSqlQuery q(db());
    if (!q.exec(kRecordedProjects) ||
        !q.prepare("INSERT INTO recorded_projects (project, history, digest) VALUES (?, ?, ?) "
                   "ON CONFLICT (project, history) DO UPDATE SET digest = excluded.digest"))
        return failureOf(q.lastError());
    q.addBindValue(project);
    q.addBindValue(history);
    q.addBindValue(QString::fromLatin1(digest));
    if (!q.exec()) return failureOf(q.lastError());
    return {};
}

}  // namespace history
