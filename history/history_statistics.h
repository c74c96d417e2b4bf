// The statistics of recorded rows: count, mean, standard deviation, minimum, maximum and range of
// L*, a*, b*, dL*, da*, db*, dE*, and the counts of their stored verdicts with the pass rate.
// One function for vexa-cli and the history window.
#pragma once

#include <array>
#include <vector>

#include "color/batch_statistics.h"
#include "color/statistics.h"
#include "color/verdicts.h"
#include "history/history_row.h"
#include "process/spc_analysis.h"

namespace history {

// The stored quantities, in the order of color::kBatchQuantityNames.
inline constexpr int kHistoryQuantities = color::kBatchQuantities - 1;

struct HistoryStatistics {
    std::array<color::Statistics, kHistoryQuantities> quantities;
    color::VerdictCounts verdicts;
};

HistoryStatistics statisticsOf(const std::vector<HistoryRow>& rows);
// The verdicts of the rows counted, without the statistics.
color::VerdictCounts verdictCountsOf(const std::vector<HistoryRow>& rows);

// A row's difference by the formula chosen now (from its L*a*b* and the standard it was judged
// against), so rows judged by different formulas lie on one scale; the meter's dE* for dE*.
double differenceByFormula(const HistoryRow& row, const color::FormulaChoice& choice);
double differenceByFormula(const SeriesRow& row, const color::FormulaChoice& choice);

// The rows as a series for process control, in their order: dL*, da*, db*, and the difference
// by the formula chosen now.
process::Series seriesOfRows(const std::vector<SeriesRow>& rows,
                             const color::FormulaChoice& choice);

}  // namespace history
