// Timings of the measurement history: recording 100,000 samples in one go (SQLite, and
// PostgreSQL when VEXA_BENCH_POSTGRES names a database URL), a query by a name's prefix and by a
// pattern inside names over 1,000,000 rows in SQLite, draining a queue of 100,000 rows (alone,
// and while another program queues 20,000 more), and upgrading a first-schema history of
// 200,000 rows (100,000 samples, each in two projects).
//   build/.../bench/history_bench
//   VEXA_BENCH_POSTGRES=postgresql://vexa@127.0.0.1:5432/vexa_test build/.../bench/history_bench
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <cstdio>

#include "bench/history_csv.h"
#include "bench/peer_program.h"
#include "bench/timing.h"
#include "history/history_database.h"
#include "history/history_row.h"
#include "history/location.h"
#include "history/recorder.h"

namespace {

// `count` measurements named from P(first) on.
std::vector<history::HistoryRow> rowsOf(int count, const QString& project, int first = 0) {
    // The samples start zeroed, so fields not set below stay 0.
    std::vector<store::Sample> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        store::Sample& s = table[static_cast<std::size_t>(i)];
        // With first at 400,000, entry 213 becomes P0400213. Seven digits keep the names equally
        // long, which the patterns queried in main count on.
        std::snprintf(s.name, sizeof s.name, "P%07d", first + i);
        // The three cycles run independently: entry 100 gets 2022, month 5, day 17. Days stop at
        // 28, so each date exists in each month.
        s.year = 2020 + i % 7, s.month = 1 + i % 12, s.day = 1 + i % 28;
        // X grows with the position in the batch, not with the name, so entries of two batches at
        // the same position differ in name only.
        s.X = 78.5 + 0.0001 * i, s.Y = 83.2, s.Z = 88.9;
        // The difference cycles through 0, 0.1, 0.2, 0.3 and 0.4, which lies on both sides of the
        // two limits set below, 0.15 and 0.3. The rows are thus not all judged alike.
        s.Lstar = 93.1, s.dEstar = (i % 5) * 0.1;
    }
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3;
    return history::rowsOf(project, table, {}, ctrl);
}

using bench::milliseconds;
using bench::peerMilliseconds;

// The rows as the peers read them: CSV of the measurements' columns and of the project links.
struct CsvFiles {
    // Full paths of the two files; both are empty when either file could not be opened.
    QString measurements, links;
};
CsvFiles writeCsv(const std::vector<history::HistoryRow>& rows, const QString& folder) {
    QFile measurements(QDir(folder).filePath("measurements.csv"));
    QFile links(QDir(folder).filePath("links.csv"));
    if (!measurements.open(QIODevice::WriteOnly) || !links.open(QIODevice::WriteOnly)) return {};
    long long id = 0;
    for (const history::HistoryRow& row : rows) {
        // The measurement's number first, as the history's table has it.
        measurements.write(bench::measurementLine(++id, row));
        links.write(bench::projectLinkLine(row));
    }
    return {measurements.fileName(), links.fileName()};
}

// The peer of recording into SQLite: the sqlite3 shell's .import of the same rows, as CSV, into
// a history of the same schema (its unique keys and indexes), both tables as a save fills them.
void shellImport(const std::vector<history::HistoryRow>& rows, const QString& folder) {
    history::Location location;
    location.sqlitePath = QDir(folder).filePath("shell.sqlite");
    QString problem;
    if (!history::HistoryDatabase::open(location)) return;
    const CsvFiles csv = writeCsv(rows, folder);
    const double ms = peerMilliseconds("sqlite3", {location.sqlitePath},
                                       ".mode csv\n.import " + csv.measurements.toUtf8() +
                                           " measurements\n.import " + csv.links.toUtf8() +
                                           " measurement_projects\n");
    if (ms >= 0) std::printf("  peer: sqlite3 shell .import (CSV)  %8.0f ms\n", ms);
}

// The peer of recording into PostgreSQL: psql's \copy of the same rows into tables made like
// the history's (their unique keys and indexes).
void psqlCopy(const std::vector<history::HistoryRow>& rows, const QString& url,
              const QString& folder) {
    const CsvFiles csv = writeCsv(rows, folder);
    // Tables left by an interrupted run are dropped first. INCLUDING ALL copies constraints and
    // indexes, so the peer has the same index upkeep to do as the history. ON_ERROR_STOP turns a
    // failed statement into a failing exit code, which arrives here as a negative time.
    if (peerMilliseconds("psql", {url, "-q", "-v", "ON_ERROR_STOP=1", "-c",
                                  "DROP TABLE IF EXISTS peer_measurements, peer_projects; CREATE "
                                  "TABLE peer_measurements (LIKE measurements INCLUDING ALL); "
                                  "CREATE TABLE peer_projects (LIKE measurement_projects "
                                  "INCLUDING ALL)"}) < 0) {
        return;
    }
    // Each \copy has its own -c, since psql does not accept a backslash command mixed with others
    // in one -c string. Both run in one psql session, so the time covers one connection.
    const double ms =
        peerMilliseconds("psql", {url, "-q", "-v", "ON_ERROR_STOP=1", "-c",
                                  "\\copy peer_measurements FROM '" + csv.measurements + "' CSV",
                                  "-c", "\\copy peer_projects FROM '" + csv.links + "' CSV"});
    if (ms >= 0) std::printf("  peer: psql \\copy (CSV)             %8.0f ms\n", ms);
    // Cleaning up is not part of the figure, and its result is not looked at.
    peerMilliseconds("psql", {url, "-q", "-c", "DROP TABLE peer_measurements, peer_projects"});
}

void importInto(const history::Location& location, const char* what) {
    QString problem;
    auto db = history::HistoryDatabase::open(location);
    if (!db) {
        std::printf("%s: %s\n", what, qPrintable(problem));
        return;
    }
    (void)db->removeAll();
    // Emptied as the peer's tables are new: no dead rows of earlier runs in the way.
    if (location.kind == history::Location::Kind::Postgres) {
        peerMilliseconds("psql", {qEnvironmentVariable("VEXA_BENCH_POSTGRES"), "-q", "-c",
                                  "VACUUM FULL measurements, measurement_projects"});
    }
    const auto rows = rowsOf(100000, "/lab/bench.col");
    int added = 0;
    const double ms = milliseconds([&] { added = db->add(rows).value_or(-1); });
    std::printf("record 100,000 samples into %-10s %8.0f ms (%d added; bar %s)\n", what, ms, added,
                location.kind == history::Location::Kind::Sqlite ? "2,000" : "5,000");
    const double again = milliseconds([&] { added = db->add(rows).value_or(-1); });
    std::printf("the same again (all already there)  %8.0f ms (%d added)\n", again, added);
    if (location.kind == history::Location::Kind::Sqlite)
        shellImport(rows, QFileInfo(location.sqlitePath).absolutePath());
    else
        psqlCopy(rows, qEnvironmentVariable("VEXA_BENCH_POSTGRES"), QDir::tempPath());
}

// 100,000 rows queued while the history was away, then sent at once.
void drainQueue(const QString& folder) {
    const QString queueFolder = QDir(folder).filePath("queue");
    QDir().mkpath(queueFolder);
    // Port 1 of this machine is not where a database answers, so the connection fails and record()
    // puts the rows in the queue of the folder.
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    const auto rows = rowsOf(100000, "/lab/queued.col");
    history::RecordResult queued;
    const double queueMs = milliseconds([&] { queued = history::record(rows, queueFolder); });
    // Now the history can be reached again. The name is relative and stands for a file inside the
    // queue folder, which is where the concurrent test below opens its own.
    qputenv("VEXA_HISTORY", "sqlite://drained.sqlite");
    history::RecordResult sent;
    const double drainMs = milliseconds([&] { sent = history::sync(queueFolder); });
    // The setting belongs to the whole process and is inherited by programs it starts, so it is
    // removed once the part that needs it is over.
    qunsetenv("VEXA_HISTORY");
    std::printf("queue 100,000 rows (history away)    %8.0f ms (%d waiting)\n", queueMs,
                queued.waiting);
    std::printf("drain the queue into SQLite          %8.0f ms (%d sent, %d waiting after)\n",
                drainMs, sent.added, sent.waiting);
}

// The second program of the drain under concurrency: queues `kMeanwhileBatches` saves of 1,000
// rows each into `folder`'s queue, the history being away for it.
constexpr int kMeanwhileBatches = 20;
// The argument that tells a second start of this same executable to play the other program; main
// compares against it.
constexpr const char* kQueueMeanwhile = "--queue-meanwhile";

// Reports through the exit code: 1 as soon as a batch is not queued, which the parent prints as
// FAILED.
int queueMeanwhile(const QString& folder) {
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    for (int batch = 0; batch < kMeanwhileBatches; ++batch) {
        // Batch 0 starts at P2000000 and batch 19 ends at P2019999. The names do not overlap each
        // other or the parent's P0000000 to P0099999, so a correct run ends with exactly 120,000
        // measurements.
        const auto rows =
            rowsOf(1000, QString("/lab/meanwhile%1.col").arg(batch), 2000000 + batch * 1000);
        if (history::record(rows, folder).outcome != history::Outcome::Queued) return 1;
    }
    return 0;
}

// 100,000 rows queued, then drained while another program queues 20,000 more into the same
// queue: nothing it queues may be lost or sent twice.
void drainQueueUnderConcurrency(const QString& folder) {
    const QString queueFolder = QDir(folder).filePath("busy-queue");
    QDir().mkpath(queueFolder);
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    history::record(rowsOf(100000, "/lab/queued.col"), queueFolder);
    qputenv("VEXA_HISTORY", "sqlite://drained.sqlite");
    QProcess other;
    other.start(QCoreApplication::applicationFilePath(), {kQueueMeanwhile, queueFolder});
    other.waitForStarted();
    history::RecordResult first;
    const double drainMs = milliseconds([&] { first = history::sync(queueFolder); });
    other.waitForFinished(-1);
    history::RecordResult second;
    const double restMs = milliseconds([&] { second = history::sync(queueFolder); });
    QString problem;
    history::Location drained;
    drained.sqlitePath = QDir(queueFolder).filePath("drained.sqlite");
    auto db = history::HistoryDatabase::open(drained);
    const long long total = db ? db->count().value_or(-1) : -1;
    qunsetenv("VEXA_HISTORY");
    std::printf(
        "drain 100,000 while 20,000 are queued %7.0f ms (%d sent, %d waiting after; the other"
        " program %s)\n",
        drainMs, first.added, first.waiting, other.exitCode() == 0 ? "queued all" : "FAILED");
    std::printf(
        "  then the rest                      %8.0f ms (%d sent); in the history %lld of "
        "120,000\n",
        restMs, second.added, total);
}

// A history of the first schema (one row per project and sample) upgraded on opening.
void upgradeFirstSchema(const QString& folder) {
    history::Location old;
    old.sqlitePath = QDir(folder).filePath("first-schema.sqlite");
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "first");
        db.setDatabaseName(old.sqlitePath);
        db.open();
        QSqlQuery q(db);
        q.exec("CREATE TABLE schema_version (version INTEGER NOT NULL)");
        q.exec("INSERT INTO schema_version VALUES (1)");
        q.exec(
            "CREATE TABLE measurements (project TEXT NOT NULL, project_name TEXT NOT NULL, "
            "sample TEXT NOT NULL, measured TEXT NOT NULL, x DOUBLE PRECISION NOT NULL, y "
            "DOUBLE PRECISION NOT NULL, z DOUBLE PRECISION NOT NULL, lstar DOUBLE PRECISION, "
            "astar DOUBLE PRECISION, bstar DOUBLE PRECISION, dlstar DOUBLE PRECISION, dastar "
            "DOUBLE PRECISION, dbstar DOUBLE PRECISION, destar DOUBLE PRECISION, formula TEXT, "
            "formula_de DOUBLE PRECISION, std_l DOUBLE PRECISION, std_a DOUBLE PRECISION, "
            "std_b DOUBLE PRECISION, de_pass DOUBLE PRECISION, de_cast DOUBLE PRECISION, "
            "dl_tol DOUBLE PRECISION, da_tol DOUBLE PRECISION, db_tol DOUBLE PRECISION, "
            "verdict TEXT, workstation TEXT, recorded TEXT, capture TEXT, UNIQUE (project, "
            "sample, measured, x, y, z))");
        db.transaction();
        q.prepare(
            "INSERT INTO measurements (project, project_name, sample, measured, x, y, z, "
            "verdict, recorded) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
        for (const char* project : {"/lab/lot.col", "/lab/lot-copy.col"}) {
            for (const history::HistoryRow& r : rowsOf(100000, project)) {
                for (const QVariant& v :
                     {QVariant(r.project), QVariant(r.projectName), QVariant(r.sample),
                      QVariant(r.measured), QVariant(r.X), QVariant(r.Y), QVariant(r.Z),
                      QVariant(r.verdict), QVariant(r.recorded)})
                    q.addBindValue(v);
                q.exec();
            }
        }
        db.commit();
        db.close();
    }
    QSqlDatabase::removeDatabase("first");
    QString problem;
    long long rows = -1;
    const double ms = milliseconds([&] {
        auto db = history::HistoryDatabase::open(old);
        rows = db ? db->count().value_or(-1) : -1;
    });
    std::printf("upgrade 200,000 first-schema rows    %8.0f ms (%lld measurements after) %s\n", ms,
                rows, qPrintable(problem));
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc == 3 && QString(argv[1]) == kQueueMeanwhile) return queueMeanwhile(argv[2]);
    QTemporaryDir dir;
    history::Location sqlite;
    sqlite.sqlitePath = QDir(dir.path()).filePath("bench.sqlite");
    importInto(sqlite, "SQLite");
    if (const QString url = qEnvironmentVariable("VEXA_BENCH_POSTGRES"); !url.isEmpty()) {
        if (const auto location = history::parseLocation(url)) {
            importInto(*location, "PostgreSQL");
        }
    }

    // 1,000,000 rows: ten projects of 100,000.
    QString problem;
    auto db = history::HistoryDatabase::open(sqlite);
    const double fill = milliseconds([&] {
        for (int p = 1; p < 10; ++p)
            (void)db->add(rowsOf(100000, QString("/lab/bench%1.col").arg(p), p * 100000));
    });
    std::printf("rows in the history                  %8lld (filled in %.0f ms)\n",
                db->count().value_or(-1), fill);
    const struct {
        const char* pattern;
        const char* what;
    } queries[] = {{"P004213%", "name prefix P004213%"},
                   {"P00999__", "name P00999__"},
                   {"%4213%", "name containing 4213"}};
    for (const auto& q : queries) {
        history::Filter filter;
        filter.namePattern = q.pattern;
        std::size_t found = 0;
        const double ms = milliseconds([&] { found = db->find(filter)->size(); });
        std::printf("query %-30s %8.1f ms (%zu rows; bar 100)\n", q.what, ms, found);
    }
    drainQueue(dir.path());
    drainQueueUnderConcurrency(dir.path());
    upgradeFirstSchema(dir.path());
    return 0;
}
