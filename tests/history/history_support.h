// Rows and projects for the history tests.
#pragma once

#include <QString>
#include <cstdio>
#include <vector>

#include "color/settings_record.h"
#include "history/history_database.h"
#include "history/history_row.h"
#include "store/sample.h"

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

}  // namespace testsupport
