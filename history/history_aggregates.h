// The figures of the rows a filter finds, answered by the database in one pass: their count,
// the statistics of the stored quantities and the counts of their verdicts. Nothing is held
// per row, whatever the history's size.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <array>
#include <optional>

#include "color/verdicts.h"
#include "history/history_database.h"
#include "history/history_statistics.h"

namespace history {

// The statistics of the rows (as statisticsOf computes them from the rows themselves: a value
// the history holds none of counts as 0); nothing with `problem` when the query fails.
std::optional<HistoryStatistics> aggregateStatistics(const QSqlDatabase& db, const Filter& filter,
                                                     QString& problem);
// The two statements of the statistics, for whoever wants to run the same SQL (a benchmark's
// shell): the rows' first values, and the sums from them (`where` as whereOf gives it).
QString firstValuesStatement(const QString& where);
QString shiftedSumsStatement(const std::array<double, kHistoryQuantities>& shifts,
                             const QString& where);
QString verdictsStatement(const QString& where);
// The counts of the rows' stored verdicts (their total is the rows' count).
std::optional<color::VerdictCounts> aggregateVerdicts(const QSqlDatabase& db, const Filter& filter,
                                                      QString& problem);

}  // namespace history
