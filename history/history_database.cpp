#include "history/history_database.h"

#include "history/failure.h"
#include "history/filter_sql.h"
#include "history/history_aggregates.h"
#include "history/history_columns.h"
#include "history/history_migrations.h"
#include "history/postgres_rows.h"
#include "history/sql_outcome.h"
#include "history/sqlite_rows.h"

#include <QAtomicInt>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QSqlDriver>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>
#include <algorithm>
#include <atomic>
#include <charconv>
#include <cmath>
#include <iterator>
#include <type_traits>
#include <variant>

namespace history {

// How much of an SQLite history a connection reads through a mapping of its file.
constexpr long long kMappedBytes = 1073741824;
namespace {

constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

QString nextConnectionName() {
    static QAtomicInt counter;
    return QString("vexa-history-%1").arg(counter.fetchAndAddRelaxed(1));
}

std::atomic<long long> openedConnections{0};

}  // namespace

void bindRow(QSqlQuery& query, const HistoryRow& r) {
    for (const Column& column : kColumns) {
        std::visit(
            [&](auto member) {
                const auto& value = r.*member;
                if constexpr (std::is_same_v<std::decay_t<decltype(value)>,
                                             std::optional<double>>) {
                    query.addBindValue(value ? QVariant(*value)
                                             : QVariant(QMetaType(QMetaType::Double)));
                } else {
                    query.addBindValue(value);
                }
            },
            column.member);
    }
}

HistoryRow rowFrom(const QSqlQuery& q, int first) {
    HistoryRow r;
    for (int c = 0; c < kColumnCount; ++c) {
        const QVariant value = q.value(first + c);
        std::visit(
            [&](auto member) {
                auto& field = r.*member;
                using Value = std::decay_t<decltype(field)>;
                if constexpr (std::is_same_v<Value, QString>) {
                    field = value.toString();
                } else if constexpr (std::is_same_v<Value, double>) {
                    field = value.toDouble();
                } else if (!value.isNull()) {
                    field = value.toDouble();
                }
            },
            kColumns[c].member);
    }
    return r;
}

// The first line of the database's message: enough to say what went wrong in one line.
QString why(const QSqlError& error) {
    const QString text = error.text().trimmed().section('\n', 0, 0).trimmed();
    return text.isEmpty() ? QString("unknown database error") : text;
}

Failure undoneBy(QSqlDatabase& d, const QSqlError& error) {
    const Failure failure = failureOf(error);
    d.rollback();
    return failure;
}

Result<void> commit(QSqlDatabase& d) {
    if (d.commit()) return {};
    return failureOf(d.lastError());
}

Failure failureOf(const QSqlError& error) {
    return {kindOf(error), why(error)};
}

FailureKind kindOf(const QSqlError& error) {
    return kindOfCode(error.nativeErrorCode());
}

FailureKind kindOfCode(const QString& code) {
    if (code.size() == 5) {
        // PostgreSQL: lock and statement timeouts, serialization failures and deadlocks wait on
        // others; a data exception (22), a constraint (23) or a row too big for its index
        // (54000) is the row's own. Read-only transactions (25006), a full disk (53100), a lost
        // connection (08) are not.
        if (code == "55P03" || code == "57014" || code == "40001" || code == "40P01")
            return FailureKind::Busy;
        if (code.startsWith("22") || code.startsWith("23") || code == "54000")
            return FailureKind::Rejected;
        return FailureKind::Failed;
    }
    bool number = false;
    const int primary = code.toInt(&number) & 0xff;  // extended codes keep the primary below
    if (!number) return FailureKind::Failed;
    switch (primary) {
        case 5:  // SQLITE_BUSY
        case 6:  // SQLITE_LOCKED
            return FailureKind::Busy;
        case 18:  // SQLITE_TOOBIG
        case 19:  // SQLITE_CONSTRAINT
        case 20:  // SQLITE_MISMATCH
        case 25:  // SQLITE_RANGE
            return FailureKind::Rejected;
        default:  // read-only (8), I/O (10), full (13), cannot open (14), ...
            return FailureKind::Failed;
    }
}

// A statement of a transaction failed: it is undone, and why is said.
bool undone(QSqlDatabase& d, const QSqlError& error, QString& problem) {
    problem = why(error);
    d.rollback();
    return false;
}

// The transaction made lasting, or why not.
bool committed(QSqlDatabase& d, QString& problem) {
    if (d.commit()) return true;
    problem = why(d.lastError());
    return false;
}

namespace {

// A new SQLite file (the history, the queue, the standards' copy) is made readable and writable
// by its owner alone, whatever the umask: it holds who measured what, and the queue's entries.
// SQLite gives its journal files the same permissions. A file there already is left as it is
// (an administrator may share a lab's file on purpose).
void createOwnerOnly(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return;
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                  QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        file.close();
}

}  // namespace

namespace {

// libpq's words for a server certificate it could not check, or a root certificate it lacks.
bool certificateProblem(const QString& problem) {
    return problem.contains("root certificate") || problem.contains("certificate verify") ||
           problem.contains("server certificate") || problem.contains("does not support SSL");
}

}  // namespace

Result<HistoryDatabase> HistoryDatabase::open(const Location& location, const Login* login) {
    if (location.kind == Location::Kind::Off)
        return Failure{FailureKind::Unreachable, "the history is off"};
    QString problem;
    const QString name = nextConnectionName();
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(
            location.kind == Location::Kind::Sqlite ? "QSQLITE" : "QPSQL", name);
        if (!db.isValid()) {
            problem = "no database driver for " + location.describe();
        } else if (location.kind == Location::Kind::Sqlite) {
            createOwnerOnly(location.sqlitePath);
            db.setDatabaseName(location.sqlitePath);
            // Another process writing at the same moment: a short wait, never seconds.
            db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=1000");
        } else {
            db.setHostName(location.host);
            db.setPort(location.port);
            db.setUserName(login ? login->user : location.user);
            if (login) db.setPassword(login->password);
            db.setDatabaseName(location.database);
            // A server that does not answer is given 3 s unless the address says otherwise;
            // the address's own options (sslmode and the like) come after and win.
            db.setConnectOptions("connect_timeout='3' " + location.options);
        }
        if (db.isValid() && !db.open()) {
            problem = why(db.lastError());
            if (location.kind == Location::Kind::Postgres && certificateProblem(problem)) {
                problem +=
                    "; give the lab's CA certificate in the address "
                    "(?sslrootcert=/path/lab-ca.crt) or as ~/.postgresql/root.crt";
            }
        }
        // The password served its one connection; Qt would keep it for reconnecting.
        if (login) db.setPassword(QString());
        if (!db.isValid() || !db.isOpen()) {
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase(name);
            return Failure{FailureKind::Unreachable, problem};
        }
    }
    HistoryDatabase database(name);
    ++openedConnections;
    database.queue_ = location.queue;
    QSqlQuery settings(database.db());
    if (location.kind == Location::Kind::Postgres) {
        // The server's notices ("already exists, skipping") are no news for the operator.
        settings.exec("SET client_min_messages TO WARNING");
        // Never stuck behind another workstation: a lock held elsewhere is given 2 s and any
        // statement a minute; either timing out counts as a history not reached (queued).
        settings.exec("SET lock_timeout = '2s'");
        settings.exec("SET statement_timeout = '60s'");
    } else {
        // LIKE as PostgreSQL has it (case-sensitive), which also lets a name's prefix use the
        // index.
        settings.exec("PRAGMA case_sensitive_like = ON");
        // A large save touches index pages all over the file; with SQLite's 2 MB cache they
        // spill and are written several times a transaction. 64 MB holds a 100,000-sample
        // save's pages.
        settings.exec("PRAGMA cache_size = -65536");
        // Pages read through a mapping of the file instead of a copy each: a fresh connection
        // reads 100,000 rows in about half the time (the history window, process control).
        // Writes still go through the file, so a failed write is an error returned, as before.
        settings.exec(QString("PRAGMA mmap_size = %1").arg(kMappedBytes));
    }
    if (!database.upgradeSchema(problem)) return Failure{FailureKind::Failed, problem};
    return database;
}

long long HistoryDatabase::opened() {
    return openedConnections;
}

HistoryDatabase::HistoryDatabase(HistoryDatabase&& other) noexcept
    : connection_(std::move(other.connection_)), queue_(other.queue_), send_(other.send_) {
    other.connection_.clear();
}

HistoryDatabase::~HistoryDatabase() {
    if (connection_.isEmpty()) return;
    {
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(connection_);
}

QSqlDatabase HistoryDatabase::db() const {
    return QSqlDatabase::database(connection_, false);
}

int HistoryDatabase::schemaVersion() {
    QSqlQuery q(db());
    if (!q.exec("SELECT MAX(version) FROM schema_version") || !q.next()) return 0;
    return q.value(0).toInt();
}

namespace {
// The key of the lock that makes one program at a time change a server's schema.
constexpr long long kSchemaLock = 0x76657861;  // "vexa"
}  // namespace

// A new database is made at the newest version at once; an older one is brought up by the
// migrations after its version, each in a transaction of its own and stamped with its version as
// it commits, so two programs opening a database at once cannot half-make it, and a step that
// fails leaves the database at the version before it.
bool HistoryDatabase::upgradeSchema(QString& problem) {
    QSqlDatabase d = db();
    // A database whose schema is up to date is only read: no statement that takes a lock on
    // its tables, and nothing a user who may only read is refused.
    if (schemaVersion() >= kSchemaVersion) return true;
    QSqlQuery q(d);
    // Two programs making a schema at once collide on PostgreSQL's catalogue (CREATE ... IF NOT
    // EXISTS is not safe against another doing the same): the second waits for the first, held
    // by a lock of this session that ends with it whatever happens.
    const bool onServer = d.driverName() == "QPSQL";
    if (onServer && !q.exec(QString("SELECT pg_advisory_lock(%1)").arg(kSchemaLock))) {
        problem = why(q.lastError());
        return false;
    }
    struct Unlock {
        QSqlDatabase db;
        bool held;
        ~Unlock() {
            if (held) QSqlQuery(db).exec(QString("SELECT pg_advisory_unlock(%1)").arg(kSchemaLock));
        }
    } unlock{d, onServer};
    if (!q.exec("CREATE TABLE IF NOT EXISTS schema_version (version INTEGER NOT NULL)")) {
        problem = why(q.lastError());
        return false;
    }
    const int version = schemaVersion();
    if (version >= kSchemaVersion) return true;
    // A measurements table this program did not stamp is checked before it is taken on: rows
    // recorded into a table without the unique key would be there twice.
    if (version == 0 && d.tables().contains("measurements") && !trustedTable(problem)) return false;
    const bool postgres = d.driverName() == "QPSQL";
    if (version == 0) return migrated(kSchemaVersion, newestSchema(postgres), nullptr, problem);
    for (const Migration& migration : migrations()) {
        if (migration.version <= version) continue;
        if (!migrated(migration.version, migration.statements(postgres), migration.after, problem))
            return false;
    }
    return true;
}

bool HistoryDatabase::migrated(int version, const QStringList& statements,
                               bool (*after)(QSqlDatabase&, QString&), QString& problem) {
    QSqlDatabase d = db();
    if (!d.transaction()) {
        problem = why(d.lastError());
        return false;
    }
    QSqlQuery q(d);
    // Another program may have taken the step since this one looked.
    if (schemaVersion() >= version) return committed(d, problem);
    for (const QString& statement : statements) {
        if (!q.exec(statement)) return undone(d, q.lastError(), problem);
    }
    if (after && !after(d, problem)) {
        d.rollback();
        return false;
    }
    if (!q.exec(QString("INSERT INTO schema_version (version) VALUES (%1)").arg(version)))
        return undone(d, q.lastError(), problem);
    return committed(d, problem);
}

bool HistoryDatabase::trustedTable(QString& problem) {
    QSqlDatabase d = db();
    QStringList found;
    const QSqlRecord record = d.record("measurements");
    for (int i = 0; i < record.count(); ++i)
        found << record.fieldName(i).toLower();
    QStringList expected = {"id"};
    for (const Column& column : kColumns)
        expected << column.name;
    found.sort();
    expected.sort();
    if (found != expected) {
        problem =
            "the table measurements was not made by this program (its columns differ); "
            "it is left as it is";
        return false;
    }
    // The unique key, tried: the same row twice inside a transaction that is then undone.
    if (!d.transaction()) {
        problem = why(d.lastError());
        return false;
    }
    HistoryRow probe;
    probe.project = probe.projectName = probe.sample = "vexa-schema-probe";
    probe.measured = "0000-00-00";
    QSqlQuery q(d);
    int inserted = 0;
    const QStringList placeholders(kColumnCount + 1, QStringLiteral("?"));
    if (q.prepare(QString("INSERT INTO measurements (id, %1) VALUES (%2) ON CONFLICT DO NOTHING")
                      .arg(columnNames(), placeholders.join(',')))) {
        for (int i = 0; i < 2; ++i) {
            q.addBindValue(-1 - i);  // two numbers: only the unique key can refuse the second
            bindRow(q, probe);
            if (q.exec()) inserted += std::max(0, q.numRowsAffected());
        }
    }
    d.rollback();
    if (inserted != 1) {
        problem =
            "the table measurements was not made by this program (it has no unique key "
            "over project, sample, date and X, Y, Z); it is left as it is";
        return false;
    }
    return true;
}

Result<void> HistoryDatabase::beginRows() {
    QSqlDatabase d = db();
    if (!d.transaction()) return failureOf(d.lastError());
    inRows_ = true;
    return {};
}

Result<void> HistoryDatabase::finishRows(bool keep) {
    QSqlDatabase d = db();
    inRows_ = false;
    if (!keep) {
        if (d.rollback()) return {};
        return failureOf(d.lastError());
    }
    if (d.commit()) return {};
    const Failure failure = failureOf(d.lastError());
    d.rollback();
    return failure;
}

Result<int> HistoryDatabase::add(const std::vector<HistoryRow>& rows) {
    QSqlDatabase d = db();
    QString problem;
    FailureKind kind = FailureKind::Failed;
    const auto failure = [&] { return Failure{kind, problem}; };
    // Within beginRows' transaction an add is a savepoint of it.
    QSqlQuery savepoint(d);
    const bool began = inRows_ ? savepoint.exec("SAVEPOINT vexa_add") : d.transaction();
    if (!began) {
        return failureOf(inRows_ ? savepoint.lastError() : d.lastError());
    }
    const auto undo = [&] {
        if (!inRows_) {
            d.rollback();
        } else {
            savepoint.exec("ROLLBACK TO vexa_add");
            savepoint.exec("RELEASE vexa_add");
        }
    };
    // Any failure undoes the whole transaction: none of the rows is added.
    const auto failed = [&](const QSqlError& error) {
        const Failure failure = failureOf(error);
        undo();
        return failure;
    };
    // A queue keeps rows to send; a history keeps the lab's record of them.
    const std::optional<int> added = queue_ ? addRowsToSqlite(d, rows, problem, kind)
                                            : addWithEvents(d, rows, send_, problem, kind);
    if (!added) {
        undo();
        return failure();
    }
    if (inRows_) {
        if (!savepoint.exec("RELEASE vexa_add")) return failed(savepoint.lastError());
    } else if (!d.commit()) {
        return failed(d.lastError());
    }
    return *added;
}

Result<std::vector<SeriesRow>> HistoryDatabase::findSeries(const Filter& filter) {
    QString problem;
    QStringList values;
    const QString where = whereOf(filter, values);
    const QString sql = QString("SELECT %1 FROM measurements").arg(kSeriesColumns) + where;
    std::optional<std::vector<SeriesRow>> rows;
    if (db().driverName() == "QSQLITE") {
        // Counted first: a vector grown row by row moves and maps several times the rows' room,
        // which costs more than the count's pass (without it the rows are read all the same).
        std::size_t expected = 0;
        QSqlQuery count(db());
        QString unused;
        if (executed(count, "SELECT count(*) FROM measurements" + where, values, unused) &&
            count.next())
            expected = static_cast<std::size_t>(std::max(0LL, count.value(0).toLongLong()));
        rows = readSeriesFromSqlite(db(), sql, values, expected, problem);
    } else {
        rows = readSeriesFromPostgres(db(), sql, values, problem);
    }
    if (!rows) return Failure{FailureKind::Failed, problem};
    // By date, then when recorded, then name, as find() orders them. A history is written in
    // about that order, so the rows mostly come sorted already: checked first, in one pass.
    const auto before = [](const SeriesRow& a, const SeriesRow& b) {
        if (const int c = QString::compare(a.measured, b.measured); c != 0) return c < 0;
        if (const int c = QString::compare(a.recorded, b.recorded); c != 0) return c < 0;
        return QString::compare(a.sample, b.sample) < 0;
    };
    if (!std::is_sorted(rows->begin(), rows->end(), before))
        std::stable_sort(rows->begin(), rows->end(), before);
    return std::move(*rows);
}

Result<std::vector<HistoryRow>> HistoryDatabase::find(const Filter& filter) {
    QString problem;
    QStringList values;
    QString sql =
        QString("SELECT %1 FROM measurements").arg(columnNames()) + whereOf(filter, values);
    // A pattern inside names matches anywhere: reading the whole table and sorting what matched
    // beats walking the date index row by row (SQLite's choice for the ORDER BY), ten to one
    // over a million rows. Otherwise the index gives the order, and a first page stops early.
    const bool inside = filter.namePattern.startsWith('%') || filter.namePattern.startsWith('_');
    sql += inside ? " ORDER BY measured || '', recorded, sample"
                  : " ORDER BY measured, recorded, sample";
    if (filter.limit > 0) sql += QString(" LIMIT %1").arg(filter.limit);
    if (filter.limit > 0 && filter.offset > 0) sql += QString(" OFFSET %1").arg(filter.offset);
    QSqlQuery q(db());
    if (!executed(q, sql, values, problem)) return Failure{FailureKind::Failed, problem};
    std::vector<HistoryRow> rows;
    while (q.next())
        rows.push_back(rowFrom(q));
    return rows;
}

namespace {

// An aggregate reads each page once: SQLite reads it through a copy, not the file's mapping,
// so the pages of a large history are not all mapped into the program (its memory then stays
// the same whatever the history's size). The mapping is the connection's again after.
class PagesCopied {
  public:
    explicit PagesCopied(const QSqlDatabase& db) : db_(db), sqlite_(db.driverName() == "QSQLITE") {
        if (sqlite_) QSqlQuery(db_).exec("PRAGMA mmap_size = 0");
    }
    ~PagesCopied() {
        if (sqlite_) QSqlQuery(db_).exec(QString("PRAGMA mmap_size = %1").arg(kMappedBytes));
    }
    PagesCopied(const PagesCopied&) = delete;
    PagesCopied& operator=(const PagesCopied&) = delete;

  private:
    QSqlDatabase db_;
    bool sqlite_;
};

}  // namespace

Result<HistoryStatistics> HistoryDatabase::statistics(const Filter& filter) {
    QString problem;
    const PagesCopied copied(db());
    auto found = aggregateStatistics(db(), filter, problem);
    if (!found) return Failure{FailureKind::Failed, problem};
    return *found;
}

Result<color::VerdictCounts> HistoryDatabase::verdictCounts(const Filter& filter) {
    QString problem;
    const PagesCopied copied(db());
    auto found = aggregateVerdicts(db(), filter, problem);
    if (!found) return Failure{FailureKind::Failed, problem};
    return *found;
}

Result<long long> HistoryDatabase::count() {
    QSqlQuery q(db());
    if (!q.exec("SELECT COUNT(*) FROM measurements") || !q.next()) return failureOf(q.lastError());
    return q.value(0).toLongLong();
}

Result<void> HistoryDatabase::finishProject() {
    ProjectSend* const send = send_;
    send_ = nullptr;
    if (!send || queue_) return {};
    QSqlDatabase d = db();
    QString problem;
    FailureKind kind = FailureKind::Failed;
    if (finishProjectSend(d, *send, problem, kind)) return {};
    return Failure{kind, problem};
}

Result<void> HistoryDatabase::appendOwnEvents(std::vector<Event> events) {
    QSqlDatabase d = db();
    if (!d.transaction()) return failureOf(d.lastError());
    QString problem;
    FailureKind kind = FailureKind::Failed;
    const auto failed = [&] {
        d.rollback();
        return Failure{kind, problem};
    };
    auto chain = holdChain(d, problem, kind);
    if (!chain) return failed();
    for (Event& e : events)
        chain->link(e);
    if (!appendEvents(d, events, problem, kind)) return failed();
    if (d.commit()) return {};
    return failureOf(d.lastError());
}

Result<std::vector<std::optional<std::pair<long long, QString>>>> HistoryDatabase::judgementsOf(
    const std::vector<HistoryRow>& rows) {
    QSqlQuery q(db());
    if (!q.prepare("SELECT id, judgement FROM measurements WHERE sample = ? AND measured = ? AND "
                   "x = ? AND y = ? AND z = ?"))
        return failureOf(q.lastError());
    std::vector<std::optional<std::pair<long long, QString>>> found;
    for (const HistoryRow& r : rows) {
        for (const QVariant& v : {QVariant(r.sample), QVariant(r.measured), QVariant(r.X),
                                  QVariant(r.Y), QVariant(r.Z)})
            q.addBindValue(v);
        if (!q.exec()) return failureOf(q.lastError());
        if (q.next())
            found.emplace_back(std::pair{q.value(0).toLongLong(), q.value(1).toString()});
        else
            found.emplace_back();
    }
    return found;
}

Result<std::optional<QString>> HistoryDatabase::serverLogin() {
    if (db().driverName() != "QPSQL") return std::optional<QString>();
    QSqlQuery q(db());
    if (!q.exec("SELECT current_user") || !q.next()) return failureOf(q.lastError());
    return std::optional<QString>(q.value(0).toString());
}

Result<Verification> HistoryDatabase::verify() {
    QString problem;
    if (auto found = verifyChain(db(), problem)) return std::move(*found);
    return Failure{FailureKind::Failed, problem};
}

Result<std::vector<Event>> HistoryDatabase::events(const EventFilter& filter) {
    QString problem;
    if (auto found = findEvents(db(), filter, problem)) return std::move(*found);
    return Failure{FailureKind::Failed, problem};
}

bool HistoryDatabase::answers() {
    QSqlQuery q(db());
    return q.exec("SELECT 1") && q.next();
}

Result<void> HistoryDatabase::removeAll() {
    QSqlQuery q(db());
    if (!q.exec("DELETE FROM measurements") || !q.exec("DELETE FROM measurement_projects"))
        return failureOf(q.lastError());
    return {};
}

}  // namespace history
