// Rows and projects for the history tests.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "color/settings_record.h"
#include "history/history_database.h"
#include "history/history_row.h"
#include "history/history_statistics.h"
#include "history/location.h"
#include "store/sample.h"
#include "tests/support/temp_dir.h"

namespace testsupport {

// `count` samples named S0001..., their X differing by `shift` (a re-measurement).
inline std::vector<store::Sample> samplesOf(int count, double shift = 0) {
    std::vector<store::Sample> table(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        store::Sample& s = table[static_cast<std::size_t>(i)];
        std::snprintf(s.name, sizeof s.name, "S%04d", i + 1);
        s.year = 2026, s.month = 1 + i % 12, s.day = 1 + i % 28;
        s.X = 78.5 + 0.01 * (i % 100) + shift, s.Y = 83.2, s.Z = 88.9;
        s.Lstar = 93.1, s.astar = -0.8, s.bstar = 0.3;
        s.dEstar = (i % 3) * 0.2;  // 0, 0.2, 0.4: 合格, 偏色, 超差 against 0.15 / 0.3
    }
    return table;
}

inline history::Filter filterOf(const char* name = "", const char* project = "",
                                const char* from = "", const char* to = "",
                                const char* verdict = "", int limit = 0) {
    history::Filter filter;
    filter.namePattern = name;
    filter.projectPattern = project;
    filter.from = from;
    filter.to = to;
    filter.verdict = verdict;
    filter.limit = limit;
    return filter;
}

inline color::CtrlRecord defaultTolerances() {
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 0.15, ctrl.dECast = 0.3, ctrl.dLTol = 0.1, ctrl.daTol = 0.1, ctrl.dbTol = 0.1;
    return ctrl;
}

inline std::vector<history::HistoryRow> rowsFor(const QString& project, int count,
                                                double shift = 0) {
    const std::vector<store::Sample> table = samplesOf(count, shift);
    return history::rowsOf(project, table, {}, defaultTolerances());
}

// Samples whose names hold LIKE's own characters, and one whose name ends in the first byte of
// a GBK character (cut inside it): what each pattern finds among them is the same on SQLite and
// PostgreSQL.
inline std::vector<history::HistoryRow> oddlyNamedRows(const QString& project) {
    std::vector<store::Sample> table = samplesOf(5);
    const char* names[] = {"A_1", "AB1", "A%2", "AX2", "AB\xD1"};
    for (std::size_t i = 0; i < table.size(); ++i)
        std::snprintf(table[i].name, sizeof table[i].name, "%s", names[i]);
    return history::rowsOf(project, table, {}, defaultTolerances());
}
struct PatternCase {
    QString pattern;
    std::vector<QString> found;  // in name order
};
inline std::vector<PatternCase> likeCases() {
    const QString cut = QString("AB") + QChar(QChar::ReplacementCharacter);
    return {
        {"A\\_1", {"A_1"}}, {"A_1", {"AB1", "A_1"}}, {"A\\%%", {"A%2"}}, {"A%2", {"A%2", "AX2"}},
        {cut, {cut}},
    };
}

// Each pattern of likeCases() finds its names in `db` (which holds oddlyNamedRows()).
// rowsFor()'s rows, every third judged against the library standard "标样 1": what
// expectSeriesAsFound() reads.
inline std::vector<history::HistoryRow> seriesRows(const QString& project, int count) {
    std::vector<history::HistoryRow> rows = rowsFor(project, count);
    for (std::size_t i = 0; i < rows.size(); i += 3)
        rows[i].standard = "标样 1";
    return rows;
}

inline void expectLikeCases(history::HistoryDatabase& db) {
    for (const PatternCase& c : likeCases()) {
        SCOPED_TRACE(c.pattern.toStdString());
        QString problem;
        history::Filter filter;
        filter.namePattern = c.pattern;
        const auto rows = db.find(filter);
        ASSERT_TRUE(rows) << rows.message().toStdString();
        std::vector<QString> names;
        for (const history::HistoryRow& row : *rows)
            names.push_back(row.sample);
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, c.found);
    }
}

// What process control reads of `db` (which holds rows recorded out of date order, as
// samplesOf() dates them) is find()'s rows in find()'s order, field for field: all of them, and
// those a filter keeps (a verdict's word and a standard's name bound as the filter's texts).
inline void expectSeriesAsFound(history::HistoryDatabase& db) {
    history::Filter ofStandard;
    ofStandard.standard = "标样 1";
    for (const history::Filter& filter :
         {filterOf(), filterOf("S00%"), filterOf("", "", "2026-03-01"),
          filterOf("", "", "", "", "合格"), ofStandard}) {
        SCOPED_TRACE(filter.namePattern.toStdString() + " " + filter.from.toStdString() + " " +
                     filter.verdict.toStdString() + " " + filter.standard.toStdString());
        QString problem;
        const auto rows = db.find(filter);
        ASSERT_TRUE(rows) << rows.message().toStdString();
        const auto series = db.findSeries(filter);
        ASSERT_TRUE(series) << series.message().toStdString();
        ASSERT_EQ(series->size(), rows->size());
        ASSERT_FALSE(rows->empty());
        for (std::size_t i = 0; i < rows->size(); ++i) {
            const history::HistoryRow& r = (*rows)[i];
            const history::SeriesRow& s = (*series)[i];
            EXPECT_EQ(s.sample, r.sample) << i;
            EXPECT_EQ(s.measured, r.measured) << i;
            EXPECT_EQ(s.project, r.project) << i;
            EXPECT_EQ(s.recorded, r.recorded) << i;
            EXPECT_EQ(s.standard, r.standard) << i;
            EXPECT_EQ(std::vector<double>({s.X, s.Y, s.Z, s.L, s.a, s.b, s.dL, s.da, s.db, s.dE}),
                      std::vector<double>({r.X, r.Y, r.Z, r.L, r.a, r.b, r.dL, r.da, r.db, r.dE}))
                << i;
        }
    }
}

// Rows of uneven values (L* near 93 with a small spread, as a batch's are; differences of both
// signs), the three verdicts and a word the colour library does not know, over several months
// and standards: what the database's aggregates must give as the rows themselves give it.
inline std::vector<history::HistoryRow> unevenRows(const QString& project) {
    std::vector<store::Sample> table = samplesOf(60);
    for (std::size_t i = 0; i < table.size(); ++i) {
        store::Sample& s = table[i];
        const double k = static_cast<double>(i);
        s.Lstar = 93.0 + 0.0137 * std::sin(k * 1.7) + 1e-7 * k;
        s.astar = -0.8 + 0.031 * std::cos(k * 0.9);
        s.bstar = 0.3 + 0.0071 * k;
        s.dLstar = 0.011 * std::sin(k * 2.3), s.dastar = -0.017 * std::cos(k);
        s.dbstar = 0.0093 * (k - 30);
        s.dEstar = 0.05 + 0.007 * k;
    }
    std::vector<history::HistoryRow> rows =
        history::rowsOf(project, table, {}, defaultTolerances());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        rows[i].standard = i % 3 == 0 ? QString("STD A") : QString("STD B");
        if (i == 7) rows[i].verdict = "未判";  // a word the colour library does not know
    }
    return rows;
}

// The database's statistics and verdict counts of the rows `filter` finds are those
// statisticsOf() computes from the rows found, and read the same as every listing prints them.
inline void expectAggregatesAsRowByRow(history::HistoryDatabase& db) {
    const auto standard = [](const char* name) {
        history::Filter f;
        f.standard = name;
        return f;
    };
    for (const history::Filter& filter :
         {filterOf(), filterOf("S00%"), filterOf("", "", "2026-03-01", "2026-08-31"),
          filterOf("", "", "", "", "合格"), standard("STD A"), filterOf("nothing%")}) {
        SCOPED_TRACE(
            (filter.namePattern + " " + filter.from + " " + filter.verdict + " " + filter.standard)
                .toStdString());
        const auto rows = db.find(filter);
        ASSERT_TRUE(rows) << rows.message().toStdString();
        const history::HistoryStatistics expected = history::statisticsOf(*rows);
        const auto found = db.statistics(filter);
        ASSERT_TRUE(found) << found.message().toStdString();
        for (std::size_t q = 0; q < expected.quantities.size(); ++q) {
            const color::Statistics& e = expected.quantities[q];
            const color::Statistics& f = found->quantities[q];
            EXPECT_EQ(f.count, e.count) << q;
            EXPECT_NEAR(f.mean, e.mean, 1e-12) << q;
            EXPECT_NEAR(f.standardDeviation, e.standardDeviation, 1e-12) << q;
            EXPECT_EQ(f.minimum, e.minimum) << q;
            EXPECT_EQ(f.maximum, e.maximum) << q;
            for (const color::StatisticRow& row : color::kStatisticRows) {
                EXPECT_EQ(color::statisticText(row, f, row.decimals + 2),
                          color::statisticText(row, e, row.decimals + 2))
                    << q << " " << row.title;
            }
        }
        for (const color::Verdict v : color::kTotalVerdicts)
            EXPECT_EQ(found->verdicts.of(v), expected.verdicts.of(v));
        EXPECT_EQ(found->verdicts.total, expected.verdicts.total);
        const auto counted = db.verdictCounts(filter);
        ASSERT_TRUE(counted);
        EXPECT_EQ(color::verdictCountsLine(*counted), color::verdictCountsLine(expected.verdicts));
    }
}

// A history of its own in a folder of its own (history.sqlite there), whatever VEXA_HISTORY
// says outside the test.
class HistoryFolderTest : public testing::Test {
  protected:
    void SetUp() override { qunsetenv("VEXA_HISTORY"); }
    QString folder() const { return QString::fromStdString(dir.path().string()); }
    history::Result<history::HistoryDatabase> database() {
        auto location = history::locateHistory(folder());
        if (!location) return location.failure();
        return history::HistoryDatabase::open(*location);
    }
    TempDir dir;
};

}  // namespace testsupport
