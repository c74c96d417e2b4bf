// The lab's record through vexa-cli: thirty readings judged against a library standard by
// CMC(2:1), a sample renamed and one removed; the history, the project's statistics and the log
// agree, and a row changed behind the program's back is named by history verify.
#include <gtest/gtest.h>

#include <filesystem>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"
#include "tests/support/thirty_readings.h"

namespace {

using testsupport::cli;
using testsupport::CliRun;

class CliLabRecord : public testing::Test {
  protected:
    void SetUp() override { qputenv("VEXA_HISTORY", "sqlite://lab.sqlite"); }
    void TearDown() override { qunsetenv("VEXA_HISTORY"); }
    CliRun run(const QStringList& arguments) { return cli(arguments, dir.path().string()); }
    // The lines of a listing after its title line.
    QStringList rowsOf(const QStringList& arguments) {
        const CliRun listed = run(arguments);
        EXPECT_EQ(listed.status, 0) << listed.err;
        QStringList lines = QString::fromStdString(listed.out).split('\n', Qt::SkipEmptyParts);
        if (!lines.isEmpty()) lines.removeFirst();
        return lines;
    }
    // The lines of a statistics listing that count the verdicts.
    static QStringList countsOf(const std::string& listing) {
        QStringList counts;
        for (const QString& line : QString::fromStdString(listing).split('\n')) {
            if (line.startsWith("合格\t") || line.startsWith("偏色\t") ||
                line.startsWith("超差\t") || line.startsWith("样品数\t"))
                counts << line;
        }
        return counts;
    }
    testsupport::TempDir dir;
};

// A standard made from X, Y, Z (more decimals than the file keeps of a sample's values and
// differences) names every sample judged against it: in the history its save recorded, in
// another history the file is imported into, and in the project's CSV.
TEST_F(CliLabRecord, AStandardFromXyzNamesEverySampleOfTheFile) {
    testsupport::writeBytes(dir.file("p.dat"), testsupport::thirtyReadings());
    ASSERT_EQ(run({"convert", "p.dat", "P.col"}).status, 0);
    ASSERT_EQ(run({"standards", "add", "白布 X", "--xyz", "78.4371", "83.0719", "88.5137"}).status,
              0);
    ASSERT_EQ(run({"recalc", "P.col", "--standard", "白布 X"}).status, 0);
    EXPECT_EQ(rowsOf({"history", "query", "--standard", "白布 X"}).size(), 30);
    qputenv("VEXA_HISTORY", "sqlite://other.sqlite");
    const CliRun imported = run({"history", "import", "P.col"});
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(rowsOf({"history", "query", "--standard", "白布 X"}).size(), 30);
    ASSERT_EQ(run({"export", "P.col", "--csv", "P.csv"}).status, 0);
    QStringList lines = QString::fromStdString(testsupport::readBytes(dir.file("P.csv")))
                            .split("\r\n", Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 31);
    lines.removeFirst();
    for (const QString& line : lines)
        EXPECT_TRUE(line.contains(",白布 X (第 1 版),")) << line.toStdString();
}

// history import of files on disk: sent straight from them, every file in one transaction, with
// no copy of them in the queue (the queue file is not even made); with the history away, kept in
// the queue as a save keeps its project, and sent once it is back.
TEST_F(CliLabRecord, ImportedFilesGoStraightFromTheDiskOrWaitInTheQueue) {
    qputenv("VEXA_HISTORY", "off");
    testsupport::writeBytes(dir.file("p.dat"), testsupport::thirtyReadings());
    ASSERT_EQ(run({"convert", "p.dat", "A.col"}).status, 0);
    testsupport::writeBytes(dir.file("B.col"), testsupport::readBytes(std::string(VEXA_TEST_DATA) +
                                                                      "/ten_samples.col"));
    testsupport::writeBytes(dir.file("C.col"), testsupport::readBytes(std::string(VEXA_TEST_DATA) +
                                                                      "/capture_three.col"));
    const std::filesystem::path queue = dir.path() / "history-queue.sqlite";
    ASSERT_FALSE(std::filesystem::exists(queue));

    qputenv("VEXA_HISTORY", "sqlite://imported.sqlite");
    const CliRun both = run({"history", "import", "A.col", "B.col"});
    EXPECT_EQ(both.status, 0) << both.err;
    EXPECT_NE(both.err.find("40 samples added from 2 files"), std::string::npos) << both.err;
    EXPECT_FALSE(std::filesystem::exists(queue)) << "nothing was copied into a queue";
    EXPECT_EQ(rowsOf({"history", "query"}).size(), 40);
    EXPECT_EQ(rowsOf({"history", "query", "--project", "%B.col"}).size(), 10);
    const CliRun missing = run({"history", "import", "B.col", "nowhere.col"});
    EXPECT_EQ(missing.status, 1) << "one file is not there";
    EXPECT_NE(missing.err.find("nowhere.col"), std::string::npos) << missing.err;
    EXPECT_NE(missing.err.find("0 samples added from 1 files"), std::string::npos) << missing.err;

    // Away: kept in the queue, nothing lost; back: sent, once.
    qputenv("VEXA_HISTORY", "postgresql://qc@127.0.0.1:1/lab?sslmode=disable");
    EXPECT_EQ(run({"history", "import", "C.col"}).status, 1);
    EXPECT_TRUE(std::filesystem::exists(queue));
    qputenv("VEXA_HISTORY", "sqlite://imported.sqlite");
    const CliRun synced = run({"history", "sync"});
    EXPECT_EQ(synced.status, 0) << synced.err;
    EXPECT_EQ(rowsOf({"history", "query"}).size(), 43);
    EXPECT_EQ(run({"history", "import", "A.col", "B.col", "C.col"}).status, 0);
    EXPECT_EQ(rowsOf({"history", "query"}).size(), 43) << "each measurement once";
}

TEST_F(CliLabRecord, JudgementsRenamesAndRemovalsAgreeAndTheChainTellsATamperedRow) {
    testsupport::writeBytes(dir.file("p.dat"), testsupport::thirtyReadings());
    ASSERT_EQ(run({"convert", "p.dat", "P.col"}).status, 0);
    ASSERT_EQ(run({"standards", "add", "漂白棉 A-12", "--lab", "93.0", "-0.7", "0.4", "--tol",
                   "de:0.5:1", "--formula", "cmc:2:1"})
                  .status,
              0);
    const CliRun judged = run({"recalc", "P.col", "--standard", "漂白棉 A-12"});
    ASSERT_EQ(judged.status, 0) << judged.err;

    // The history by the standard finds all thirty, with the verdicts the project shows.
    const QStringList byStandard = rowsOf({"history", "query", "--standard", "漂白棉 A-12"});
    ASSERT_EQ(byStandard.size(), 30);
    for (const QString& row : byStandard)
        EXPECT_EQ(row.section('\t', 13, 13), "CMC(2:1)") << row.toStdString();
    const QStringList shown = countsOf(run({"stats", "P.col", "--standard", "漂白棉 A-12"}).out);
    ASSERT_EQ(shown.size(), 4) << "the project's counts";
    EXPECT_EQ(countsOf(run({"history", "stats", "--standard", "漂白棉 A-12"}).out), shown);
    // In English, the same figures under English titles, as stats --lang en gives them.
    const std::string english =
        run({"history", "stats", "--standard", "漂白棉 A-12", "--lang", "en"}).out;
    const std::string chinese = run({"history", "stats", "--standard", "漂白棉 A-12"}).out;
    EXPECT_EQ(english.rfind("Statistics\tL*\t", 0), 0u) << english;
    const auto figures = [](const std::string& listing) {
        QStringList lines = QString::fromStdString(listing).split('\n');
        for (QString& line : lines)
            line = line.section('\t', 1);
        return lines;
    };
    EXPECT_EQ(figures(english), figures(chinese));
    const std::string projectStats =
        run({"stats", "P.col", "--standard", "漂白棉 A-12", "--lang", "en"}).out;
    for (const char* title : {"\nMean\t", "\nSamples\t30\n", "\nPassed\t"}) {
        EXPECT_NE(english.find(title), std::string::npos) << title << english;
        EXPECT_NE(projectStats.find(title), std::string::npos) << title << projectStats;
    }

    // Renamed: still thirty measurements, the new name shown, the old one in the log.
    const QString oldName = byStandard[1].section('\t', 1, 1);
    ASSERT_EQ(run({"rename", "P.col", "2", "改后"}).status, 0);
    const QStringList all = rowsOf({"history", "query"});
    EXPECT_EQ(all.size(), 30);
    EXPECT_EQ(all.filter("\t改后\t").size(), 1);
    EXPECT_EQ(all.filter("\t" + oldName + "\t").size(), 0);
    const CliRun log = run({"history", "log", "--sample", "改后", "--json"});
    ASSERT_EQ(log.status, 0) << log.err;
    const QJsonArray events = QJsonDocument::fromJson(QByteArray::fromStdString(log.out)).array();
    QStringList kinds;
    for (const QJsonValue& e : events)
        kinds << e.toObject()["kind"].toString();
    EXPECT_EQ(kinds, (QStringList{"recorded", "judged", "judged", "renamed"}));
    ASSERT_EQ(events.size(), 4);
    const QJsonObject renamed = events[3].toObject();
    EXPECT_EQ(renamed["old"].toString(), oldName);
    EXPECT_EQ(renamed["new"].toString(), "改后");
    for (const char* key : {"time", "operator", "workstation", "sample"})
        EXPECT_TRUE(renamed.contains(key)) << key;
    EXPECT_EQ(events[2].toObject()["old"].toObject()["formula"].toString(), "dE*")
        << "the judgement before the standard's";
    EXPECT_EQ(events[2].toObject()["new"].toObject()["formula"].toString(), "CMC(2:1)");

    // Removed: the measurement stays, no longer the project's.
    ASSERT_EQ(run({"delete", "P.col", "3"}).status, 0);
    EXPECT_EQ(rowsOf({"history", "query"}).size(), 30);
    EXPECT_EQ(rowsOf({"history", "query", "--project", "%P.col"}).size(), 29);

    // Signed: who, what it means, and the judgements signed.
    ASSERT_EQ(run({"sign", "P.col", "--meaning", "审核", "--samples", "1-2"}).status, 0);
    const QJsonArray after =
        QJsonDocument::fromJson(QByteArray::fromStdString(run({"history", "log", "--json"}).out))
            .array();
    ASSERT_FALSE(after.isEmpty());
    const QJsonObject signature = after.last().toObject();
    EXPECT_EQ(signature["kind"].toString(), "signed");
    EXPECT_EQ(signature["new"].toObject()["meaning"].toString(), "审核");
    EXPECT_EQ(signature["new"].toObject()["samples"].toArray().size(), 2);
    EXPECT_EQ(signature["new"].toObject()["digest"].toString().size(), 64);
    EXPECT_EQ(run({"sign", "P.col", "--meaning", "看过"}).status, 2);

    const CliRun whole = run({"history", "verify"});
    EXPECT_EQ(whole.status, 0) << whole.err;
    EXPECT_EQ(whole.out.rfind("完整: ", 0), 0u) << whole.out;
    QProcess sqlite;
    sqlite.setWorkingDirectory(QString::fromStdString(dir.path().string()));
    sqlite.start("sqlite3", {"lab.sqlite", "UPDATE events SET detail = '{}' WHERE id = 7"});
    ASSERT_TRUE(sqlite.waitForFinished(10000));
    ASSERT_EQ(sqlite.exitCode(), 0) << sqlite.readAllStandardError().toStdString();
    const CliRun broken = run({"history", "verify"});
    EXPECT_EQ(broken.status, 1);
    EXPECT_NE(broken.err.find("第 7 条事件不符"), std::string::npos) << broken.err;
    // Bad words are refused before anything is written.
    EXPECT_EQ(run({"rename", "P.col", "2", "有 空格"}).status, 2);
    EXPECT_EQ(run({"rename", "P.col", "99", "X"}).status, 2);
    EXPECT_EQ(run({"delete", "P.col", "0"}).status, 2);
}

}  // namespace
