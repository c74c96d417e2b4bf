// The measurement history on SQLite: where it is, recording without duplicates, the schema, the
// filters, the queue while the history cannot be reached, and a save that goes on without it.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTcpServer>
#include <QTcpSocket>
#include <cmath>
#include <map>

#include "store/project_standard.h"

#include "commands/history_recording.h"
#include "commands/history_view.h"
#include "history/history_database.h"
#include "history/history_statistics.h"
#include "history/location.h"
#include "history/recorder.h"
#include "history/save_recording.h"
#include "runtime/graph_widget.h"
#include "store/sample_table.h"
#include "store/save_faults.h"
#include "tests/history/history_support.h"
#include "tests/support/app_fixture.h"
#include "views/history_table_model.h"
#include "views/view_area.h"

namespace {

using history::Location;

TEST(HistoryLocation, UrlsAndWhereTheyComeFrom) {
    struct Case {
        const char* url;
        bool valid;
        Location::Kind kind;
        const char* describe;
    };
    const Case cases[] = {
        {"off", true, Location::Kind::Off, "off"},
        {"sqlite:///lab/history.sqlite", true, Location::Kind::Sqlite, "/lab/history.sqlite"},
        {"postgresql://qc@db.lab:5433/colour", true, Location::Kind::Postgres,
         "qc@db.lab:5433/colour"},
        {"postgresql://qc@db.lab/colour", true, Location::Kind::Postgres, "qc@db.lab:5432/colour"},
        {"postgresql://qc@db.lab/colour?sslmode=verify-full&sslrootcert=/etc/lab/ca.crt", true,
         Location::Kind::Postgres, "qc@db.lab:5432/colour"},
        {"postgresql://qc:secret@db.lab/colour", false, Location::Kind::Off, ""},  // no password
        {"sqlite://", false, Location::Kind::Off, ""},
        {"sqlite://:memory:", false, Location::Kind::Off, ""},  // keeps nothing
        {"sqlite://file::memory:?cache=shared", false, Location::Kind::Off, ""},
        {"mysql://x@y/z", false, Location::Kind::Off, ""},
        {"postgresql://qc@db.lab/colour?host=evil", false, Location::Kind::Off, ""},
        {"postgresql://qc@db.lab/colour?sslmode=sometimes", false, Location::Kind::Off, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        QString problem;
        const auto location = history::parseLocation(c.url, problem);
        ASSERT_EQ(location.has_value(), c.valid) << problem.toStdString();
        if (!c.valid) {
            EXPECT_FALSE(problem.isEmpty());
            continue;
        }
        EXPECT_EQ(location->kind, c.kind);
        EXPECT_EQ(location->describe(), c.describe);
    }

    // A password is refused whatever else is wrong with the address, and never repeated.
    for (const char* url : {"postgresql://u:PW-0815@/db", "POSTGRESQL://u:PW-0815@db.lab/x",
                            "pgsql://u:PW-0815@db.lab/x", "postgresql://u:PW-0815@db.lab:99999/x",
                            "u:PW-0815@db.lab/x", "postgresql://u@db.lab/x?password=PW-0815",
                            "postgresql://u@db.lab/x?sslmode=require&PASSWORD=PW-0815"}) {
        SCOPED_TRACE(url);
        QString problem;
        EXPECT_FALSE(history::parseLocation(url, problem));
        EXPECT_TRUE(problem.contains("password does not belong")) << problem.toStdString();
        EXPECT_FALSE(problem.contains("PW-0815")) << problem.toStdString();
    }
    // The options reach libpq quoted, so a value cannot add an option of its own; TLS is
    // preferred when the address says nothing.
    QString problem;
    EXPECT_EQ(history::parseLocation("postgresql://qc@db.lab/c", problem)->options,
              "sslmode='prefer'");
    EXPECT_EQ(history::parseLocation("postgresql://qc@db.lab/c?application_name=a%27%20b%20host%3D"
                                     "evil&sslmode=require",
                                     problem)
                  ->options,
              "sslmode='require' application_name='a\\' b host=evil'");

    testsupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    qunsetenv("VEXA_HISTORY");
    EXPECT_EQ(history::locateHistory(folder, problem)->sqlitePath,
              QDir(folder).filePath("history.sqlite"))
        << "without a setting: history.sqlite in the working folder";
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "lang=zh\nhistory=sqlite://lab.sqlite\n");
    EXPECT_EQ(history::locateHistory(folder, problem)->sqlitePath,
              QDir(folder).filePath("lab.sqlite"));
    qputenv("VEXA_HISTORY", "off");
    EXPECT_EQ(history::locateHistory(folder, problem)->kind, Location::Kind::Off)
        << "the environment wins";
    qunsetenv("VEXA_HISTORY");
}

class HistoryTest : public testing::Test {
  protected:
    void SetUp() override { qunsetenv("VEXA_HISTORY"); }
    QString folder() const { return QString::fromStdString(dir.path().string()); }
    std::optional<history::HistoryDatabase> database() {
        QString problem;
        auto location = history::locateHistory(folder(), problem);
        return history::HistoryDatabase::open(*location, problem);
    }
    testsupport::TempDir dir;
};

// The same project recorded twice adds nothing; a re-measured sample (other X) is a new row.
TEST_F(HistoryTest, RecordingIsIdempotent) {
    const QString project = QDir(folder()).filePath("batch.col");
    history::RecordResult result = history::record(testsupport::rowsFor(project, 50), folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded);
    EXPECT_EQ(result.added, 50);
    result = history::record(testsupport::rowsFor(project, 50), folder());
    EXPECT_EQ(result.added, 0) << "saved again";
    result = history::record(testsupport::rowsFor(project, 3, 0.5), folder());
    EXPECT_EQ(result.added, 3) << "measured again with other values";
    result =
        history::record(testsupport::rowsFor(QDir(folder()).filePath("other.col"), 2), folder());
    EXPECT_EQ(result.added, 0) << "the same measurements in another project: still one row each";
    QString problem;
    EXPECT_EQ(*database()->count(problem), 53);
    const auto held = database()->find(testsupport::filterOf("", "%other.col"), problem);
    ASSERT_TRUE(held) << problem.toStdString();
    EXPECT_EQ(held->size(), 2u) << "the project that holds them is kept beside them";
}

// A new database gets the schema and its version; opening it again changes nothing.
TEST_F(HistoryTest, TheSchemaIsMadeFromAnEmptyDatabase) {
    const QString path = QDir(folder()).filePath("history.sqlite");
    {
        auto db = database();
        ASSERT_TRUE(db);
        EXPECT_EQ(db->schemaVersion(), history::kSchemaVersion);
    }
    {
        auto db = database();
        EXPECT_EQ(db->schemaVersion(), history::kSchemaVersion);
        QSqlQuery q(QSqlDatabase::database(QSqlDatabase::connectionNames().value(0)));
    }
    // Written by another program as an empty file: still a database to make the schema in.
    QFile::remove(path);
    QFile empty(path);
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    EXPECT_EQ(database()->schemaVersion(), history::kSchemaVersion);
}

// A measurements table this program did not stamp is taken on only with exactly its columns and
// its unique key; otherwise it is left as it is and the reason said. The check leaves no trace.
TEST_F(HistoryTest, ATableItDidNotMakeIsNotAdopted) {
    const QString path = QDir(folder()).filePath("history.sqlite");
    const auto run = [&](const QStringList& statements) {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "foreign");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        for (const QString& statement : statements)
            ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("foreign");
    };
    QString problem;
    // Ours, but its stamp lost: adopted, the probe row gone again.
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 4), folder()).added, 4);
    run({"DELETE FROM schema_version"});
    ASSERT_TRUE(database());
    EXPECT_EQ(*database()->count(problem), 4);

    const struct {
        const char* what;
        QStringList make;
        const char* reason;
    } cases[] = {
        {"the same columns without the unique key",
         {"DROP TABLE measurements", "DROP TABLE schema_version",
          "CREATE TABLE measurements (project TEXT, project_name TEXT, sample TEXT, measured "
          "TEXT, x REAL, y REAL, z REAL, lstar REAL, astar REAL, bstar REAL, dlstar REAL, "
          "dastar REAL, dbstar REAL, destar REAL, formula TEXT, formula_de REAL, std_l REAL, "
          "std_a REAL, std_b REAL, de_pass REAL, de_cast REAL, dl_tol REAL, da_tol REAL, "
          "db_tol REAL, verdict TEXT, workstation TEXT, recorded TEXT, capture TEXT, operator "
          "TEXT, standard TEXT, standard_version REAL)",
          "INSERT INTO measurements (project, sample) VALUES ('/x.col', 'S1')"},
         "no unique key"},
        {"other columns",
         {"DROP TABLE measurements", "CREATE TABLE measurements (id INTEGER, what TEXT)",
          "INSERT INTO measurements VALUES (1, 'kept')"},
         "columns differ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        run(c.make);
        EXPECT_FALSE(database());
        auto location = history::locateHistory(folder(), problem);
        problem.clear();
        EXPECT_FALSE(history::HistoryDatabase::open(*location, problem));
        EXPECT_TRUE(problem.contains(c.reason)) << problem.toStdString();
        // Recording goes to the queue, the foreign table keeps its one row.
        EXPECT_EQ(history::record(testsupport::rowsFor("/lab/b.col", 3), folder()).outcome,
                  history::Outcome::Queued);
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "look");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT COUNT(*) FROM measurements") && q.next());
        EXPECT_EQ(q.value(0).toInt(), 1);
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("look");
    }
}

// A history written by the first schema (each 另存为 a copy of every sample: the fixture holds
// ten samples recorded from two projects, twenty rows) is upgraded in place on opening: one row
// a measurement with every value kept, both projects beside it; opening again changes nothing.
TEST_F(HistoryTest, AFirstSchemaHistoryIsUpgradedInPlace) {
    const QString path = QDir(folder()).filePath("history.sqlite");
    ASSERT_TRUE(QFile::copy(QString(VEXA_TEST_DATA) + "/history_v1.sqlite", path));
    QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    std::map<QString, std::pair<double, QString>> before;  // sample: X and verdict
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "v1");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        ASSERT_TRUE(q.exec("SELECT sample, x, verdict FROM measurements"));
        int rows = 0;
        while (q.next()) {
            before[q.value(0).toString()] = {q.value(1).toDouble(), q.value(2).toString()};
            ++rows;
        }
        EXPECT_EQ(rows, 20) << "the fixture: ten samples, each in two projects";
        db.close();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("v1");
    }
    auto db = database();
    ASSERT_TRUE(db);
    EXPECT_EQ(db->schemaVersion(), history::kSchemaVersion);
    QString problem;
    EXPECT_EQ(*db->count(problem), 10) << "one row a measurement";
    const auto rows = db->find(testsupport::filterOf(), problem);
    ASSERT_TRUE(rows) << problem.toStdString();
    ASSERT_EQ(rows->size(), before.size());
    for (const history::HistoryRow& row : *rows) {
        EXPECT_EQ(row.X, before[row.sample].first) << row.sample.toStdString();
        EXPECT_EQ(row.verdict, before[row.sample].second);
    }
    for (const char* project : {"%/lot.col", "%/lot-copy.col"})
        EXPECT_EQ(db->find(testsupport::filterOf("", project), problem)->size(), 10u) << project;
    // Recorded again from a third copy: nothing new, the copy noted.
    history::record(testsupport::rowsFor("/lab/x.col", 2), folder());
    EXPECT_EQ(*database()->count(problem), 12);
    EXPECT_EQ(database()->schemaVersion(), history::kSchemaVersion);
}

// A project saved again unchanged is not read into rows or sent (its bytes' digest is kept per
// project and history); changed, it is; an import by name always is.
TEST_F(HistoryTest, AnUnchangedProjectSendsNothing) {
    const std::string project = dir.file("lot.col");
    const std::string bytes =
        testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/ten_samples.col");
    testsupport::writeBytes(project, bytes);
    const color::CtrlRecord ctrl = testsupport::defaultTolerances();
    ASSERT_EQ(history::recordProjectFile(project, ctrl, {}, folder()).added, 10);
    QString problem;
    ASSERT_TRUE(database()->removeAll(problem));  // behind the recorder's back
    history::RecordResult result = history::recordProjectFile(project, ctrl, {}, folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded);
    EXPECT_EQ(*database()->count(problem), 0) << "unchanged: nothing was sent";

    std::string changed = bytes;
    changed.replace(changed.find(" A001 "), 6, " A0X1 ");
    testsupport::writeBytes(project, changed);
    EXPECT_EQ(history::recordProjectFile(project, ctrl, {}, folder()).added, 10) << "changed";
    ASSERT_TRUE(database()->removeAll(problem));
    EXPECT_EQ(
        history::recordProjectFile(project, ctrl, {}, folder(), history::Unchanged::RecordAgain)
            .added,
        10)
        << "an import by name reads it again";
}

// A large table's save is kept in the outbox piece by piece as its file is written (never held
// whole): sent whole once the history is back, skipped when unchanged, and when the queue cannot
// keep it the rows still reach the history, read back from the saved file.
TEST_F(HistoryTest, ALargeSaveIsKeptInPiecesAndSentWhole) {
    constexpr int kSamples = 6000;  // about 1.5 MB: several pieces
    std::vector<store::Sample> samples = testsupport::samplesOf(kSamples);
    store::SampleTable table;
    table.records = store::allocateSampleBlock(kSamples + 1);
    table.capacity = kSamples + 1;
    table.count = kSamples;
    std::copy(samples.begin(), samples.end(), table.records.get());
    const std::string project = dir.file("large.col");
    const history::Recording recording{
        testsupport::defaultTolerances(), {}, folder(), history::Unchanged::Skip};
    QString problem;

    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    history::Kept kept;
    ASSERT_TRUE(history::saveTableRecorded(project, table, recording, kept));
    EXPECT_EQ(testsupport::readBytes(project), store::projectFileBytes(table));
    ASSERT_EQ(kept.state, history::Kept::State::Kept) << kept.problem.toStdString();
    EXPECT_EQ(kept.entry.rowCount, kSamples);
    history::RecordResult result = history::sendKept(kept);
    EXPECT_EQ(result.outcome, history::Outcome::Queued);
    EXPECT_EQ(result.waiting, kSamples);

    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    result = history::sync(folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
    EXPECT_EQ(result.added, kSamples);
    EXPECT_EQ(*database()->count(problem), kSamples);
    ASSERT_TRUE(history::saveTableRecorded(project, table, recording, kept));
    EXPECT_EQ(kept.state, history::Kept::State::Unchanged);
    EXPECT_EQ(history::queuedCount(folder(), problem), 0) << "an unchanged save leaves nothing";

    // Changed in its first, a middle and its last sample: the pieces held back while the bytes
    // might have proved unchanged all go into the queue, so every change reaches the history.
    for (const int i : {0, kSamples / 2, kSamples - 1})
        table.records[i].Y += 0.01;
    ASSERT_TRUE(history::saveTableRecorded(project, table, recording, kept));
    ASSERT_EQ(kept.state, history::Kept::State::Kept) << kept.problem.toStdString();
    result = history::sendKept(kept);
    EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
    EXPECT_EQ(result.added, 3) << "one new measurement for each changed sample";
    EXPECT_EQ(*database()->count(problem), kSamples + 3);

    // A save that fails (no temporary file can be made) keeps nothing: the queue stays empty.
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    table.records[1].X = 2.0;
    {
        const store::ScopedSaveFaults noTemporary({true});
        EXPECT_FALSE(history::saveTableRecorded(project, table, recording, kept));
    }
    EXPECT_EQ(kept.state, history::Kept::State::Off);
    EXPECT_EQ(history::queuedCount(folder(), problem), 0) << problem.toStdString();
    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");

    // No queue can be made (a folder stands in its place): straight from the saved file.
    ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(history::kQueueFileName)));
    ASSERT_TRUE(QDir(folder()).mkdir(history::kQueueFileName));
    ASSERT_TRUE(database()->removeAll(problem));
    table.records[0].X = 1.0;
    ASSERT_TRUE(history::saveTableRecorded(project, table, recording, kept));
    EXPECT_EQ(kept.state, history::Kept::State::NotKept);
    result = history::sendKept(kept);
    EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
    EXPECT_EQ(*database()->count(problem), kSamples);
    qunsetenv("VEXA_HISTORY");
}

// LIKE's own characters are escaped with a backslash, as on PostgreSQL; a name cut inside its
// last GBK character keeps that byte, as the screen shows it.
// Each row keeps the standard its sample was judged against, whatever the standard box holds.
TEST(HistoryRows, KeepTheStandardEachSampleWasJudgedAgainst) {
    std::vector<store::Sample> table = testsupport::samplesOf(2);
    table[1].dLstar = 0.25, table[1].dastar = -0.5, table[1].dbstar = 1.0;
    color::CtrlRecord ctrl = testsupport::defaultTolerances();
    ctrl.standardL = 50, ctrl.standardA = 10, ctrl.standardB = 10;  // another standard
    const auto rows = history::rowsOf("/lab/a.col", table, {}, ctrl);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_DOUBLE_EQ(rows[0].standardL, 93.1);
    EXPECT_DOUBLE_EQ(rows[1].standardL, 93.1 - 0.25);
    EXPECT_DOUBLE_EQ(rows[1].standardA, -0.8 + 0.5);
    EXPECT_DOUBLE_EQ(rows[1].standardB, 0.3 - 1.0);
}

TEST_F(HistoryTest, PatternsAndOddNamesFindTheSameRows) {
    ASSERT_EQ(history::record(testsupport::oddlyNamedRows("/lab/odd.col"), folder()).added, 5);
    auto db = database();
    testsupport::expectLikeCases(*db);
}

// Process control's reading of the rows: the same rows in the same order as a query's.
TEST_F(HistoryTest, ASeriesReadsTheRowsAQueryFinds) {
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 40), folder()).added, 40);
    auto db = database();
    testsupport::expectSeriesAsFound(*db);
}

// Who measured: operator= in vexa-cm.ini, else the system's user; found by it.
TEST_F(HistoryTest, EachRowSaysWhoMeasured) {
    const QString project = QDir(folder()).filePath("lot.col");
    testsupport::writeBytes(
        project.toStdString(),
        testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/ten_samples.col"));
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "operator=张三\n");
    ASSERT_EQ(history::recordProjectFile(project.toStdString(), testsupport::defaultTolerances(),
                                         {}, folder())
                  .added,
              10);
    QString problem;
    auto found = database()->find(testsupport::filterOf(), problem);
    ASSERT_TRUE(found);
    for (const auto& row : *found)
        EXPECT_EQ(row.operatorName, "张三");
    history::Filter byOperator;
    byOperator.operatorPattern = "李%";
    EXPECT_TRUE(database()->find(byOperator, problem)->empty());
    byOperator.operatorPattern = "张%";
    EXPECT_EQ(database()->find(byOperator, problem)->size(), 10u);
    QFile::remove(QString::fromStdString(dir.file("vexa-cm.ini")));
    const QByteArray user = qgetenv("USER");
    qputenv("USER", "qc-night");
    EXPECT_EQ(history::operatorName(folder()), "qc-night");
    qputenv("USER", user);
}

TEST_F(HistoryTest, QueriesFilterByNameDateVerdictAndProject) {
    history::record(testsupport::rowsFor("/lab/a.col", 30), folder());
    history::record(testsupport::rowsFor("/lab/b.col", 6, 0.5), folder());
    auto db = database();
    QString problem;
    const auto count = [&](history::Filter filter) {
        const auto rows = db->find(filter, problem);
        return rows ? static_cast<int>(rows->size()) : -1;
    };
    EXPECT_EQ(count(testsupport::filterOf()), 36);
    EXPECT_EQ(count(testsupport::filterOf("S000_")), 9 + 6) << "S0001..S0009 in both";
    EXPECT_EQ(count(testsupport::filterOf("", "%b.col")), 6);
    EXPECT_EQ(count(testsupport::filterOf("", "", "2026-03-01", "2026-04-30")), 6 + 2)
        << "months 3 and 4: six in a, two in b";
    EXPECT_EQ(count(testsupport::filterOf("", "/lab/a.col", "", "", "合格")), 10);
    EXPECT_EQ(count(testsupport::filterOf("", "", "", "", "", 5)), 5) << "a limit";
    const auto rows = db->find(testsupport::filterOf("S0002", "/lab/a.col"), problem);
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].verdict, "偏色");
    EXPECT_EQ((*rows)[0].measured, "2026-02-02");
    EXPECT_EQ((*rows)[0].X, 78.51);
    EXPECT_EQ((*rows)[0].projectName, "a.col");
}

// Each row names the library standard its sample was judged against, as the project's side file
// says; rows recorded before the standard changed keep the version they were judged by.
TEST_F(HistoryTest, RowsNameTheLibraryStandardAndItsVersion) {
    const std::string project = dir.file("named.col");
    testsupport::writeBytes(
        project, testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/near_whites.col"));
    // near_whites.col was judged against L* 94.80 a* 0.60 b* -3.80.
    ASSERT_TRUE(store::saveProjectStandard(
        project, store::ProjectStandard{"纸 B-7", 1, true, 94.8, 0.6, -3.8}));
    const color::CtrlRecord ctrl = testsupport::defaultTolerances();
    ASSERT_EQ(history::recordProjectFile(project, ctrl, {}, folder()).added, 8);
    // Version 2 of the same standard: the rows recorded stay named by version 1.
    ASSERT_TRUE(store::saveProjectStandard(
        project, store::ProjectStandard{"纸 B-7", 2, true, 94.8, 0.6, -3.8}));
    history::recordProjectFile(project, ctrl, {}, folder(), history::Unchanged::RecordAgain);
    QString problem;
    history::Filter named = testsupport::filterOf();
    named.standard = "纸 B-7";
    const auto rows = database()->find(named, problem);
    ASSERT_TRUE(rows) << problem.toStdString();
    ASSERT_EQ(rows->size(), 8u);
    for (const history::HistoryRow& row : *rows)
        EXPECT_EQ(row.standardVersion, 1.0) << row.sample.toStdString();
    named.standard = "other";
    EXPECT_EQ(database()->find(named, problem)->size(), 0u);
    // A project without a side file names none.
    const std::string plain = dir.file("plain.col");
    testsupport::writeBytes(
        plain, testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/ten_samples.col"));
    ASSERT_EQ(history::recordProjectFile(plain, ctrl, {}, folder()).added, 10);
    const auto all = database()->find(testsupport::filterOf("A00%"), problem);
    ASSERT_TRUE(all);
    for (const history::HistoryRow& row : *all)
        EXPECT_TRUE(row.standard.isEmpty());
}

// A whiteness tolerance judges the recorded rows as it judges the screen: kept with the save in
// the queue and read back when the rows are sent.
TEST_F(HistoryTest, RowsAreJudgedWithTheWhitenessTolerance) {
    const std::string project = dir.file("whites.col");
    testsupport::writeBytes(
        project, testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/near_whites.col"));
    color::CtrlRecord ctrl = testsupport::defaultTolerances();
    ctrl.dEPass = ctrl.dECast = 100;  // only whiteness judges
    ctrl.whitenessPass = 1.5;
    ctrl.whitenessCast = 3.0;
    ASSERT_EQ(history::recordProjectFile(project, ctrl, {}, folder()).added, 8);
    QString problem;
    const auto rows = database()->find(testsupport::filterOf(), problem);
    ASSERT_TRUE(rows) << problem.toStdString();
    std::map<QString, QString> verdicts;
    for (const history::HistoryRow& row : *rows)
        verdicts[row.sample] = row.verdict;
    // W10 below the standard's by 1.28, 5.47, -3.89, 10.31, -6.83, 7.17, 56.31 and 2.53.
    EXPECT_EQ(verdicts, (std::map<QString, QString>{{"纸浆-01", "合格"},
                                                    {"纸浆-02", "超差"},
                                                    {"纸浆-03", "合格"},
                                                    {"纸浆-04", "超差"},
                                                    {"纸浆-05", "合格"},
                                                    {"纸浆-06", "超差"},
                                                    {"回收浆-07", "超差"},
                                                    {"纸浆-08", "偏色"}}));
}

// Another program holds the history file locked: a short wait, then the rows wait in the queue
// (they are not refused: nothing is wrong with them) and go once the lock is gone.
TEST_F(HistoryTest, ALockedHistoryFileQueuesAfterAShortWait) {
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 3), folder()).added, 3);
    {
        QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
        other.setDatabaseName(QDir(folder()).filePath("history.sqlite"));
        ASSERT_TRUE(other.open());
        QSqlQuery lock(other);
        ASSERT_TRUE(lock.exec("BEGIN EXCLUSIVE"));
        QElapsedTimer timer;
        timer.start();
        const history::RecordResult held =
            history::record(testsupport::rowsFor("/lab/b.col", 4, 0.5), folder());
        EXPECT_EQ(held.outcome, history::Outcome::Queued) << held.problem.toStdString();
        EXPECT_EQ(held.refused, 0);
        EXPECT_EQ(held.waiting, 4);
        EXPECT_LT(timer.elapsed(), 4000) << "a short wait, not the old five seconds";
        lock.exec("ROLLBACK");
        other.close();
    }
    QSqlDatabase::removeDatabase("other");
    EXPECT_EQ(history::sync(folder()).added, 4);
}

// A history that cannot be reached: the rows wait in the queue, nothing is lost; once it is
// back the queue is sent, and sending again adds nothing twice.
TEST_F(HistoryTest, TheQueueHoldsRowsUntilTheHistoryIsBack) {
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");  // nothing listens there
    history::RecordResult result =
        history::record(testsupport::rowsFor("/lab/a.col", 20), folder());
    EXPECT_EQ(result.outcome, history::Outcome::Queued);
    EXPECT_EQ(result.waiting, 20);
    EXPECT_FALSE(result.problem.isEmpty());
    result = history::record(testsupport::rowsFor("/lab/a.col", 25), folder());
    EXPECT_EQ(result.waiting, 25) << "the first 20 again: no duplicates in the queue";
    EXPECT_EQ(history::sync(folder()).outcome, history::Outcome::Queued);

    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");  // the history is back
    result = history::sync(folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded);
    EXPECT_EQ(result.added, 25);
    EXPECT_EQ(history::sync(folder()).added, 0);
    QString problem;
    EXPECT_EQ(*database()->count(problem), 25);
    qunsetenv("VEXA_HISTORY");
}

// Sending the queue removes exactly what it read: rows another program queues meanwhile wait
// for the next send, and a measurement queued from two projects reaches the history with both.
TEST_F(HistoryTest, TheQueueLosesNothingQueuedWhileItIsSent) {
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    history::record(testsupport::rowsFor("/lab/a.col", 5), folder());
    history::record(testsupport::rowsFor("/lab/copy.col", 2), folder());  // two of them again
    QString problem;
    history::Location queueFile;
    queueFile.sqlitePath = QDir(folder()).filePath(history::kQueueFileName);
    auto queue = history::HistoryDatabase::open(queueFile, problem);
    ASSERT_TRUE(queue);
    const auto read = queue->queuedRows(problem);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 7u) << "one row for each project that holds a measurement";
    // Meanwhile another program queues three more, one of them a third copy of a read one.
    history::record(testsupport::rowsFor("/lab/b.col", 2, 0.5), folder());
    history::record(testsupport::rowsFor("/lab/third.col", 1), folder());
    ASSERT_TRUE(queue->removeSent(*read, problem)) << problem.toStdString();
    EXPECT_EQ(*queue->count(problem), 3) << "the two new measurements and the one still held";
    const auto left = queue->queuedRows(problem);
    ASSERT_EQ(left->size(), 3u);

    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    history::record(*read, folder());  // what was read reaches the history (as a send does)
    EXPECT_EQ(history::sync(folder()).waiting, 0);
    EXPECT_EQ(*database()->count(problem), 7) << "five and two new measurements";
    EXPECT_EQ(database()->find(testsupport::filterOf("", "%copy.col"), problem)->size(), 2u);
    EXPECT_EQ(database()->find(testsupport::filterOf("", "%third.col"), problem)->size(), 1u);
    qunsetenv("VEXA_HISTORY");
}

// A row the history reaches but refuses (an X no column can hold) is set aside with the
// database's reason and never blocks the others: the rest are recorded, the queue stays free,
// and later rows go in as ever. A queued row the history refuses goes aside the same way.
TEST_F(HistoryTest, ARefusedRowIsSetAsideAndBlocksNothing) {
    std::vector<history::HistoryRow> rows = testsupport::rowsFor("/lab/a.col", 9);
    rows[4].X = std::nan("");  // kept as NULL in a NOT NULL column: refused
    history::RecordResult result = history::record(rows, folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded);
    EXPECT_EQ(result.added, 8);
    EXPECT_EQ(result.refused, 1);
    EXPECT_TRUE(result.refusedReason.contains("NOT NULL", Qt::CaseInsensitive))
        << result.refusedReason.toStdString();
    QString problem;
    EXPECT_EQ(history::queuedCount(folder(), problem), 0) << "nothing waits behind it";
    auto refused = history::refusedRows(folder(), problem);
    ASSERT_TRUE(refused);
    ASSERT_EQ(refused->size(), 1u);
    EXPECT_EQ((*refused)[0].row.sample, "S0005");
    EXPECT_EQ((*refused)[0].reason, result.refusedReason);

    result = history::record(testsupport::rowsFor("/lab/b.col", 3, 0.5), folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded);
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.refused, 0) << "refused once, never sent again";

    // While the history is away: the queue keeps the history's constraints, so the bad row is
    // set aside at once and the others wait; once the history is back they go in.
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    std::vector<history::HistoryRow> later = testsupport::rowsFor("/lab/c.col", 4, 1.5);
    later[0].Y = std::nan("");
    result = history::record(later, folder());
    EXPECT_EQ(result.outcome, history::Outcome::Queued);
    EXPECT_EQ(result.waiting, 3);
    EXPECT_EQ(result.refused, 1);
    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    result = history::sync(folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded);
    EXPECT_EQ(result.added, 3);
    EXPECT_EQ(result.refused, 0);
    EXPECT_EQ(history::queuedCount(folder(), problem), 0);
    EXPECT_EQ(history::refusedRows(folder(), problem)->size(), 2u);
    EXPECT_EQ(*database()->count(problem), 8 + 3 + 3);
    qunsetenv("VEXA_HISTORY");
}

// A queue that cannot be read is never reported as empty.
TEST_F(HistoryTest, AnUnreadableQueueIsNotAnEmptyOne) {
    testsupport::writeBytes(dir.file(history::kQueueFileName),
                            "not a database at all, " + std::string(4096, 'x'));
    QString problem;
    EXPECT_FALSE(history::queuedCount(folder(), problem));
    EXPECT_FALSE(problem.isEmpty());
}

// In the program: a save whose history cannot be written still writes the project file, and
// the operator gets one line on the status bar, not a dialog.
using HistorySaveTest = testsupport::AppTest;

TEST_F(HistorySaveTest, ASaveGoesOnWithoutTheHistory) {
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    const std::string path = openCopy("ten_samples.col");
    std::snprintf(store::Lsample[0].name, sizeof store::Lsample[0].name, "RENAMED");
    store::Edit = 1;
    dialogs.shown.clear();
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_NE(testsupport::readBytes(path).find("RENAMED"), std::string::npos) << "saved";
    commands::finishHistoryRecording();
    EXPECT_TRUE(dialogs.shown.empty()) << "no dialog for the history";
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("暂存本地"));
    QString problem;
    EXPECT_EQ(history::queuedCount(QDir::currentPath(), problem), 10);

    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);  // the next save sends the queue with it
    commands::finishHistoryRecording();
    history::Location lab;
    lab.sqlitePath = QDir::current().filePath("history.sqlite");
    EXPECT_EQ(*history::HistoryDatabase::open(lab, problem)->count(problem), 10);
    EXPECT_EQ(runtime::statusMessage(ui::panelHandle), "历史记录已补发");

    // Neither the history nor the queue (a folder stands where it would be made): the file is
    // saved, and the operator is told in a dialog that its samples are in the file only.
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    QFile::remove(QDir::current().filePath(history::kQueueFileName));
    ASSERT_TRUE(QDir::current().mkdir(history::kQueueFileName));
    std::snprintf(store::Lsample[1].name, sizeof store::Lsample[1].name, "AGAIN");
    store::Edit = 1;
    dialogs.shown.clear();
    menu(MAINBAR_MENU1_SAVE);
    commands::finishHistoryRecording();
    EXPECT_NE(testsupport::readBytes(path).find("AGAIN"), std::string::npos) << "saved";
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].title, "历史记录");
    EXPECT_TRUE(dialogs.shown[0].text.startsWith("历史记录未能写入，本地暂存也无法保存"))
        << dialogs.shown[0].text.toStdString();
    qunsetenv("VEXA_HISTORY");
}

// A history server that takes the connection and then never says a word: the save returns
// with the file written while the recording still waits for the server; the rows reach the
// queue once the connection gives up.
TEST_F(HistorySaveTest, ASaveDoesNotWaitForAHistoryThatNeverAnswers) {
    QTcpServer silent;
    ASSERT_TRUE(silent.listen(QHostAddress::LocalHost));
    std::vector<QTcpSocket*> held;  // accepted and kept open, never read or answered
    QObject::connect(&silent, &QTcpServer::newConnection, [&] {
        while (QTcpSocket* socket = silent.nextPendingConnection())
            held.push_back(socket);
    });
    qputenv("VEXA_HISTORY",
            QString("postgresql://vexa@127.0.0.1:%1/lab").arg(silent.serverPort()).toUtf8());
    const std::string path = openCopy("ten_samples.col");
    std::snprintf(store::Lsample[0].name, sizeof store::Lsample[0].name, "RENAMED");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    EXPECT_NE(testsupport::readBytes(path).find("RENAMED"), std::string::npos) << "saved";
    EXPECT_EQ(store::Edit, 0);
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).startsWith("已保存"));
    // The samples wait in the local queue before the file is replaced; the server is asked
    // while the window goes on.
    QString problem;
    EXPECT_EQ(history::queuedCount(QDir::currentPath(), problem), 10);
    EXPECT_TRUE(held.empty()) << "the save came back before the history was asked";
    for (int i = 0; i < 100 && held.empty(); ++i)
        QTest::qWait(20);
    EXPECT_FALSE(held.empty()) << "the recording did reach the server";
    commands::finishHistoryRecording();
    EXPECT_TRUE(runtime::statusMessage(ui::panelHandle).contains("暂存本地"));
    EXPECT_EQ(history::queuedCount(QDir::currentPath(), problem), 10);
    qunsetenv("VEXA_HISTORY");
}

}  // namespace

namespace {

// 保存, 保存 again, 另存为 and 导出 of one project: the history counts each measurement once, and
// every file that holds it is kept beside it.
TEST_F(HistorySaveTest, SavesCopiesAndExportsCountEachMeasurementOnce) {
    qunsetenv("VEXA_HISTORY");
    openCopy("ten_samples.col");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    const std::string copy = dir.file("copy.col"), exported = dir.file("exported.col");
    dialogs.fileAnswers = {QString::fromStdString(copy)};
    menu(MAINBAR_MENU1_SAVEAS);
    check(2);
    check(5);
    dialogs.fileAnswers = {QString::fromStdString(exported)};
    menu(MAINBAR_MENU1_EXPROT);
    commands::finishHistoryRecording();
    QString problem;
    history::Location lab;
    lab.sqlitePath = QDir::current().filePath("history.sqlite");
    auto db = history::HistoryDatabase::open(lab, problem);
    ASSERT_TRUE(db) << problem.toStdString();
    const auto rows = db->find(testsupport::filterOf(), problem);
    ASSERT_TRUE(rows);
    EXPECT_EQ(rows->size(), 10u) << "ten measurements, however often written";
    EXPECT_EQ(history::statisticsOf(*rows).verdicts.total, 10u);
    for (const auto& [project, held] :
         {std::pair{"%ten_samples.col", 10u}, std::pair{"%copy.col", 10u},
          std::pair{"%exported.col", 2u}}) {
        EXPECT_EQ(db->find(testsupport::filterOf("", project), problem)->size(), held) << project;
    }
}

// A long history shows its first page at once and the rest, with the count, after.
TEST_F(HistorySaveTest, TheHistoryWindowShowsTheFirstPageAtOnce) {
    qunsetenv("VEXA_HISTORY");
    ASSERT_EQ(
        history::record(testsupport::rowsFor("/lab/long.col", 1200), QDir::currentPath()).added,
        1200);
    menu(MAINBAR_REPORT_HISTORY);
    auto* view =
        qobject_cast<QAbstractItemView*>(runtime::controlWidget(ui::panel4Handle, PANEL_4_TABLE));
    ASSERT_TRUE(view);
    QString summary;
    runtime::GetCtrlVal(ui::panel4Handle, PANEL_4_SUMMARY, summary);
    EXPECT_EQ(view->model()->rowCount(), 500) << "the first page";
    EXPECT_EQ(summary, "已列出前 500 条，正在读取其余的记录…");
    commands::finishHistorySearch();
    view =
        qobject_cast<QAbstractItemView*>(runtime::controlWidget(ui::panel4Handle, PANEL_4_TABLE));
    EXPECT_EQ(view->model()->rowCount(), 1200);
    runtime::GetCtrlVal(ui::panel4Handle, PANEL_4_SUMMARY, summary);
    EXPECT_TRUE(summary.startsWith("共 1200 条")) << summary.toStdString();
}

// 报表 > 历史记录: what was saved is found by name, dates and verdict; the trend has one point
// a row and the limits; a double click opens the project the row came from.
TEST_F(HistorySaveTest, TheHistoryViewFindsAndOpens) {
    qunsetenv("VEXA_HISTORY");
    const std::string first = openCopy("ten_samples.col");
    store::Edit = 1;
    menu(MAINBAR_MENU1_SAVE);
    const std::string second = dir.file("second.col");
    // Another project with the same names, measured again (every X ten lower): other rows.
    std::string again = testsupport::readBytes(first);
    for (std::size_t line = again.find('\n'); line != std::string::npos && line + 1 < again.size();
         line = again.find('\n', line + 1)) {
        std::size_t x = line + 1;  // past the number, the name and the date
        for (int field = 0; field < 3 && x != std::string::npos; ++field)
            x = again.find(' ', x + 1);
        if (x != std::string::npos && x + 1 < again.size() && again[x + 1] > '1' &&
            again[x + 1] <= '9')
            --again[x + 1];
    }
    ASSERT_TRUE(commands::saveAndRecord(second, again, 10));
    commands::finishHistoryRecording();
    menu(MAINBAR_REPORT_HISTORY);
    EXPECT_TRUE(runtime::panelWindow(ui::panel4Handle)->isVisible());
    auto* view =
        qobject_cast<QAbstractItemView*>(runtime::controlWidget(ui::panel4Handle, PANEL_4_TABLE));
    ASSERT_TRUE(view);
    EXPECT_EQ(view->model()->rowCount(), 20) << "ten samples in each of two projects";

    const auto search = [](const QString& name, int verdict) {
        runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_NAME, name);
        runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_VERDICT, verdict);
        QTest::mouseClick(runtime::controlWidget(ui::panel4Handle, PANEL_4_SEARCH), Qt::LeftButton);
    };
    search("B00", 0);  // anywhere in the name: B001 to B005 of both projects
    EXPECT_EQ(view->model()->rowCount(), 10);
    EXPECT_EQ(view->model()->index(0, 1).data().toString().left(3), "B00");
    const auto* trend = qobject_cast<runtime::GraphWidget*>(
        runtime::controlWidget(ui::panel4Handle, PANEL_4_TREND));
    ASSERT_EQ(trend->plots().size(), 1u);
    const runtime::GraphWidget::Plot& line = trend->plots().begin()->second;
    EXPECT_EQ(line.y.size(), 10u);
    ASSERT_EQ(line.x.size(), 10u) << "against the date measured";
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(line.x[static_cast<std::size_t>(r)],
                  static_cast<double>(
                      QDate::fromString(view->model()->index(r, 2).data().toString(), "yyyy-MM-dd")
                          .toJulianDay()));
    }
    EXPECT_EQ(trend->levels().size(), 2u) << "the pass and cast limits";
    QString summary;
    runtime::GetCtrlVal(ui::panel4Handle, PANEL_4_SUMMARY, summary);
    EXPECT_TRUE(summary.startsWith("共 10 条")) << summary.toStdString();

    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_OPERATOR, QString("nobody-measured-this"));
    search("", 0);
    EXPECT_EQ(view->model()->rowCount(), 0) << "filtered by who measured";
    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_OPERATOR, QString());
    // By library standard: neither project was judged against one.
    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_STANDARD, QString("纸 B-7"));
    search("", 0);
    EXPECT_EQ(view->model()->rowCount(), 0) << "filtered by standard";
    runtime::SetCtrlVal(ui::panel4Handle, PANEL_4_STANDARD, QString());
    search("", 0);
    EXPECT_EQ(view->model()
                  ->headerData(views::HistoryTableModel::StandardColumn, Qt::Horizontal)
                  .toString(),
              "标准");

    search("", 3);  // 超差 only
    for (int r = 0; r < view->model()->rowCount(); ++r)
        EXPECT_EQ(view->model()->index(r, 8).data().toString(), "超差");

    // A double click opens the project of that row.
    search("", 0);
    int row = -1;
    for (int r = 0; r < view->model()->rowCount(); ++r) {
        if (view->model()->index(r, 0).data(Qt::ToolTipRole).toString() == text::fromPath(second)) {
            row = r;
            break;
        }
    }
    ASSERT_GE(row, 0);
    view->scrollTo(view->model()->index(row, 1));
    const QRect cell = view->visualRect(view->model()->index(row, 1));
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, cell.center());
    EXPECT_EQ(store::FileName, second);
    // ...shows that sample, and the history window steps aside for it.
    const QString sample = view->model()->index(row, 1).data().toString();
    EXPECT_GE(views::currentSample(), 1);
    EXPECT_EQ(text::fromGbk(store::Lsample[views::currentSample() - 1].name), sample);
    EXPECT_FALSE(runtime::panelWindow(ui::panel4Handle)->isVisible());

    // The columns read as an operator reads them: the judged difference a number, the time
    // local to the minute; Escape closes the window.
    menu(MAINBAR_REPORT_HISTORY);
    ASSERT_TRUE(runtime::panelWindow(ui::panel4Handle)->isVisible());
    bool number = false;
    view->model()
        ->index(0, views::HistoryTableModel::JudgedDifferenceColumn)
        .data()
        .toString()
        .toDouble(&number);
    EXPECT_TRUE(number);
    EXPECT_TRUE(
        QRegularExpression(R"(^\d{4}-\d\d-\d\d \d\d:\d\d$)")
            .match(
                view->model()->index(0, views::HistoryTableModel::RecordedColumn).data().toString())
            .hasMatch());
    QWidget* window = runtime::panelWindow(ui::panel4Handle);
    window->activateWindow();
    QTest::keyClick(window, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible()) << "Escape closes it";
}

}  // namespace
