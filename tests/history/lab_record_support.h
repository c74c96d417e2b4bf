// The lab's record on either database: one project saved, saved unchanged, copied, judged again,
// a sample renamed beside a new one of the same X, Y, Z, one removed, then the chain checked and
// broken behind the program's back.
#pragma once

#include <gtest/gtest.h>

#include <QDir>
#include <functional>
#include <string>
#include <vector>

#include "history/history_database.h"
#include "history/recorder.h"
#include "store/sample_table.h"
#include "tests/history/history_support.h"

namespace testsupport {

// The project file of `samples` at `path`.
inline void writeProject(const std::string& path, const std::vector<store::Sample>& samples) {
    store::SampleTable table;
    const int count = static_cast<int>(samples.size());
    table.records = store::allocateSampleBlock(count + 1);
    table.capacity = count + 1;
    table.count = count;
    for (int i = 0; i < count; ++i)
        table.records[i] = samples[static_cast<std::size_t>(i)];
    // A fatal assertion leaves only this function, so after a failed save the caller still runs
    // on, with whatever file is at `path`.
    ASSERT_EQ(store::SaveCacheToFile(table, path), 0) << path;
}

// The result is taken by value so that a fresh `open()` can be passed straight in. If opening or
// reading fails, the failure is reported here and an empty list returned, which callers must check
// before they index or call back().
inline std::vector<history::Event> eventsOf(history::Result<history::HistoryDatabase> db,
                                            const history::EventFilter& filter = {}) {
    QString problem;
    EXPECT_TRUE(db);
    if (!db) return {};
    auto events = db->events(filter);
    EXPECT_TRUE(events) << events.message().toStdString();
    return events.value_or(std::vector<history::Event>{});
}

inline std::vector<QString> kindsOf(const std::vector<history::Event>& events) {
    std::vector<QString> kinds;
    for (const history::Event& e : events)
        kinds.push_back(e.kind);
    return kinds;
}

// `open` gives the history in force for `folder`; `run` runs SQL on it behind the program's back.
inline void expectTheLabRecordKeepsWhatWasDone(
    const QString& folder, const std::function<history::Result<history::HistoryDatabase>()>& open,
    const std::function<void(const QString&)>& run) {
    namespace kind = history::event_kind;
    const std::string project = QDir(folder).filePath("lot.col").toStdString();
    const std::string copy = QDir(folder).filePath("lot-copy.col").toStdString();
    std::vector<store::Sample> samples = samplesOf(6);
    writeProject(project, samples);
    color::CtrlRecord ctrl = defaultTolerances();
    QString problem;
    // Returns the number of measurements new to the record, not of events written: a save that
    // only judges again, renames or removes returns 0 and still has the outcome Recorded.
    const auto record = [&](const std::string& path, const color::CtrlRecord& by) {
        const history::RecordResult result =
            history::recordProjectFile(path, by, {}, folder, history::Unchanged::RecordAgain);
        EXPECT_EQ(result.outcome, history::Outcome::Recorded) << result.problem.toStdString();
        return result.added;
    };
    // The names are sorted, so the comparisons below do not depend on the order in which `find`
    // returns rows.
    const auto rowsIn = [&](const char* projectPattern) {
        auto db = open();
        auto rows = db->find(filterOf("", projectPattern));
        EXPECT_TRUE(rows) << rows.message().toStdString();
        std::vector<QString> names;
        for (const history::HistoryRow& row : rows.value_or(std::vector<history::HistoryRow>{}))
            names.push_back(row.sample);
        std::sort(names.begin(), names.end());
        return names;
    };

    ASSERT_EQ(record(project, ctrl), 6);
    std::vector<history::Event> events = eventsOf(open());
    // One settings event and two for each of the six samples: 1 + 6 * 2 = 13. The indexes used
    // next, and event 13 further down, rest on this count.
    ASSERT_EQ(events.size(), 13u) << "the settings, then each measurement recorded and judged";
    EXPECT_EQ(events[0].kind, kind::kSettings);
    EXPECT_EQ(events[1].kind, kind::kRecorded);
    EXPECT_EQ(events[2].kind, kind::kJudged);
    EXPECT_EQ(events[1].measurement, events[2].measurement);

    {
        SCOPED_TRACE("saved again unchanged, and saved as a copy: nothing new but the copy");
        EXPECT_EQ(record(project, ctrl), 0);
        // The copy has the same bytes under another path. Its six rows are found under the new
        // name, yet the count of measurements stays at 6 and no event is added.
        testsupport::writeBytes(copy, testsupport::readBytes(project));
        EXPECT_EQ(record(copy, ctrl), 0);
        EXPECT_EQ(eventsOf(open()).size(), 13u);
        EXPECT_EQ(rowsIn("%lot-copy.col").size(), 6u);
        EXPECT_EQ(*open()->count(), 6);
    }
    {
        SCOPED_TRACE("judged again with a wider pass limit: every judgement, the verdict shown");
        color::CtrlRecord wider = ctrl;
        wider.dEPass = 0.25;
        EXPECT_EQ(record(project, wider), 0);
        events = eventsOf(open());
        ASSERT_EQ(events.size(), 13u + 1 + 6) << "the settings and six judgements";
        // Events 0 to 12 are from the first save, so 13 is the first one the wider limit caused.
        EXPECT_EQ(events[13].kind, kind::kSettings);
        for (std::size_t i = 14; i < events.size(); ++i)
            EXPECT_EQ(events[i].kind, kind::kJudged) << i;
        const auto rows = open()->find(filterOf("S0002"));
        ASSERT_EQ(rows->size(), 1u);
        EXPECT_EQ((*rows)[0].verdict, "合格") << "dE* 0.2 within 0.25";
        EXPECT_EQ((*rows)[0].dEPass, 0.25);
        history::EventFilter of;
        of.sample = "S0002";
        EXPECT_EQ(kindsOf(eventsOf(open(), of)),
                  (std::vector<QString>{kind::kRecorded, kind::kJudged, kind::kJudged}));
        // Saving once more with the limits already in force adds neither a settings event nor a
        // judgement, so the total stays at 13 + 7 = 20.
        EXPECT_EQ(record(project, wider), 0);
        EXPECT_EQ(eventsOf(open()).size(), 20u) << "the same judgement records nothing";
        // Later saves must use these limits. Going back to the old ones would judge every sample
        // again and upset the exact event lists expected below.
        ctrl = wider;
    }
    {
        SCOPED_TRACE("S0001 renamed, and a new S0007 beside S0003 with its X, Y, Z");
        std::snprintf(samples[0].name, sizeof samples[0].name, "R0001");
        // The twin differs from S0003 in name alone. S0003 is still in the file, so the twin has
        // to count as a new measurement, whereas R0001 takes the place of a name that has gone.
        store::Sample twin = samples[2];
        std::snprintf(twin.name, sizeof twin.name, "S0007");
        samples.push_back(twin);
        writeProject(project, samples);
        EXPECT_EQ(record(project, ctrl), 1) << "S0007 only";
        EXPECT_EQ(*open()->count(), 7);
        EXPECT_EQ(rowsIn("%/lot.col"), (std::vector<QString>{"R0001", "S0002", "S0003", "S0004",
                                                             "S0005", "S0006", "S0007"}));
        history::EventFilter of;
        // Asking for the new name also brings the events written under the old one, so the filter
        // follows the measurement and not just the name stored in each event.
        of.sample = "R0001";
        const auto renamed = eventsOf(open(), of);
        ASSERT_EQ(kindsOf(renamed), (std::vector<QString>{kind::kRecorded, kind::kJudged,
                                                          kind::kJudged, kind::kRenamed}));
        EXPECT_EQ(renamed[0].sample, "S0001") << "the name it had when recorded";
        EXPECT_TRUE(renamed[3].detail.contains("\"old\":\"S0001\""))
            << renamed[3].detail.toStdString();
        of.sample = "S0003";
        EXPECT_EQ(kindsOf(eventsOf(open(), of)).size(), 3u) << "S0003 is no rename";
    }
    {
        SCOPED_TRACE("S0004 removed from the project: kept, marked, no longer the project's");
        // Index 3 is S0004. The samples after it move down one place, but index 1 is still S0002,
        // which the last block renames.
        samples.erase(samples.begin() + 3);
        writeProject(project, samples);
        EXPECT_EQ(record(project, ctrl), 0);
        // Removal takes the sample out of the project's rows only; the measurement itself stays,
        // so the count is still 7.
        EXPECT_EQ(*open()->count(), 7);
        const auto held = rowsIn("%/lot.col");
        EXPECT_EQ(std::count(held.begin(), held.end(), "S0004"), 0);
        EXPECT_EQ(rowsIn("%lot-copy.col").size(), 6u) << "the copy still holds it";
        history::EventFilter of;
        of.sample = "S0004";
        const auto removed = eventsOf(open(), of);
        ASSERT_FALSE(removed.empty());
        // The removal was the latest thing done to S0004, and events come oldest first, so it is
        // the last in the list.
        EXPECT_EQ(removed.back().kind, kind::kDeleted);
        EXPECT_EQ(removed.back().project, QString::fromStdString(project));
    }
    {
        SCOPED_TRACE("the chain walked, then changed behind the program's back");
        auto verification = open()->verify();
        ASSERT_TRUE(verification) << verification.message().toStdString();
        const long long all = verification->events;
        EXPECT_EQ(all, static_cast<long long>(eventsOf(open()).size()));
        EXPECT_FALSE(verification->firstBroken);
        // The operator is among the fields an event's hash covers, so changing it without a new
        // hash makes event 9 disagree with its own hash.
        run("UPDATE events SET operator = 'mallory' WHERE id = 9");
        verification = open()->verify();
        ASSERT_TRUE(verification);
        EXPECT_EQ(verification->firstBroken, 9);
        // Still recorded: the new events link to the last one found.
        std::snprintf(samples[1].name, sizeof samples[1].name, "R0002");
        writeProject(project, samples);
        // The rename adds one event and no measurement, hence 0 here and `all + 1` below.
        EXPECT_EQ(record(project, ctrl), 0);
        events = eventsOf(open());
        ASSERT_EQ(static_cast<long long>(events.size()), all + 1);
        EXPECT_EQ(events.back().kind, kind::kRenamed);
        // The new event links to the hash stored in the row before it, so the chain goes on past
        // the break instead of refusing new entries.
        EXPECT_EQ(events.back().previous, events[events.size() - 2].hash);
        EXPECT_EQ(open()->verify()->firstBroken, 9) << "the first break still named";
        run("DELETE FROM events WHERE id = 9");
        run("UPDATE events SET operator = '' WHERE id = 9");
        // Event 10 still holds the hash of the deleted event 9, but the row now before it is 8.
        // The mismatch therefore shows at 10, the first row left whose link fails.
        EXPECT_EQ(open()->verify()->firstBroken, 10) << "a row taken out breaks the link";
    }
}

}  // namespace testsupport
