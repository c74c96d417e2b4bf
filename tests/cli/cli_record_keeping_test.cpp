// Nothing lost between the meter, the file and the lab: vexa-cli killed while it saves and
// records, a damaged or missing queue, outputs onto the program's own files.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QProcess>
#include <QThread>
#include <filesystem>
#include <random>
#include <set>

#include "tests/support/cli_run.h"
#include "tests/support/temp_dir.h"

namespace {

using testsupport::cli;
using testsupport::CliRun;
using testsupport::readBytes;
using testsupport::writeBytes;

// A capture of `records` samples measured on day `day` of January, every X its own.
std::string capture(int records, int day) {
    std::string bytes;
    char line[200];
    for (int k = 0; k < records; ++k) {
        std::snprintf(line, sizeof line,
                      "##%04d 2026-01-%02d X=%.2f Y=83.20 Z=88.80 stdL=93.10 stdA=-0.79 "
                      "stdB=0.31 stdl=91.21 stda=-0.78 stdb=0.28 dE=0.51 dEh=0.51\r\n",
                      k + 1, day, 60 + k * 0.01);
        bytes += line;
    }
    return bytes;
}

// The history's rows (a title line, then one a sample) that a project holds.
QStringList historyRowsOf(const std::string& project, const std::string& folder) {
    const CliRun run =
        cli({"history", "query", "--project", QString::fromStdString(project)}, folder);
    QStringList lines = QString::fromStdString(run.out).split('\n', Qt::SkipEmptyParts);
    if (!lines.isEmpty()) lines.removeFirst();
    return lines;
}

// Conversions killed at random moments, before, while and after the project file is written
// and while its samples are recorded: after one sync every project on disk has each of its
// samples in the history exactly once.
TEST(RecordKeeping, KilledAtAnyMomentEverySavedSampleIsRecordedOnceAfterASync) {
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    qputenv("VEXA_HISTORY", "sqlite://lab.sqlite");
    constexpr int kRecords = 600;
    // How long one conversion takes here: the kills fall anywhere inside it.
    writeBytes(dir.file("warm.dat"), capture(kRecords, 28));
    QElapsedTimer timer;
    timer.start();
    ASSERT_EQ(cli({"convert", "warm.dat", "warm.col"}, folder).status, 0);
    const int span = std::max(20, static_cast<int>(timer.elapsed() * 3 / 2));
    std::mt19937 random(20261217);
    constexpr int kRounds = 16;
    int saved = 0, missingBeforeSync = 0;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "r" + std::to_string(round);
        writeBytes(dir.file(name + ".dat"), capture(kRecords, round + 1));
        QProcess convert;
        convert.setWorkingDirectory(QString::fromStdString(folder));
        convert.start(VEXA_CLI, {"convert", QString::fromStdString(name + ".dat"),
                                 QString::fromStdString(name + ".col")});
        ASSERT_TRUE(convert.waitForStarted());
        QThread::msleep(std::uniform_int_distribution<int>(0, span)(random));
        convert.kill();
        convert.waitForFinished();
        if (!std::filesystem::exists(dir.file(name + ".col"))) continue;
        ++saved;
        if (historyRowsOf("%/" + name + ".col", folder).size() < kRecords) ++missingBeforeSync;
    }
    const CliRun sync = cli({"history", "sync"}, folder);
    EXPECT_EQ(sync.status, 0) << sync.err;
    for (int round = 0; round < kRounds; ++round) {
        const std::string name = "r" + std::to_string(round);
        if (!std::filesystem::exists(dir.file(name + ".col"))) continue;
        SCOPED_TRACE(name);
        const QStringList rows = historyRowsOf("%/" + name + ".col", folder);
        std::set<QString> samples;
        for (const QString& row : rows)
            samples.insert(row.section('\t', 1, 2));  // name and date
        EXPECT_EQ(rows.size(), kRecords);
        EXPECT_EQ(samples.size(), static_cast<std::size_t>(kRecords)) << "each once";
    }
    std::fprintf(stderr, "%d of %d projects saved, %d of them recorded by the sync\n", saved,
                 kRounds, missingBeforeSync);
    EXPECT_GT(saved, 0) << "some kills must come after the file was written";
    EXPECT_EQ(cli({"history", "queue"}, folder).out.substr(0, 15), "等待发送\t0\n");
    qunsetenv("VEXA_HISTORY");
}

// A queue file damaged beyond reading is set aside (kept) and a new one started: the history,
// which is there, gets the samples, and the command succeeds. With no queue and no history the
// samples have nowhere to go: the project is written, the command fails and says why.
TEST(RecordKeeping, ADamagedOrMissingQueueIsNeverTakenForSuccess) {
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    writeBytes(dir.file("a.dat"), capture(12, 3));
    const std::string damaged = "not a database " + std::string(4096, 'x');
    writeBytes(dir.file("history-queue.sqlite"), damaged);
    qputenv("VEXA_HISTORY", "sqlite://lab.sqlite");
    CliRun run = cli({"convert", "a.dat", "a.col"}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("was damaged: kept as"), std::string::npos) << run.err;
    EXPECT_EQ(historyRowsOf("%a.col", folder).size(), 12);
    int keptAside = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("history-queue.sqlite.damaged-", 0) == 0) {
            ++keptAside;
            EXPECT_EQ(readBytes(entry.path().string()), damaged);
        }
    }
    EXPECT_EQ(keptAside, 1);
    EXPECT_EQ(cli({"history", "queue"}, folder).status, 0) << "a new queue";

    // No history to reach, and a queue that cannot be made (a folder stands in its place).
    std::filesystem::remove(dir.file("history-queue.sqlite"));
    std::filesystem::create_directory(dir.file("history-queue.sqlite"));
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    run = cli({"convert", "a.dat", "b.col"}, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(std::filesystem::exists(dir.file("b.col"))) << "the project itself is saved";
    EXPECT_NE(run.err.find("in no history and no queue"), std::string::npos) << run.err;
    qunsetenv("VEXA_HISTORY");
}

#ifndef _WIN32
// A history the user may not write is no fault of the rows: they wait in the queue, nothing is
// set aside, and they go once the history can take them. When the queue cannot keep them
// either, the command fails and says the samples are in the project file only.
TEST(RecordKeeping, AHistoryOrQueueThatCannotBeWrittenSetsNothingAside) {
    namespace fs = std::filesystem;
    using testsupport::cliAsUser;
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    const auto allowed = [](const std::string& path, fs::perms perms) {
        fs::permissions(path, perms, fs::perm_options::replace);
    };
    constexpr fs::perms readOnly =
        fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    constexpr fs::perms everyone = fs::perms::all;
    for (const int day : {6, 7, 8})
        writeBytes(dir.file("d" + std::to_string(day) + ".dat"), capture(40, day));
    fs::create_directory(dir.file("out"));
    allowed(dir.file("out"), everyone);
    allowed(folder, everyone);
    qputenv("VEXA_HISTORY", "sqlite://lab.sqlite");
    ASSERT_EQ(cli({"convert", "d6.dat", "d6.col"}, folder).status, 0);
    ASSERT_EQ(historyRowsOf("%d6.col", folder).size(), 40);
    fs::remove(dir.file("history-queue.sqlite"));
    allowed(dir.file("lab.sqlite"), readOnly);

    CliRun run = cliAsUser({"convert", "d7.dat", "d7.col"}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("40 samples wait in"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("set aside"), std::string::npos) << run.err;
    run = cliAsUser({"history", "queue"}, folder);
    EXPECT_EQ(run.out.substr(0, 26), "等待发送\t40\n拒收\t0\n") << run.out << run.err;
    // Still read-only: a sync keeps them waiting and says so.
    run = cliAsUser({"history", "sync"}, folder);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("40 samples wait in"), std::string::npos) << run.err;

    allowed(dir.file("lab.sqlite"), everyone);
    run = cliAsUser({"history", "sync"}, folder);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("40 samples sent"), std::string::npos) << run.err;
    EXPECT_EQ(historyRowsOf("%d7.col", folder).size(), 40);

    // Neither the history nor the queue (nor the folder, for the queue's journal) writable.
    allowed(dir.file("lab.sqlite"), readOnly);
    allowed(dir.file("history-queue.sqlite"), readOnly);
    allowed(folder, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                        fs::perms::others_read | fs::perms::others_exec);
    run = cliAsUser({"convert", "d8.dat", "out/d8.col"}, folder);
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(run.err.find("in no history and no queue"), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find("set aside"), std::string::npos) << run.err;
    EXPECT_TRUE(fs::exists(dir.file("out/d8.col"))) << "the project itself is saved";
    EXPECT_EQ(historyRowsOf("%d8.col", folder).size(), 0);
    allowed(folder, everyone);
    allowed(dir.file("history-queue.sqlite"), everyone);
    run = cliAsUser({"history", "queue"}, folder);
    EXPECT_EQ(run.out.substr(0, 25), "等待发送\t0\n拒收\t0\n") << run.out << run.err;
    qunsetenv("VEXA_HISTORY");
}
#endif

// No command writes its output over a file the program reads or keeps, whatever name it is
// given: a hard link is the same file. Each refusal leaves the file as it was.
TEST(RecordKeeping, NoOutputOntoTheProgramsOwnFiles) {
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    qputenv("VEXA_HISTORY", "sqlite://lab.sqlite");
    writeBytes(dir.file("a.dat"), capture(5, 4));
    ASSERT_EQ(cli({"convert", "a.dat", "p.col"}, folder).status, 0);
    writeBytes(dir.file("vexa60.ini"),
               "0 1.0 2.0 1.0 2.0 1.0 2.0 1.0 2.0 0 0 0 0 0 93.1 -0.79 0.31\r\n");
    writeBytes(dir.file("mine.ini"),
               "0 1.0 2.0 1.0 2.0 1.0 2.0 1.0 2.0 0 0 0 0 0 93.1 -0.79 0.31\r\n");
    writeBytes(dir.file("vexa-cm.ini"), "operator=王五\n");
    std::filesystem::create_hard_link(dir.file("lab.sqlite"), dir.file("lab-copy.sqlite"));
    const struct {
        QStringList arguments;
        const char* file;  // the file the output would have replaced
        const char* what;
    } cases[] = {
        {{"history", "query", "--csv", "lab.sqlite"}, "lab.sqlite", "the history"},
        {{"history", "query", "--csv", "lab-copy.sqlite"}, "lab.sqlite", "the history"},
        {{"history", "query", "--csv", "./history-queue.sqlite"},
         "history-queue.sqlite",
         "the history queue"},
        {{"export", "p.col", "--csv", "vexa60.ini"}, "vexa60.ini", "the tolerance settings"},
        {{"export", "p.col", "--csv", "mine.ini", "--settings", "mine.ini", "--formula", "de76"},
         "mine.ini",
         "the settings"},
        {{"report", "p.col", "--sample", "1", "--pdf", "vexa-cm.ini"},
         "vexa-cm.ini",
         "the workstation settings"},
        {{"report", "p.col", "--batch", "--pdf", "p.col"}, "p.col", "the project"},
        {{"recalc", "p.col", "--std", "93", "0", "0", "-o", "lab.sqlite"},
         "lab.sqlite",
         "the history"},
        {{"convert", "a.dat", "a.dat"}, "a.dat", "the capture"},
        {{"convert", "a.dat", "vexa60.ini"}, "vexa60.ini", "the tolerance settings"},
        {{"read", "--port", "/dev/null", "lab.sqlite"}, "lab.sqlite", "the history"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const std::string before = readBytes(dir.file(c.file));
        const CliRun run = cli(c.arguments, folder);
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(std::string(" is ") + c.what), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("the output would replace it"), std::string::npos) << run.err;
        EXPECT_EQ(readBytes(dir.file(c.file)), before);
    }
    // The project itself may be recalculated in place: that is what recalc is for.
    EXPECT_EQ(cli({"recalc", "p.col", "--std", "93", "0", "0"}, folder).status, 0);
    qunsetenv("VEXA_HISTORY");
}

// Addresses the history cannot use are said for what they are: a password is never repeated, a
// database in memory is refused (its rows would vanish), and a sync with a bad address says the
// address is bad, not that the history is off.
TEST(RecordKeeping, OddAddressesAreSaidForWhatTheyAre) {
    testsupport::TempDir dir;
    const std::string folder = dir.path().string();
    writeBytes(dir.file("a.dat"), capture(3, 5));
    const struct {
        const char* address;
        const char* said;
    } cases[] = {
        {"postgresql://u:PW-0815@/db", "a password does not belong in the address"},
        {"pgsql://u:PW-0815@db.lab:99999/x", "a password does not belong in the address"},
        {"sqlite://:memory:", "a database in memory keeps nothing"},
        {"mysql://x@y/z", "use off, sqlite:///file or postgresql://"},
        // Hidden by percent-encoding: caught all the same.
        {"postgresql://qc%3APW-0815@db.lab/x", "a password does not belong in the address"},
        {"postgresql://qc@db.lab/x?pass%77ord=PW-0815",
         "a password does not belong in the address"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.address);
        qputenv("VEXA_HISTORY", c.address);
        const CliRun sync = cli({"history", "sync"}, folder);
        EXPECT_EQ(sync.status, 1);
        EXPECT_NE(sync.err.find(c.said), std::string::npos) << sync.err;
        EXPECT_EQ(sync.err.find("is off"), std::string::npos) << sync.err;
        // A conversion keeps its samples in the queue until the address is mended.
        const CliRun convert = cli({"convert", "a.dat", "a.col"}, folder);
        EXPECT_EQ(convert.status, 0) << convert.err;
        EXPECT_NE(convert.err.find(c.said), std::string::npos) << convert.err;
        for (const std::string& err : {sync.err, convert.err})
            EXPECT_EQ(err.find("PW-0815"), std::string::npos) << err;
    }
    EXPECT_EQ(cli({"history", "queue"}, folder).out.substr(0, 15), "等待发送\t3\n");
    // Nothing of an address with a password is kept in the queue either.
    EXPECT_EQ(readBytes(dir.file("history-queue.sqlite")).find("PW-0815"), std::string::npos);
    // Reached without checking the server, as the address asks: warned once.
    qputenv("VEXA_HISTORY", "postgresql://qc@127.0.0.1:1/x?sslmode=require");
    const CliRun weak = cli({"history", "queue"}, folder);
    EXPECT_EQ(QString::fromStdString(weak.err).count(
                  "warning: the history qc@127.0.0.1:1/x is reached with sslmode=require"),
              1)
        << weak.err;
    qputenv("VEXA_HISTORY", "sqlite://lab.sqlite");
    EXPECT_EQ(cli({"history", "sync"}, folder).status, 0);
    EXPECT_EQ(historyRowsOf("%a.col", folder).size(), 3);
    qunsetenv("VEXA_HISTORY");
}

}  // namespace
