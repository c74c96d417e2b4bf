// Saving a project with its recording, as the program and vexa-cli both save: the file written,
// its recording kept in the outbox on the way (a large one in pieces, never held whole), a save
// that fails taking its recording back; and the history in force opened for one operation.
#include "usecases/project_saving.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "history/history_database.h"
#include "history/location.h"
#include "history/recorder.h"
#include "history/save_recording.h"
#include "store/sample_table.h"
#include "store/save_faults.h"
#include "tests/history/history_support.h"
#include "tests/support/temp_dir.h"
#include "usecases/history_in_force.h"

namespace {

using HistoryTest = testsupport::HistoryFolderTest;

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
    ASSERT_TRUE(usecases::saveTableRecorded(project, table, recording, kept));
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
    EXPECT_EQ(*database()->count(), kSamples);
    ASSERT_TRUE(usecases::saveTableRecorded(project, table, recording, kept));
    EXPECT_EQ(kept.state, history::Kept::State::Unchanged);
    EXPECT_EQ(history::queuedCount(folder()).value_or(-1), 0) << "an unchanged save leaves nothing";

    // Changed in its first, a middle and its last sample: the pieces held back while the bytes
    // might have proved unchanged all go into the queue, so every change reaches the history.
    for (const int i : {0, kSamples / 2, kSamples - 1})
        table.records[i].Y += 0.01;
    ASSERT_TRUE(usecases::saveTableRecorded(project, table, recording, kept));
    ASSERT_EQ(kept.state, history::Kept::State::Kept) << kept.problem.toStdString();
    result = history::sendKept(kept);
    EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
    EXPECT_EQ(result.added, 3) << "one new measurement for each changed sample";
    EXPECT_EQ(*database()->count(), kSamples + 3);

    // A save that fails (no temporary file can be made) keeps nothing: the queue stays empty.
    qputenv("VEXA_HISTORY", "postgresql://vexa@127.0.0.1:1/nowhere");
    table.records[1].X = 2.0;
    {
        const store::ScopedSaveFaults noTemporary({true});
        EXPECT_FALSE(usecases::saveTableRecorded(project, table, recording, kept));
    }
    EXPECT_EQ(kept.state, history::Kept::State::Off);
    EXPECT_EQ(history::queuedCount(folder()).value_or(-1), 0) << problem.toStdString();
    qputenv("VEXA_HISTORY", "sqlite://history.sqlite");

    // No queue can be made (a folder stands in its place): straight from the saved file.
    ASSERT_TRUE(QFile::remove(QDir(folder()).filePath(history::kQueueFileName)));
    ASSERT_TRUE(QDir(folder()).mkdir(history::kQueueFileName));
    ASSERT_TRUE(database()->removeAll());
    table.records[0].X = 1.0;
    ASSERT_TRUE(usecases::saveTableRecorded(project, table, recording, kept));
    EXPECT_EQ(kept.state, history::Kept::State::NotKept);
    result = history::sendKept(kept);
    EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
    EXPECT_EQ(*database()->count(), kSamples);
    qunsetenv("VEXA_HISTORY");
}

// The history in force opened once for an operation: each step that fails is named, with the
// history's address once it is known, so each front end can say it in its own words.
TEST_F(HistoryTest, TheHistoryInForceSaysWhichStepFailed) {
    using Step = usecases::HistoryFailure::Step;
    ASSERT_EQ(history::record(testsupport::rowsFor("/lab/a.col", 3), folder()).added, 3);
    const struct {
        const char* what;
        const char* address;  // VEXA_HISTORY; nullptr: the working folder's history.sqlite
        Step step;
        bool off;
        std::size_t rows;
    } cases[] = {
        {"the working folder's history", nullptr, Step::None, false, 3},
        {"switched off", "off", Step::Opened, true, 0},
        {"an address that names no history", "ftp://lab/history", Step::Located, false, 0},
        {"a server that is not there", "postgresql://vexa@127.0.0.1:1/nowhere", Step::Opened, false,
         0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.address)
            qputenv("VEXA_HISTORY", c.address);
        else
            qunsetenv("VEXA_HISTORY");
        usecases::HistoryFailure failure;
        const auto rows = usecases::findHistoryRows(folder(), testsupport::filterOf(), failure);
        EXPECT_EQ(failure.step, c.step);
        EXPECT_EQ(failure.off, c.off);
        EXPECT_EQ(rows.has_value(), c.step == Step::None);
        EXPECT_EQ(failure.problem.isEmpty(), c.step == Step::None) << failure.problem.toStdString();
        if (rows) {
            EXPECT_EQ(rows->size(), c.rows);
        }
        if (c.step == Step::Opened) {
            EXPECT_FALSE(failure.where.isEmpty());
        }
    }
    qunsetenv("VEXA_HISTORY");
}

}  // namespace
