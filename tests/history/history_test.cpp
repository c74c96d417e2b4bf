// The measurement history on SQLite, the library alone: where it is, recording without
// duplicates, the schema and its steps, the filters, and the queue while the history cannot be
// reached.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>
#include <cmath>
#include <map>

#ifndef _WIN32
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#endif

#include "history/history_database.h"
#include "history/history_statistics.h"
#include "history/location.h"
#include "history/recorder.h"
#include "history/save_recording.h"
#include "history/standards_library.h"
#include "store/project_standard.h"
#include "store/sample_table.h"
#include "store/save_faults.h"
#include "tests/history/history_support.h"
#include "tests/history/lab_record_support.h"
#include "tests/support/temp_dir.h"
#include "text/language.h"
#include "text/project_standard_file.h"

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
        const auto location = history::parseLocation(c.url);
        ASSERT_EQ(static_cast<bool>(location), c.valid) << location.message().toStdString();
        if (!c.valid) {
            EXPECT_EQ(location.failure().kind, history::FailureKind::Address);
            EXPECT_FALSE(location.message().isEmpty());
            continue;
        }
        EXPECT_EQ(location->kind, c.kind);
        EXPECT_EQ(location->describe(), c.describe);
    }

    // A password is refused whatever else is wrong with the address, and never repeated.
    for (const char* url :
         {"postgresql://u:PW-0815@/db", "POSTGRESQL://u:PW-0815@db.lab/x",
          "pgsql://u:PW-0815@db.lab/x", "postgresql://u:PW-0815@db.lab:99999/x",
          "u:PW-0815@db.lab/x", "postgresql://u@db.lab/x?password=PW-0815",
          "postgresql://u@db.lab/x?sslmode=require&PASSWORD=PW-0815",
          // hidden by percent-encoding, as a URL may spell it
          "postgresql://u%3APW-0815@db.lab/x", "postgresql://u@db.lab/x?pass%77ord=PW-0815",
          "postgresql://u@db.lab/x?%70assword=PW-0815", "postgresql://u%3aPW-0815@db.lab/x"}) {
        SCOPED_TRACE(url);
        const auto location = history::parseLocation(url);
        EXPECT_FALSE(location);
        const QString problem = location.message();
        EXPECT_TRUE(problem.contains("password does not belong")) << problem.toStdString();
        EXPECT_FALSE(problem.contains("PW-0815")) << problem.toStdString();
    }
    // The options reach libpq quoted, so a value cannot add an option of its own; over TCP the
    // server is verified when the address says nothing, and a socket's folder asks for no TLS.
    EXPECT_EQ(history::parseLocation("postgresql://qc@db.lab/c")->options, "sslmode='verify-full'");
    const auto socket = history::parseLocation("postgresql://qc@localhost/c?host=%2Frun%2Fpg");
    ASSERT_TRUE(socket) << socket.message().toStdString();
    EXPECT_EQ(socket->host, "/run/pg");
    EXPECT_EQ(socket->options, "");
    EXPECT_TRUE(socket->tlsWarning().isEmpty());
    EXPECT_FALSE(history::parseLocation("postgresql://qc@localhost/c?host=evil.lab"));
    EXPECT_EQ(history::parseLocation("postgresql://qc@db.lab/c?application_name=a%27%20b%20host%3D"
                                     "evil&sslmode=require")
                  ->options,
              "sslmode='require' application_name='a\\' b host=evil'");

    testsupport::TempDir dir;
    const QString folder = QString::fromStdString(dir.path().string());
    qunsetenv("VEXA_HISTORY");
    EXPECT_EQ(history::locateHistory(folder)->sqlitePath, QDir(folder).filePath("history.sqlite"))
        << "without a setting: history.sqlite in the working folder";
    testsupport::writeBytes(dir.file("vexa-cm.ini"), "lang=zh\nhistory=sqlite://lab.sqlite\n");
    EXPECT_EQ(history::locateHistory(folder)->sqlitePath, QDir(folder).filePath("lab.sqlite"));
    qputenv("VEXA_HISTORY", "off");
    EXPECT_EQ(history::locateHistory(folder)->kind, Location::Kind::Off) << "the environment wins";
    qunsetenv("VEXA_HISTORY");
}

using HistoryTest = testsupport::HistoryFolderTest;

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
    EXPECT_EQ(*database()->count(), 53);
    const auto held = database()->find(testsupport::filterOf("", "%other.col"));
    ASSERT_TRUE(held) << held.message().toStdString();
    EXPECT_EQ(held->size(), 2u) << "the project that holds them is kept beside them";
}

#ifndef _WIN32
// The history, the queue and the standards' copy are made readable by their owner alone, even
// under a umask that would widen them (their journals follow: SQLite gives them the same mode).
TEST_F(HistoryTest, TheFilesAreTheOwnersAlone) {
    const mode_t before = ::umask(0);
    history::record(testsupport::rowsFor(QDir(folder()).filePath("a.col"), 3), folder());
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");  // away: queued
    history::record(testsupport::rowsFor(QDir(folder()).filePath("b.col"), 2, 0.5), folder());
    qunsetenv("VEXA_HISTORY");
    color::NamedStandard s;
    s.name = "A";
    s.lab = {90, 0, 1};
    const auto kept = history::keepStandard(folder(), s, history::StandardChange::New);
    ::umask(before);
    ASSERT_TRUE(kept) << kept.message().toStdString();
    int files = 0;
    for (const QFileInfo& file : QDir(folder()).entryInfoList(QDir::Files)) {
        if (!file.fileName().contains(".sqlite")) continue;
        ++files;
        struct stat st {};
        ASSERT_EQ(::stat(file.absoluteFilePath().toLocal8Bit().constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0077, 0u)
            << file.fileName().toStdString() << " mode " << std::oct << (st.st_mode & 0777);
    }
    EXPECT_GE(files, 3) << "the history, the queue and the standards' copy";
}
#endif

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
    EXPECT_EQ(*database()->count(), 4);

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
          "TEXT, standard TEXT, standard_version REAL, judgement TEXT, id INTEGER)",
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
        auto location = history::locateHistory(folder());
        const auto opened = history::HistoryDatabase::open(*location);
        EXPECT_FALSE(opened);
        EXPECT_TRUE(opened.message().contains(c.reason)) << opened.message().toStdString();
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
    EXPECT_EQ(*db->count(), 10) << "one row a measurement";
    const auto rows = db->find(testsupport::filterOf());
    ASSERT_TRUE(rows) << rows.message().toStdString();
    ASSERT_EQ(rows->size(), before.size());
    for (const history::HistoryRow& row : *rows) {
        EXPECT_EQ(row.X, before[row.sample].first) << row.sample.toStdString();
        EXPECT_EQ(row.verdict, before[row.sample].second);
    }
    for (const char* project : {"%/lot.col", "%/lot-copy.col"})
        EXPECT_EQ(db->find(testsupport::filterOf("", project))->size(), 10u) << project;
    // Recorded again from a third copy: nothing new, the copy noted.
    history::record(testsupport::rowsFor("/lab/x.col", 2), folder());
    EXPECT_EQ(*database()->count(), 12);
    EXPECT_EQ(database()->schemaVersion(), history::kSchemaVersion);
}

// The reads a lab's history makes of years of rows go through their indexes, in a new history
// and in one brought up from the first schema alike: one standard's series from the series
// index alone (a column read that the index does not carry would fetch every row's page), and a
// save's question whether it puts back a sample removed from its project from the removed ones
// alone (not every sample the project holds, for each part of the save).
TEST_F(HistoryTest, TheLabsReadsGoThroughTheirIndexes) {
    const QString path = QDir(folder()).filePath("history.sqlite");
    const struct {
        const char* what;
        QString statement;
        QString plan;  // its first step
    } reads[] = {
        {"a standard's series",
         QString("SELECT %1 FROM measurements WHERE standard = 'STD07' ORDER BY measured, "
                 "recorded, sample")
             .arg(history::kSeriesColumns),
         "SEARCH measurements USING COVERING INDEX measurements_series (standard=?)"},
        {"the samples removed from a project",
         "UPDATE measurement_projects SET deleted = NULL WHERE deleted IS NOT NULL AND project = "
         "'/lab/a.col' AND sample = 'S001'",
         "SEARCH measurement_projects USING INDEX measurement_projects_removed (project=?)"},
    };
    for (const bool upgraded : {false, true}) {
        SCOPED_TRACE(upgraded ? "upgraded from the first schema" : "new");
        QFile::remove(path);
        if (upgraded) {
            ASSERT_TRUE(QFile::copy(QString(VEXA_TEST_DATA) + "/history_v1.sqlite", path));
            QFile(path).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        }
        history::record(testsupport::rowsFor("/lab/a.col", 3), folder());
        ASSERT_EQ(database()->schemaVersion(), history::kSchemaVersion);
        for (const auto& read : reads) {
            SCOPED_TRACE(read.what);
            QStringList plan;
            {
                QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "plan");
                db.setDatabaseName(path);
                ASSERT_TRUE(db.open());
                QSqlQuery q(db);
                ASSERT_TRUE(q.exec("EXPLAIN QUERY PLAN " + read.statement));
                while (q.next())
                    plan << q.value(3).toString();
                db.close();
            }
            QSqlDatabase::removeDatabase("plan");
            ASSERT_FALSE(plan.isEmpty());
            EXPECT_EQ(plan.front(), read.plan) << plan.join(" / ").toStdString();
        }
    }
}

// An older history is brought up by the numbered steps after its version, each in a transaction
// stamped with its version: a step that cannot run leaves the database at the version before it,
// nothing of the step made.
TEST_F(HistoryTest, AnOlderSchemaIsBroughtUpStepByStep) {
    const QString path = QDir(folder()).filePath("history.sqlite");
    const QString columns =
        "project TEXT NOT NULL, project_name TEXT, sample TEXT NOT NULL, measured TEXT NOT NULL, "
        "x DOUBLE PRECISION NOT NULL, y DOUBLE PRECISION NOT NULL, z DOUBLE PRECISION NOT NULL, "
        "lstar DOUBLE PRECISION, astar DOUBLE PRECISION, bstar DOUBLE PRECISION, dlstar DOUBLE "
        "PRECISION, dastar DOUBLE PRECISION, dbstar DOUBLE PRECISION, destar DOUBLE PRECISION, "
        "formula TEXT, formula_de DOUBLE PRECISION, std_l DOUBLE PRECISION, std_a DOUBLE "
        "PRECISION, std_b DOUBLE PRECISION, de_pass DOUBLE PRECISION, de_cast DOUBLE PRECISION, "
        "dl_tol DOUBLE PRECISION, da_tol DOUBLE PRECISION, db_tol DOUBLE PRECISION, verdict TEXT, "
        "workstation TEXT, recorded TEXT, capture TEXT, operator TEXT";
    const auto columnsOf = [&] {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "look");
        db.setDatabaseName(path);
        QStringList names;
        if (db.open()) {
            const QSqlRecord record = db.record("measurements");
            for (int i = 0; i < record.count(); ++i)
                names << record.fieldName(i);
            QSqlQuery q(db);
            q.exec("SELECT version FROM schema_version ORDER BY version");
            while (q.next())
                names << "v" + q.value(0).toString();
            db.close();
        }
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("look");
        return names;
    };
    const struct {
        const char* what;
        int version;
        QString extraColumn;  // beside version 2's columns
        bool opens;
        QStringList after;  // of the columns and stamps: what must and must not be there
        QStringList absent;
    } cases[] = {
        {"version 2, as its program left it",
         2,
         "",
         true,
         {"standard", "standard_version", "v2", "v3", "v4"},
         {}},
        {"version 3 whose step 4 fails half-way (a column already there)",
         3,
         ", standard_version DOUBLE PRECISION",
         false,
         {"v3", "standard_version"},
         {"standard", "v4"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(path);
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "old");
            db.setDatabaseName(path);
            ASSERT_TRUE(db.open());
            QSqlQuery q(db);
            for (const QString& statement :
                 {"CREATE TABLE measurements (" + columns + c.extraColumn +
                      ", UNIQUE (sample, measured, x, y, z))",
                  QString("CREATE TABLE measurement_projects (sample TEXT NOT NULL, measured TEXT "
                          "NOT NULL, x DOUBLE PRECISION NOT NULL, y DOUBLE PRECISION NOT NULL, z "
                          "DOUBLE PRECISION NOT NULL, project TEXT NOT NULL, UNIQUE (sample, "
                          "measured, x, y, z, project))"),
                  QString("INSERT INTO measurements (project, sample, measured, x, y, z) VALUES "
                          "('/lab/a.col', 'S1', '2026-12-01', 80, 85, 90)"),
                  QString("CREATE TABLE schema_version (version INTEGER NOT NULL)"),
                  QString("INSERT INTO schema_version VALUES (%1)").arg(c.version)}) {
                ASSERT_TRUE(q.exec(statement)) << statement.toStdString();
            }
            db.close();
            db = QSqlDatabase();
            QSqlDatabase::removeDatabase("old");
        }
        QString problem;
        auto location = history::locateHistory(folder());
        ASSERT_TRUE(location);
        auto db = history::HistoryDatabase::open(*location);
        EXPECT_EQ(static_cast<bool>(db), c.opens) << db.message().toStdString();
        if (db) {
            EXPECT_EQ(*db->count(), 1) << "the row kept";
            EXPECT_EQ(db->schemaVersion(), history::kSchemaVersion);
            // The lab's record made of what it held: recorded and judged, one chain.
            const auto found = db->verify();
            ASSERT_TRUE(found) << found.message().toStdString();
            EXPECT_EQ(found->events, 2);
            EXPECT_FALSE(found->firstBroken);
        }
        const QStringList found = columnsOf();
        for (const QString& name : c.after)
            EXPECT_TRUE(found.contains(name)) << name.toStdString();
        for (const QString& name : c.absent)
            EXPECT_FALSE(found.contains(name)) << name.toStdString();
    }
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
    ASSERT_TRUE(database()->removeAll());  // behind the recorder's back
    history::RecordResult result = history::recordProjectFile(project, ctrl, {}, folder());
    EXPECT_EQ(result.outcome, history::Outcome::Recorded);
    EXPECT_EQ(*database()->count(), 0) << "unchanged: nothing was sent";

    std::string changed = bytes;
    changed.replace(changed.find(" A001 "), 6, " A0X1 ");
    testsupport::writeBytes(project, changed);
    EXPECT_EQ(history::recordProjectFile(project, ctrl, {}, folder()).added, 10) << "changed";
    ASSERT_TRUE(database()->removeAll());
    EXPECT_EQ(
        history::recordProjectFile(project, ctrl, {}, folder(), history::Unchanged::RecordAgain)
            .added,
        10)
        << "an import by name reads it again";
}

// LIKE's own characters are escaped with a backslash, as on PostgreSQL; a name cut inside its
// last GBK character keeps that byte, as the screen shows it.
// A row's verdict is kept in the history's own words while the program speaks English (and is
// shown in the reader's language): the lab's record reads the same from every workstation.
TEST(HistoryRows, KeepTheirVerdictInTheHistorysWordsInEveryLanguage) {
    ASSERT_TRUE(text::useLanguage(text::Language::English));
    const auto rows = history::rowsOf("/lab/a.col", testsupport::samplesOf(3), {},
                                      testsupport::defaultTolerances());
    text::useLanguage(text::Language::Chinese);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].verdict, "合格");
    EXPECT_EQ(rows[1].verdict, "偏色");
    EXPECT_EQ(rows[2].verdict, "超差");
}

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
    ASSERT_EQ(history::record(testsupport::seriesRows("/lab/a.col", 40), folder()).added, 40);
    auto db = database();
    testsupport::expectSeriesAsFound(*db);
}

// history stats and the history window's count: one aggregate of the database's, the same
// figures as the rows found give.
TEST_F(HistoryTest, TheAggregatesAreTheRowsFigures) {
    ASSERT_EQ(history::record(testsupport::unevenRows("/lab/u.col"), folder()).added, 60);
    auto db = database();
    ASSERT_TRUE(db);
    testsupport::expectAggregatesAsRowByRow(*db);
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
    auto found = database()->find(testsupport::filterOf());
    ASSERT_TRUE(found);
    for (const auto& row : *found)
        EXPECT_EQ(row.operatorName, "张三");
    history::Filter byOperator;
    byOperator.operatorPattern = "李%";
    EXPECT_TRUE(database()->find(byOperator)->empty());
    byOperator.operatorPattern = "张%";
    EXPECT_EQ(database()->find(byOperator)->size(), 10u);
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
        const auto rows = db->find(filter);
        return rows ? static_cast<int>(rows->size()) : -1;
    };
    EXPECT_EQ(count(testsupport::filterOf()), 36);
    EXPECT_EQ(count(testsupport::filterOf("S000_")), 9 + 6) << "S0001..S0009 in both";
    EXPECT_EQ(count(testsupport::filterOf("", "%b.col")), 6);
    EXPECT_EQ(count(testsupport::filterOf("", "", "2026-03-01", "2026-04-30")), 6 + 2)
        << "months 3 and 4: six in a, two in b";
    EXPECT_EQ(count(testsupport::filterOf("", "/lab/a.col", "", "", "合格")), 10);
    EXPECT_EQ(count(testsupport::filterOf("", "", "", "", "", 5)), 5) << "a limit";
    const auto rows = db->find(testsupport::filterOf("S0002", "/lab/a.col"));
    ASSERT_EQ(rows->size(), 1u);
    EXPECT_EQ((*rows)[0].verdict, "偏色");
    EXPECT_EQ((*rows)[0].measured, "2026-02-02");
    EXPECT_EQ((*rows)[0].X, 78.51);
    EXPECT_EQ((*rows)[0].projectName, "a.col");
}

// Each row names the library standard its sample was judged against, as the project's side file
// says; judged again by a new version, the row shows it and the record keeps the judgement by the
// version before.
TEST_F(HistoryTest, RowsNameTheLibraryStandardAndItsVersion) {
    const std::string project = dir.file("named.col");
    testsupport::writeBytes(
        project, testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/near_whites.col"));
    // near_whites.col was judged against L* 94.80 a* 0.60 b* -3.80.
    ASSERT_TRUE(text::saveProjectStandard(
        project, store::ProjectStandard{"纸 B-7", 1, true, 94.8, 0.6, -3.8, {}, 0, 0, false, {}}));
    const color::CtrlRecord ctrl = testsupport::defaultTolerances();
    ASSERT_EQ(history::recordProjectFile(project, ctrl, {}, folder()).added, 8);
    // Version 2 of the same standard: the rows show it, each with its judgement by version 1
    // before in the record.
    ASSERT_TRUE(text::saveProjectStandard(
        project, store::ProjectStandard{"纸 B-7", 2, true, 94.8, 0.6, -3.8, {}, 0, 0, false, {}}));
    history::recordProjectFile(project, ctrl, {}, folder(), history::Unchanged::RecordAgain);
    QString problem;
    history::Filter named = testsupport::filterOf();
    named.standard = "纸 B-7";
    const auto rows = database()->find(named);
    ASSERT_TRUE(rows) << rows.message().toStdString();
    ASSERT_EQ(rows->size(), 8u);
    for (const history::HistoryRow& row : *rows) {
        SCOPED_TRACE(row.sample.toStdString());
        EXPECT_EQ(row.standardVersion, 2.0);
        history::EventFilter of;
        of.sample = row.sample;
        const auto events = database()->events(of);
        ASSERT_TRUE(events) << events.message().toStdString();
        std::vector<int> versions;
        for (const history::Event& e : *events) {
            if (e.kind == history::event_kind::kJudged)
                versions.push_back(e.detail.contains("\"version\":1") ? 1 : 2);
        }
        EXPECT_EQ(versions, (std::vector<int>{1, 2}));
    }
    named.standard = "other";
    EXPECT_EQ(database()->find(named)->size(), 0u);
    // A project without a side file names none.
    const std::string plain = dir.file("plain.col");
    testsupport::writeBytes(
        plain, testsupport::readBytes(std::string(VEXA_TEST_DATA) + "/ten_samples.col"));
    ASSERT_EQ(history::recordProjectFile(plain, ctrl, {}, folder()).added, 10);
    const auto all = database()->find(testsupport::filterOf("A00%"));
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
    const auto rows = database()->find(testsupport::filterOf());
    ASSERT_TRUE(rows) << rows.message().toStdString();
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
    EXPECT_EQ(*database()->count(), 25);
    qunsetenv("VEXA_HISTORY");
}

// A save kept in the queue that cannot be read back as it was kept (its bytes changed behind the
// program's back, as a damaged page would change them) is set aside with its reason and listed;
// the saves before and after it go, and it is never sent or counted as waiting again.
TEST_F(HistoryTest, AnUnreadableQueueEntryIsSetAsideAndBlocksNothing) {
    const struct {
        const char* damage;  // SQL run on the queue over the second save's entry
        const char* what;
    } cases[] = {
        {"UPDATE outbox_pieces SET bytes = CAST(REPLACE(CAST(bytes AS TEXT), '83.2', '84.2') AS "
         "BLOB)",
         "a value changed"},
        {"UPDATE outbox_pieces SET bytes = CAST('not a project' AS BLOB)", "bytes of no project"},
        {"DELETE FROM outbox_pieces", "its pieces gone"},
    };
    const color::CtrlRecord ctrl = testsupport::defaultTolerances();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::TempDir here;
        const QString folder = QString::fromStdString(here.path().string());
        qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
        for (const char* name : {"a.col", "b.col", "c.col"}) {
            const std::string project = here.file(name);
            testsupport::writeProject(project, testsupport::samplesOf(5, name[0] - 'a'));
            ASSERT_EQ(history::recordProjectFile(project, ctrl, {}, folder).outcome,
                      history::Outcome::Queued);
        }
        {
            QSqlDatabase queue = QSqlDatabase::addDatabase("QSQLITE", "damage");
            queue.setDatabaseName(QDir(folder).filePath(history::kQueueFileName));
            ASSERT_TRUE(queue.open());
            QSqlQuery q(queue);
            ASSERT_TRUE(q.exec(QString(c.damage) + " WHERE entry = (SELECT id FROM outbox WHERE "
                                                   "project LIKE '%b.col')"))
                << q.lastError().text().toStdString();
            ASSERT_GE(q.numRowsAffected(), 1);
            queue.close();
        }
        QSqlDatabase::removeDatabase("damage");

        qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
        history::RecordResult result = history::sync(folder);
        EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
        EXPECT_EQ(result.added, 10) << "a and c";
        EXPECT_EQ(result.entriesSetAside, 1);
        EXPECT_TRUE(result.entrySetAside.contains("b.col")) << result.entrySetAside.toStdString();
        const auto aside = history::entriesSetAside(folder);
        ASSERT_TRUE(aside);
        ASSERT_EQ(aside->size(), 1u);
        EXPECT_TRUE((*aside)[0].project.endsWith("b.col"));
        EXPECT_FALSE((*aside)[0].reason.isEmpty());
        EXPECT_EQ(*history::queuedCount(folder), 0) << "set aside, not waiting";
        result = history::sync(folder);
        EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
        EXPECT_EQ(result.added + result.entriesSetAside, 0) << "never sent again";
        // Saved again, the project is recorded from its file: the entry set aside is no reason
        // to take it for unchanged.
        const std::string b = here.file("b.col");
        EXPECT_EQ(history::recordProjectFile(b, ctrl, {}, folder).added, 5);
    }
    qunsetenv("VEXA_HISTORY");
}

#ifndef _WIN32
// What a client sent a fake server that offers no TLS: it answers "no" to the request for TLS
// and keeps whatever comes after it.
struct FakeServer {
    int listener = -1;
    int port = 0;
    std::string firstMessage, afterRefusal;
    std::thread thread;

    FakeServer() {
        listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof address;
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 4);
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        thread = std::thread([this] { serveOne(); });
    }
    ~FakeServer() {
        if (thread.joinable()) thread.join();
        ::close(listener);
    }
    // Bytes within `ms` milliseconds, until the client closes or goes quiet.
    static std::string readFor(int socket, int ms) {
        std::string bytes;
        char buffer[512];
        pollfd wanted{socket, POLLIN, 0};
        while (::poll(&wanted, 1, ms) > 0) {
            const ssize_t got = ::recv(socket, buffer, sizeof buffer, 0);
            if (got <= 0) break;
            bytes.append(buffer, static_cast<std::size_t>(got));
        }
        return bytes;
    }
    void serveOne() {
        pollfd wanted{listener, POLLIN, 0};
        if (::poll(&wanted, 1, 10000) <= 0) return;
        const int client = ::accept(listener, nullptr, nullptr);
        firstMessage = readFor(client, 500);
        // 80877103: the request for TLS. The server has none.
        if (firstMessage == std::string("\0\0\0\x08\x04\xd2\x16\x2f", 8)) {
            ::send(client, "N", 1, 0);
            afterRefusal = readFor(client, 700);
        }
        ::close(client);
    }
};

// Over TCP with nothing said, nothing goes to a server that cannot prove itself: the client asks
// for TLS and, refused, sends no login in clear; the rows wait. With sslmode=disable named, the
// login goes as asked (and the address is warned about).
TEST_F(HistoryTest, WithoutTlsNothingGoesToTheServerUnlessTheAddressSaysSo) {
    const struct {
        const char* options;
        bool tlsAskedFirst;
        bool loginInClear;
        bool warned;
    } cases[] = {
        {"", true, false, false},
        {"?sslmode=verify-ca", true, false, true},
        {"?sslmode=prefer", true, true, true},
        {"?sslmode=disable", false, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.options);
        FakeServer server;
        const QString address =
            QString("postgresql://qc@127.0.0.1:%1/lab%2").arg(server.port).arg(c.options);
        qputenv("VEXA_HISTORY", address.toUtf8());
        const history::RecordResult result =
            history::record(testsupport::rowsFor("/lab/a.col", 3), folder());
        server.thread.join();
        EXPECT_EQ(result.outcome, history::Outcome::Queued) << result.problem.toStdString();
        EXPECT_EQ(result.waiting, 3);
        const bool asked = server.firstMessage.size() == 8 && server.firstMessage[4] == '\x04';
        EXPECT_EQ(asked, c.tlsAskedFirst);
        const std::string login = asked ? server.afterRefusal : server.firstMessage;
        EXPECT_EQ(login.find(std::string("user\0qc", 7)) != std::string::npos, c.loginInClear);
        EXPECT_EQ(!history::parseLocation(address)->tlsWarning().isEmpty(), c.warned);
        std::filesystem::remove(dir.file(history::kQueueFileName));
    }
    qunsetenv("VEXA_HISTORY");
}
#endif

// Sending the queue removes exactly what it read: rows another program queues meanwhile wait
// for the next send, and a measurement queued from two projects reaches the history with both.
TEST_F(HistoryTest, TheQueueLosesNothingQueuedWhileItIsSent) {
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    history::record(testsupport::rowsFor("/lab/a.col", 5), folder());
    history::record(testsupport::rowsFor("/lab/copy.col", 2), folder());  // two of them again
    QString problem;
    auto queue = history::Outbox::open(folder());
    ASSERT_TRUE(queue) << queue.message().toStdString();
    {
        // The queue's journal is a write-ahead log (kept in its file): the sender reads while a
        // save writes.
        QSqlDatabase look = QSqlDatabase::addDatabase("QSQLITE", "journal");
        look.setDatabaseName(QDir(folder()).filePath(history::kQueueFileName));
        ASSERT_TRUE(look.open());
        {
            QSqlQuery mode(look);
            ASSERT_TRUE(mode.exec("PRAGMA journal_mode") && mode.next());
            EXPECT_EQ(mode.value(0).toString(), "wal");
        }
        look.close();
        look = QSqlDatabase();
        QSqlDatabase::removeDatabase("journal");
    }
    const auto read = queue->queuedRows();
    ASSERT_TRUE(read);
    EXPECT_EQ(read->size(), 7u) << "one row for each project that holds a measurement";
    // Meanwhile another program queues three more, one of them a third copy of a read one.
    history::record(testsupport::rowsFor("/lab/b.col", 2, 0.5), folder());
    history::record(testsupport::rowsFor("/lab/third.col", 1), folder());
    const auto removed = queue->removeSent(*read);
    ASSERT_TRUE(removed) << removed.message().toStdString();
    EXPECT_EQ(queue->waiting().value_or(-1), 3)
        << "the two new measurements and the one still held";
    const auto left = queue->queuedRows();
    ASSERT_EQ(left->size(), 3u);

    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    history::record(*read, folder());  // what was read reaches the history (as a send does)
    EXPECT_EQ(history::sync(folder()).waiting, 0);
    EXPECT_EQ(*database()->count(), 7) << "five and two new measurements";
    EXPECT_EQ(database()->find(testsupport::filterOf("", "%copy.col"))->size(), 2u);
    EXPECT_EQ(database()->find(testsupport::filterOf("", "%third.col"))->size(), 1u);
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
    EXPECT_EQ(history::queuedCount(folder()).value_or(-1), 0) << "nothing waits behind it";
    auto refused = history::refusedRows(folder());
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
    EXPECT_EQ(history::queuedCount(folder()).value_or(-1), 0);
    EXPECT_EQ(history::refusedRows(folder())->size(), 2u);
    EXPECT_EQ(*database()->count(), 8 + 3 + 3);
    qunsetenv("VEXA_HISTORY");
}

// A queue that cannot be read is never reported as empty.
TEST_F(HistoryTest, AnUnreadableQueueIsNotAnEmptyOne) {
    testsupport::writeBytes(dir.file(history::kQueueFileName),
                            "not a database at all, " + std::string(4096, 'x'));
    const auto waiting = history::queuedCount(folder());
    EXPECT_FALSE(waiting);
    EXPECT_FALSE(waiting.message().isEmpty());
}

}  // namespace

namespace {

// A project too big for one offer, with no queue to keep it: the recording opens the history
// once for the whole project, not once for each part of it.
TEST_F(HistoryTest, ARecordingOpensTheHistoryOnceNotOnceAChunk) {
    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");
    // Where the queue would be, a folder: nothing can be kept there.
    ASSERT_TRUE(QDir(folder()).mkdir(history::kQueueFileName));
    const auto opensFor = [&](int samples) {
        const long long before = history::HistoryDatabase::opened();
        const std::string project =
            QDir(folder()).filePath(QString("p%1.col").arg(samples)).toStdString();
        testsupport::writeProject(project, testsupport::samplesOf(samples, samples));
        const history::RecordResult result =
            history::recordProjectFile(project, testsupport::defaultTolerances(), {}, folder());
        EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
        EXPECT_EQ(result.added, samples);
        return history::HistoryDatabase::opened() - before;
    };
    const long long oneChunk = opensFor(10);
    EXPECT_GE(oneChunk, 1);
    EXPECT_EQ(opensFor(12000), oneChunk) << "rows sent in more than one chunk, one connection";
    qunsetenv("VEXA_HISTORY");
}

}  // namespace
