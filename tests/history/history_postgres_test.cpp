// The measurement history on a real PostgreSQL server, the throw-away cluster the test command
// starts (the PostgresCluster fixture): recording without duplicates, the schema from an empty
// database, the queue across a stopped and restarted server, and two processes at once.
#include <gtest/gtest.h>

#include <limits>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "history/history_database.h"
#include "history/location.h"
#include "history/outbox.h"
#include "history/recorder.h"
#include "history/standards_library.h"
#include "history/standards_table.h"
#include "history/tiles_library.h"
#include "store/sample_table.h"
#include "tests/history/history_support.h"
#include "tests/history/lab_record_support.h"
#include "tests/support/temp_dir.h"
#include "usecases/lab_record.h"
#include "usecases/signing.h"

namespace {

QString clusterUrl() {
    return QString::fromStdString(testsupport::readBytes(std::string(VEXA_PG_STATE) + "/url"))
        .trimmed();
}

// A plain connection to the test server, beside the history's own.
QSqlDatabase connectTo(const history::Location& location, const QString& name) {
    QSqlDatabase db = QSqlDatabase::addDatabase("QPSQL", name);
    db.setHostName(location.host);
    db.setPort(location.port);
    db.setUserName(location.user);
    db.setDatabaseName(location.database);
    return db;
}

void cluster(const char* action) {
    QProcess script;
    script.start("bash", {VEXA_PG_SCRIPT, action, VEXA_PG_STATE});
    ASSERT_TRUE(script.waitForFinished(60000));
    ASSERT_EQ(script.exitCode(), 0) << script.readAllStandardError().toStdString();
}

class PostgresHistoryTest : public testing::Test {
  protected:
    void SetUp() override {
        url = clusterUrl();
        ASSERT_FALSE(url.isEmpty()) << "the PostgresCluster fixture did not start a server";
        qputenv("VEXA_HISTORY", url.toUtf8());
        // Every test from an empty database: no table at all, so the schema is made anew.
        QString problem;
        auto location = history::parseLocation(url);
        ASSERT_TRUE(location);
        {
            QSqlDatabase db = connectTo(*location, "reset");
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            q.exec("SET client_min_messages TO WARNING");
            q.exec("DROP TABLE IF EXISTS measurements");
            q.exec("DROP TABLE IF EXISTS measurements_v2");
            q.exec("DROP TABLE IF EXISTS measurement_projects");
            q.exec("DROP TABLE IF EXISTS schema_version");
            q.exec("DROP TABLE IF EXISTS standards");
            q.exec("DROP TABLE IF EXISTS standards_unsent");
            q.exec("DROP TABLE IF EXISTS events");
            q.exec("DROP TABLE IF EXISTS tiles");
            q.exec("DROP TABLE IF EXISTS tile_checks");
            q.exec("DROP TABLE IF EXISTS tiles_unsent");
            db.close();
        }
        QSqlDatabase::removeDatabase("reset");
    }
    void TearDown() override { qunsetenv("VEXA_HISTORY"); }
    QString folder() const { return QString::fromStdString(dir.path().string()); }
    long long rows() {
        QString problem;
        auto location = history::parseLocation(url);
        auto db = history::HistoryDatabase::open(*location);
        return db ? db->count().value_or(-1) : -1;
    }
    QString url;
    testsupport::TempDir dir;
};

TEST_F(PostgresHistoryTest, RecordingIsIdempotentAndTheSchemaIsMade) {
    history::RecordResult result =
        history::record(testsupport::rowsFor("/lab/a.col", 40), folder());
    ASSERT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
    EXPECT_EQ(result.added, 40);
    EXPECT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 40), folder()).added, 0);
    EXPECT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 2, 0.25), folder()).added, 2);
    EXPECT_EQ(rows(), 42);
    QString problem;
    auto location = history::parseLocation(url);
    auto db = history::HistoryDatabase::open(*location);
    EXPECT_EQ(db->schemaVersion(), history::kSchemaVersion);
    const auto found = db->find(testsupport::filterOf("S001_", "/lab/%", "", "", "超差"));
    ASSERT_TRUE(found) << found.message().toStdString();
    EXPECT_EQ(found->size(), 3u) << "S0012, S0015, S0018";
}

// A lab's history of the first schema (the project in the key: every copy a row) is upgraded on
// the server in place: one row a measurement, every project beside it, every value kept.
TEST_F(PostgresHistoryTest, AFirstSchemaHistoryIsUpgradedOnTheServer) {
    QString problem;
    auto location = history::parseLocation(url);
    ASSERT_TRUE(location);
    {
        QSqlDatabase db = connectTo(*location, "first");
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const char* statement :
             {"CREATE TABLE schema_version (version INTEGER NOT NULL)",
              "INSERT INTO schema_version VALUES (1)",
              "CREATE TABLE measurements (project TEXT NOT NULL, project_name TEXT NOT NULL, "
              "sample TEXT NOT NULL, measured TEXT NOT NULL, x DOUBLE PRECISION NOT NULL, y DOUBLE "
              "PRECISION NOT NULL, z DOUBLE PRECISION NOT NULL, lstar DOUBLE PRECISION, astar "
              "DOUBLE PRECISION, bstar DOUBLE PRECISION, dlstar DOUBLE PRECISION, dastar DOUBLE "
              "PRECISION, dbstar DOUBLE PRECISION, destar DOUBLE PRECISION, formula TEXT, "
              "formula_de DOUBLE PRECISION, std_l DOUBLE PRECISION, std_a DOUBLE PRECISION, std_b "
              "DOUBLE PRECISION, de_pass DOUBLE PRECISION, de_cast DOUBLE PRECISION, dl_tol DOUBLE "
              "PRECISION, da_tol DOUBLE PRECISION, db_tol DOUBLE PRECISION, verdict TEXT, "
              "workstation TEXT, recorded TEXT, capture TEXT, UNIQUE (project, sample, measured, "
              "x, y, z))",
              "INSERT INTO measurements (project, project_name, sample, measured, x, y, z, lstar, "
              "verdict, recorded) VALUES ('/lab/lot.col', 'lot.col', 'A1', '2026-12-01', 78.5, "
              "83.2, 88.9, 93.1, '合格', '2026-12-01T08:00:00Z'), ('/lab/copy.col', 'copy.col', "
              "'A1', '2026-12-01', 78.5, 83.2, 88.9, 93.1, '合格', '2026-12-02T08:00:00Z'), "
              "('/lab/lot.col', 'lot.col', 'A2', '2026-12-01', 78.6, 83.2, 88.9, 93.2, '偏色', "
              "'2026-12-01T08:00:00Z')"})
            ASSERT_TRUE(q.exec(statement)) << statement;
        db.close();
    }
    QSqlDatabase::removeDatabase("first");
    auto db = history::HistoryDatabase::open(*location);
    ASSERT_TRUE(db) << db.message().toStdString();
    EXPECT_EQ(db->schemaVersion(), history::kSchemaVersion);
    EXPECT_EQ(*db->count(), 2) << "A1 once, A2";
    const auto copies = db->find(testsupport::filterOf("A1", "%copy.col"));
    ASSERT_TRUE(copies) << copies.message().toStdString();
    ASSERT_EQ(copies->size(), 1u);
    EXPECT_EQ((*copies)[0].project, "/lab/lot.col") << "the earliest recorded kept";
    EXPECT_EQ((*copies)[0].L, 93.1);
    // Each measurement recorded and judged in the lab's record, one chain.
    const auto found = db->verify();
    ASSERT_TRUE(found) << found.message().toStdString();
    EXPECT_EQ(found->events, 4);
    EXPECT_FALSE(found->firstBroken);
    EXPECT_EQ(history::record(testsupport::rowsFor("/lab/new.col", 2), folder()).added, 2);
}

// The lab's record on the server: every judgement, rename and removal, and the chain broken
// behind the program's back named.
TEST_F(PostgresHistoryTest, TheRecordKeepsEveryJudgementRenameAndRemoval) {
    QString problem;
    const auto location = history::parseLocation(url);
    ASSERT_TRUE(location);
    testsupport::expectTheLabRecordKeepsWhatWasDone(
        folder(), [&] { return history::HistoryDatabase::open(*location); },
        [&](const QString& sql) {
            {
                QSqlDatabase db = connectTo(*location, "behind");
                ASSERT_TRUE(db.open());
                QSqlQuery q(db);
                ASSERT_TRUE(q.exec(sql)) << sql.toStdString();
                db.close();
            }
            QSqlDatabase::removeDatabase("behind");
        });
}

// Names are outside input: quotes, backslashes and SQL in a name are data, stored as they are.
TEST_F(PostgresHistoryTest, NamesWithQuotesAndBackslashesAreData) {
    std::vector<history::HistoryRow> rows = testsupport::rowsFor("/lab/O'Neil\\a.col", 4);
    rows[0].sample = "A'B\\C";
    rows[1].sample = "x'); DROP TABLE measurements; --";
    rows[2].sample = "布样-1";
    rows[3].sample = "tab\there\nline\r\\N";  // the bulk stream's own field and row ends
    ASSERT_EQ(history::record(rows, folder()).added, 4);
    QString problem;
    auto location = history::parseLocation(url);
    auto db = history::HistoryDatabase::open(*location);
    const auto found = db->find(testsupport::filterOf());
    ASSERT_TRUE(found) << found.message().toStdString();
    ASSERT_EQ(found->size(), 4u);
    QStringList names;
    for (const auto& row : *found)
        names << row.sample;
    names.sort();
    EXPECT_EQ(names, (QStringList{"A'B\\C", "tab\there\nline\r\\N",
                                  "x'); DROP TABLE measurements; --", "布样-1"}));
    EXPECT_EQ((*found)[0].project, "/lab/O'Neil\\a.col");
}

// The server stops: rows wait in the queue; it comes back: the queue is sent, once.
TEST_F(PostgresHistoryTest, TheQueueSurvivesAStoppedServer) {
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 10), folder()).outcome,
              history::Outcome::Recorded);
    cluster("stop");
    const history::RecordResult down =
        history::record(testsupport::rowsFor("/lab/b.col", 15, 0.5), folder());
    EXPECT_EQ(down.outcome, history::Outcome::Queued);
    EXPECT_EQ(down.waiting, 15);
    cluster("start");
    const history::RecordResult back =
        history::record(testsupport::rowsFor("/lab/c.col", 5, 1.5), folder());
    EXPECT_EQ(back.outcome, history::Outcome::Recorded) << back.problem.toStdString();
    EXPECT_EQ(back.added, 20) << "the queue's 15 and the new 5";
    EXPECT_EQ(back.waiting, 0);
    EXPECT_EQ(history::sync(folder()).added, 0) << "nothing twice";
    EXPECT_EQ(rows(), 30);
}

// Two workstations (two working folders) share the lab's library on the server; with the server
// away each judges against its local copy and keeps what it makes; back, nothing is lost, and a
// version number taken on both sides is renumbered on the second.
TEST_F(PostgresHistoryTest, TwoWorkstationsShareOneLibrary) {
    testsupport::TempDir other;
    const QString second = QString::fromStdString(other.path().string());
    color::NamedStandard a;
    a.name = "漂白棉 A-12";
    a.lab = {94.8, 0.6, -3.8};
    a.dEPass = 0.5, a.dECast = 1.0;
    QString problem;
    ASSERT_TRUE(history::keepStandard(folder(), a, history::StandardChange::New))
        << problem.toStdString();
    const auto seen = history::libraryStandards(second);
    ASSERT_TRUE(seen && seen->size() == 1u) << problem.toStdString();
    EXPECT_EQ((*seen)[0].name, a.name);

    cluster("stop");
    history::StandardsSync sync;
    a.dEPass = 0.6;
    ASSERT_TRUE(history::keepStandard(folder(), a, history::StandardChange::NewVersion, &sync));
    EXPECT_FALSE(sync.reached);
    a.dEPass = 0.7;
    ASSERT_TRUE(history::keepStandard(second, a, history::StandardChange::NewVersion, &sync));
    EXPECT_EQ(history::findStandard(second, "漂白棉 A-12", 0)->dEPass, 0.7)
        << "judged against the local copy";
    cluster("start");
    history::syncStandards(folder());
    history::syncStandards(second);
    history::syncStandards(folder());
    for (const QString& f : {folder(), second}) {
        const auto versions = history::standardVersions(f, "漂白棉 A-12");
        ASSERT_TRUE(versions) << versions.message().toStdString();
        ASSERT_EQ(versions->size(), 3u);
        EXPECT_EQ((*versions)[1].dEPass, 0.6);
        EXPECT_EQ((*versions)[2].dEPass, 0.7);
    }
}

// Rows the server refuses while it answers: a project path too long for its index (the queue,
// SQLite, took them while the server was down) and an X it cannot store. They are set aside
// with the server's reason; every other row goes in and later saves are not held up.
TEST_F(PostgresHistoryTest, RefusedRowsAreSetAsideAndHoldNothingUp) {
    cluster("stop");
    std::vector<history::HistoryRow> queued = testsupport::rowsFor("/lab/q.col", 5);
    QString longPath = "/lab/";  // letters that do not compress: the index gets them whole
    for (unsigned seed = 7; longPath.size() < 3200; seed = seed * 1103515245u + 12345u)
        longPath += QChar('a' + static_cast<int>((seed >> 16) % 26));
    longPath += ".col";
    queued[2].project = longPath;
    EXPECT_EQ(history::record(queued, folder()).outcome, history::Outcome::Queued);
    cluster("start");
    std::vector<history::HistoryRow> fresh = testsupport::rowsFor("/lab/f.col", 6, 0.5);
    fresh[1].X = std::numeric_limits<double>::infinity();
    const history::RecordResult result = history::record(fresh, folder());
    ASSERT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
    EXPECT_EQ(result.added, 4 + 5);
    EXPECT_EQ(result.refused, 2);
    EXPECT_FALSE(result.refusedReason.isEmpty());
    EXPECT_EQ(result.waiting, 0) << "the refused row no longer heads the queue";
    QString problem;
    const auto refused = history::refusedRows(folder());
    ASSERT_TRUE(refused) << refused.message().toStdString();
    ASSERT_EQ(refused->size(), 2u);
    QStringList projects;
    for (const auto& r : *refused)
        projects << r.row.project;
    EXPECT_TRUE(projects.contains(longPath));
    EXPECT_TRUE(projects.contains("/lab/f.col"));
    EXPECT_EQ(history::record(testsupport::rowsFor("/lab/g.col", 3, 1.5), folder()).added, 3);
    EXPECT_EQ(rows(), 4 + 5 + 3);
}

// Two vexa-cli processes import overlapping projects at the same moment: every measurement once,
// each project noted beside it.
// Programs started at once on a server without the schema all make it or find it made: none
// fails on the other's half-made tables.
TEST_F(PostgresHistoryTest, ProgramsMakingTheSchemaAtOnceAllSucceed) {
    std::vector<std::unique_ptr<QProcess>> programs;
    for (int i = 0; i < 4; ++i) {
        auto& p = programs.emplace_back(std::make_unique<QProcess>());
        p->setWorkingDirectory(folder());
        p->start(VEXA_CLI, {"history", "stats"});
    }
    for (auto& p : programs) {
        ASSERT_TRUE(p->waitForFinished(60000));
        EXPECT_EQ(p->exitCode(), 0) << p->readAllStandardError().toStdString();
    }
    QString problem;
    auto location = history::parseLocation(url);
    auto db = history::HistoryDatabase::open(*location);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->schemaVersion(), history::kSchemaVersion);
}

TEST_F(PostgresHistoryTest, TwoProcessesAtOnceLoseNothingAndDuplicateNothing) {
    // Two projects written by the tool itself from the same capture: 300 samples each.
    std::string capture;
    for (int i = 0; i < 300; ++i) {
        char line[200];
        std::snprintf(line, sizeof line,
                      "##%04d 2026-12-17 X=%.2f Y=83.20 Z=88.90 stdL=93.10 stdA=-0.79 "
                      "stdB=0.31 stdl=91.21 stda=-0.78 stdb=0.28 dE=0.51 dEh=0.51\r\n",
                      i + 1, 70 + 0.01 * i);
        capture += line;
    }
    testsupport::writeBytes(dir.file("c.dat"), capture);
    const auto run = [&](QStringList arguments) {
        auto* process = new QProcess;
        process->setWorkingDirectory(folder());
        process->start(VEXA_CLI, arguments);
        return process;
    };
    for (const char* name : {"p1.col", "p2.col"}) {
        QProcess* convert = run({"convert", "c.dat", name});
        ASSERT_TRUE(convert->waitForFinished(30000));
        delete convert;
    }
    EXPECT_EQ(rows(), 300) << "convert records what it writes: each measurement once";
    QSqlDatabase::database();  // nothing held open across the processes
    {
        QString problem;
        auto location = history::parseLocation(url);
        (void)history::HistoryDatabase::open(*location)->removeAll();
    }
    // Both import both projects at once: each sample must be there exactly once.
    QProcess* first = run({"history", "import", "p1.col", "p2.col"});
    QProcess* second = run({"history", "import", "p2.col", "p1.col"});
    ASSERT_TRUE(first->waitForFinished(60000));
    ASSERT_TRUE(second->waitForFinished(60000));
    EXPECT_EQ(first->exitCode(), 0) << first->readAllStandardError().toStdString();
    EXPECT_EQ(second->exitCode(), 0) << second->readAllStandardError().toStdString();
    delete first;
    delete second;
    EXPECT_EQ(rows(), 300) << "the same 300 measurements in two projects: 300 rows";
    QString problem;
    auto location = history::parseLocation(url);
    auto db = history::HistoryDatabase::open(*location);
    for (const char* project : {"%p1.col", "%p2.col"}) {
        const auto held = db->find(testsupport::filterOf("", project));
        ASSERT_TRUE(held) << held.message().toStdString();
        EXPECT_EQ(held->size(), 300u) << project << " holds every one of them";
    }
}

// One pattern finds the same rows here as on SQLite: a backslash escapes LIKE's own characters,
// and a name cut inside its last GBK character keeps that byte.
TEST_F(PostgresHistoryTest, PatternsFindTheSameRowsAsOnSqlite) {
    ASSERT_EQ(history::record(testsupport::oddlyNamedRows("/lab/odd.col"), folder()).added, 5);
    QString problem;
    auto location = history::parseLocation(url);
    auto db = history::HistoryDatabase::open(*location);
    testsupport::expectLikeCases(*db);
}

// Process control's reading of the rows on the server: the same rows in the same order.
TEST_F(PostgresHistoryTest, TheAggregatesAreTheRowsFigures) {
    ASSERT_EQ(history::record(testsupport::unevenRows("/lab/u.col"), folder()).added, 60);
    auto location = history::parseLocation(url);
    auto db = history::HistoryDatabase::open(*location);
    ASSERT_TRUE(db) << db.message().toStdString();
    testsupport::expectAggregatesAsRowByRow(*db);
}

TEST_F(PostgresHistoryTest, ASeriesReadsTheRowsAQueryFinds) {
    ASSERT_EQ(history::record(testsupport::seriesRows("/lab/a.col", 40), folder()).added, 40);
    QString problem;
    auto location = history::parseLocation(url);
    auto db = history::HistoryDatabase::open(*location);
    ASSERT_TRUE(db) << db.message().toStdString();
    testsupport::expectSeriesAsFound(*db);
}

// A statement on a plain connection of the test's own; false with the server's word.
bool run(QSqlDatabase& db, const QString& statement) {
    QSqlQuery q(db);
    const bool done = q.exec(statement);
    EXPECT_TRUE(done) << statement.toStdString() << ": " << q.lastError().text().toStdString();
    return done;
}

// A user who may only read the history can query it: an up-to-date schema is only read.
TEST_F(PostgresHistoryTest, AUserWhoMayOnlyReadCanQuery) {
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 4), folder()).added, 4);
    QString problem;
    auto location = history::parseLocation(url);
    {
        QSqlDatabase db = connectTo(*location, "grant");
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec("DROP OWNED BY vexa_reader");
        QSqlQuery(db).exec("DROP ROLE IF EXISTS vexa_reader");
        run(db, "CREATE ROLE vexa_reader LOGIN");
        run(db,
            "GRANT SELECT ON measurements, measurement_projects, schema_version TO "
            "vexa_reader");
        db.close();
    }
    QSqlDatabase::removeDatabase("grant");
    history::Location reader = *location;
    reader.user = "vexa_reader";
    {
        auto db = history::HistoryDatabase::open(reader);
        ASSERT_TRUE(db) << db.message().toStdString();
        const auto found = db->find(testsupport::filterOf("S000%"));
        ASSERT_TRUE(found) << found.message().toStdString();
        EXPECT_EQ(found->size(), 4u);
    }
    QSqlDatabase db = connectTo(*location, "revoke");
    ASSERT_TRUE(db.open());
    run(db, "DROP OWNED BY vexa_reader");
    run(db, "DROP ROLE vexa_reader");
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("revoke");
}

// Another workstation holds a lock on the history: opening it makes nothing that would wait,
// and an insert gives up after the lock timeout. The rows wait in the queue (never refused) and
// go once the lock is gone.
TEST_F(PostgresHistoryTest, ALockHeldElsewhereQueuesRatherThanWaits) {
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 3), folder()).added, 3);
    QString problem;
    auto location = history::parseLocation(url);
    QSqlDatabase holder = connectTo(*location, "holder");
    ASSERT_TRUE(holder.open());
    ASSERT_TRUE(holder.transaction());
    run(holder, "LOCK TABLE measurements IN ACCESS EXCLUSIVE MODE");
    QElapsedTimer timer;
    timer.start();
    const history::RecordResult held =
        history::record(testsupport::rowsFor("/lab/b.col", 5, 0.5), folder());
    EXPECT_EQ(held.outcome, history::Outcome::Queued) << held.problem.toStdString();
    EXPECT_EQ(held.refused, 0);
    EXPECT_EQ(held.waiting, 5);
    EXPECT_LT(timer.elapsed(), 30000) << "given up, not waited for";
    holder.rollback();
    holder.close();
    holder = QSqlDatabase();
    QSqlDatabase::removeDatabase("holder");
    const history::RecordResult later = history::sync(folder());
    EXPECT_EQ(later.outcome, history::Outcome::Recorded) << later.problem.toStdString();
    EXPECT_EQ(later.added, 5);
    EXPECT_EQ(rows(), 8);
}

// A version the lab refuses (here a name too long for the lab's index, kept in the local copy
// behind the program's back) waits with the lab's reason; it stops none of the others.
TEST_F(PostgresHistoryTest, AStandardTheLabRefusesStopsNoOther) {
    QString longName;
    for (unsigned seed = 11; longName.size() < 3200; seed = seed * 1103515245u + 12345u)
        longName += QChar('a' + static_cast<int>((seed >> 16) % 26));
    {
        history::Location copy;
        copy.sqlitePath = QDir(folder()).filePath(history::kLocalStandardsFileName);
        auto local = history::HistoryDatabase::open(copy);
        ASSERT_TRUE(local) << local.message().toStdString();
        color::NamedStandard s;
        s.name = longName.toStdString();
        s.version = 1;
        s.lab = {90, 0, 1};
        s.origin = "test-long-name";
        ASSERT_TRUE(history::StandardsTable(*local).add(s, true));
    }
    color::NamedStandard fine;
    fine.name = "B";
    fine.lab = {91, 0, 1};
    history::StandardsSync sync;
    ASSERT_TRUE(history::keepStandard(folder(), fine, history::StandardChange::New, &sync));
    EXPECT_TRUE(sync.reached) << sync.problem.toStdString();
    EXPECT_EQ(sync.sent, 1);
    EXPECT_EQ(sync.refused, 1);
    const auto waiting = history::unsentStandards(folder());
    ASSERT_TRUE(waiting);
    ASSERT_EQ(waiting->size(), 1u);
    EXPECT_EQ((*waiting)[0].name, longName);
    EXPECT_TRUE((*waiting)[0].reason.startsWith("the lab refused it"))
        << (*waiting)[0].reason.toStdString();
    testsupport::TempDir elsewhere;
    const auto seen = history::libraryStandards(QString::fromStdString(elsewhere.path().string()));
    ASSERT_TRUE(seen);
    ASSERT_EQ(seen->size(), 1u) << "B reached the lab";
    EXPECT_EQ((*seen)[0].name, "B");
}

// Check tiles on the lab's server: a tile and its checks from two folders, each check there
// once however often the folders sync.
TEST_F(PostgresHistoryTest, TilesAndTheirChecksAreSharedOnce) {
    history::Tile tile;
    tile.name = "绿砖 G-1";
    tile.certified = {93.1, -0.79, 0.31};
    ASSERT_TRUE(history::keepTile(folder(), tile));
    testsupport::TempDir other;
    const QString elsewhere = QString::fromStdString(other.path().string());
    ASSERT_TRUE(history::checkTile(elsewhere, "绿砖 G-1", {78.5, 83.2, 88.9}, "COM2"));
    ASSERT_TRUE(history::checkTile(folder(), "绿砖 G-1", {78.6, 83.2, 88.9}, "COM1"));
    for (int round = 0; round < 2; ++round) {
        for (const QString& f : {folder(), elsewhere}) {
            const auto checks = history::tileChecks(f, "绿砖 G-1");
            ASSERT_TRUE(checks) << checks.message().toStdString();
            EXPECT_EQ(checks->size(), 2u);
        }
    }
    QSqlDatabase db = connectTo(*history::parseLocation(url), "tiles");
    ASSERT_TRUE(db.open());
    QSqlQuery q(db);
    ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM tile_checks") && q.next());
    EXPECT_EQ(q.value(0).toInt(), 2);
    db.close();
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase("tiles");
}

// A server that takes no writes (default_transaction_read_only, as during a fail-over) is no
// fault of the rows: they wait in the queue, none is set aside, and they go once it writes.
TEST_F(PostgresHistoryTest, AReadOnlyServerQueuesRatherThanRefuses) {
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 3), folder()).added, 3);
    auto location = history::parseLocation(url);
    ASSERT_TRUE(location);
    const auto readOnly = [&](bool on) {
        QSqlDatabase db = connectTo(*location, "readonly");
        ASSERT_TRUE(db.open());
        run(db, "SET default_transaction_read_only = off");  // this session may change it back
        run(db, QString("ALTER DATABASE \"%1\" SET default_transaction_read_only = %2")
                    .arg(location->database, on ? "on" : "off"));
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("readonly");
    };
    readOnly(true);
    const history::RecordResult held =
        history::record(testsupport::rowsFor("/lab/b.col", 40, 0.5), folder());
    readOnly(false);
    EXPECT_EQ(held.outcome, history::Outcome::Queued) << held.problem.toStdString();
    EXPECT_EQ(held.refused, 0);
    EXPECT_EQ(held.waiting, 40);
    const auto refused = history::refusedRows(folder());
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->empty());
    const history::RecordResult later = history::sync(folder());
    EXPECT_EQ(later.outcome, history::Outcome::Recorded) << later.problem.toStdString();
    EXPECT_EQ(later.added, 40);
    EXPECT_EQ(rows(), 43);
}

// TLS as the address asks for it, verify-full when it says nothing: checked against the lab's
// authority (the server's certificate names localhost and 127.0.0.1); against an authority that
// did not sign it nothing is sent, the rows wait, and the message says how to give the lab's
// CA. A weaker mode only when named, with a warning; a Unix socket needs none.
TEST_F(PostgresHistoryTest, TlsAsTheAddressAsksForIt) {
    const QString state = VEXA_PG_STATE;
    const QString plain = url.section('?', 0, 0);  // the cluster's address without its CA
    const QString socketFolder =
        QString::fromStdString(testsupport::readBytes(state.toStdString() + "/cluster")).trimmed();
    const struct {
        QString options;
        history::Outcome outcome;
        bool warned;
    } cases[] = {
        {"?sslrootcert=" + state + "/ca.crt", history::Outcome::Recorded, false},
        {"?sslmode=require", history::Outcome::Recorded, true},
        {"?sslmode=verify-full&sslrootcert=" + state + "/ca.crt", history::Outcome::Recorded,
         false},
        {"?sslrootcert=" + state + "/other-ca.crt", history::Outcome::Queued, false},
        {"?sslmode=verify-ca&sslrootcert=" + state + "/other-ca.crt", history::Outcome::Queued,
         true},
        {"?host=" + socketFolder, history::Outcome::Recorded, false},
    };
    double shift = 0;
    int recorded = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options.toStdString());
        const QString address = plain + c.options;
        const auto location = history::parseLocation(address);
        ASSERT_TRUE(location) << location.message().toStdString();
        EXPECT_EQ(!location->tlsWarning().isEmpty(), c.warned);
        qputenv("VEXA_HISTORY", address.toUtf8());
        shift += 0.5;
        const history::RecordResult result =
            history::record(testsupport::rowsFor("/lab/tls.col", 2, shift), folder());
        EXPECT_EQ(result.outcome, c.outcome) << result.problem.toStdString();
        if (c.outcome == history::Outcome::Recorded) recorded += 2;
        if (c.outcome == history::Outcome::Queued) {
            EXPECT_TRUE(result.problem.contains("certificate")) << result.problem.toStdString();
            EXPECT_TRUE(result.problem.contains("sslrootcert=")) << result.problem.toStdString();
            (void)history::HistoryDatabase::open(history::Outbox::location(folder()))->removeAll();
            std::filesystem::remove(dir.file(history::kQueueFileName));
        }
    }
    EXPECT_EQ(rows(), recorded);
}

}  // namespace

namespace {

// The program's role as the README grants it: it records measurements and their events, and may
// never change an event. A signer is a login of its own that the server asks for its password;
// the signature names that login, and a report finds it.
TEST_F(PostgresHistoryTest, TheProgramsRoleOnlyAddsEventsAndASignerIsTheServersLogin) {
    QString problem;
    const auto owner = history::parseLocation(url);
    ASSERT_TRUE(owner);
    ASSERT_TRUE(history::HistoryDatabase::open(*owner)) << problem.toStdString();
    const auto asOwner = [&](const QStringList& statements, bool check) {
        {
            QSqlDatabase db = connectTo(*owner, "owner");
            ASSERT_TRUE(db.open());
            for (const QString& s : statements) {
                if (check)
                    run(db, s);
                else
                    QSqlQuery(db).exec(s);
            }
            db.close();
        }
        QSqlDatabase::removeDatabase("owner");
    };
    const QStringList roles = {"vexa_qc", "vexa_reviewer", "vexa_signers"};
    QStringList drop;
    for (const QString& role : roles)
        drop << "DROP OWNED BY " + role << "DROP ROLE IF EXISTS " + role;
    asOwner(drop, false);
    asOwner({"CREATE ROLE vexa_qc LOGIN",
             // The README's grants, word for word but the role's name.
             "GRANT SELECT, INSERT ON events TO vexa_qc",
             "REVOKE UPDATE, DELETE, TRUNCATE ON events FROM vexa_qc",
             "GRANT SELECT, INSERT, UPDATE ON measurements, measurement_projects TO vexa_qc",
             "GRANT SELECT ON schema_version, standards TO vexa_qc",
             "GRANT SELECT, INSERT ON standards TO vexa_qc", "CREATE ROLE vexa_signers NOLOGIN",
             "GRANT SELECT, INSERT ON events TO vexa_signers",
             "GRANT SELECT ON measurements, measurement_projects, schema_version TO vexa_signers",
             "CREATE ROLE vexa_reviewer LOGIN PASSWORD 'pass-7q' IN ROLE vexa_signers"},
            true);

    qputenv("VEXA_HISTORY", QString(url).replace("//vexa@", "//vexa_qc@").toUtf8());
    const std::string project = QDir(folder()).filePath("lot.col").toStdString();
    testsupport::writeProject(project, testsupport::samplesOf(4));
    const history::RecordResult recorded = history::recordProjectFile(
        project, testsupport::defaultTolerances(), {}, folder(), history::Unchanged::RecordAgain);
    EXPECT_EQ(recorded.outcome, history::Outcome::Recorded) << recorded.problem.toStdString();
    EXPECT_EQ(recorded.added, 4);
    {
        history::Location qc = *owner;
        qc.user = "vexa_qc";
        auto db = history::HistoryDatabase::open(qc);
        ASSERT_TRUE(db) << db.message().toStdString();
        QSqlQuery change(db->connection());
        EXPECT_FALSE(change.exec("UPDATE events SET detail = '{}' WHERE id = 2"));
        EXPECT_TRUE(change.lastError().text().contains("permission denied"))
            << change.lastError().text().toStdString();
        EXPECT_FALSE(change.exec("DELETE FROM events"));
    }

    store::SampleTable table;
    ASSERT_EQ(store::loadTableFromBytes(table, testsupport::readBytes(project)), 0);
    const auto rows = history::rowsOf(QString::fromStdString(project),
                                      {table.records.get(), static_cast<std::size_t>(table.count)},
                                      {}, testsupport::defaultTolerances());
    usecases::SignRequest request;
    request.meaning = "批准";
    request.login = history::Login{"vexa_reviewer", "wrong"};
    QString signer;
    usecases::HistoryFailure failure;
    EXPECT_FALSE(
        usecases::signJudgements(folder(), rows.front().project, rows, request, signer, failure));
    EXPECT_TRUE(failure.problem.contains("password authentication failed"))
        << failure.problem.toStdString();
    request.login->password = "pass-7q";
    ASSERT_TRUE(
        usecases::signJudgements(folder(), rows.front().project, rows, request, signer, failure))
        << failure.problem.toStdString();
    EXPECT_EQ(signer, "vexa_reviewer") << "the login the server authenticated";
    const auto signatures = usecases::signaturesOf(folder(), rows.front().project, rows, failure);
    ASSERT_TRUE(signatures) << failure.problem.toStdString();
    ASSERT_EQ(signatures->size(), 1u);
    EXPECT_EQ((*signatures)[0].signer, "vexa_reviewer");
    EXPECT_EQ((*signatures)[0].meaning, "批准");
    EXPECT_FALSE((*signatures)[0].changedSince);
    const auto verified = usecases::verifyLabRecord(folder(), failure);
    ASSERT_TRUE(verified) << failure.problem.toStdString();
    EXPECT_FALSE(verified->firstBroken) << verified->what.toStdString();
    EXPECT_EQ(verified->events, 1 + 4 * 2 + 1) << "settings, recorded and judged, signed";

    // vexa-cli sign --login reads the password from its standard input when it is no terminal.
    QProcess cli;
    cli.setWorkingDirectory(folder());
    cli.start(VEXA_CLI, {"sign", "lot.col", "--meaning", "审核", "--login", "vexa_reviewer"});
    ASSERT_TRUE(cli.waitForStarted());
    cli.write("pass-7q\n");
    cli.closeWriteChannel();
    ASSERT_TRUE(cli.waitForFinished(30000));
    const QString said = QString::fromUtf8(cli.readAllStandardError());
    EXPECT_EQ(cli.exitCode(), 0) << said.toStdString();
    EXPECT_TRUE(said.contains("signed (审核) by vexa_reviewer")) << said.toStdString();
    EXPECT_FALSE(said.contains("pass-7q")) << "the password is never repeated";
    asOwner(drop, false);
}

}  // namespace
