// The statistics of a batch of samples: count, mean, standard deviation, minimum, maximum and
// range of L*, a*, b*, dL*, da*, db*, dE* and the chosen formula's difference, and the counts
// of the total verdicts with the pass rate. One function for the table view, the batch report
// and the command-line tool.
#pragma once

#include <array>
#include <span>
#include <string>

#include "color/formula.h"
#include "color/settings_record.h"
#include "color/statistics.h"
#include "color/verdicts.h"
#include "store/sample.h"

namespace color {

// The quantities in their order: seven stored values, then the chosen formula's difference.
inline constexpr int kBatchQuantities = 8;
inline constexpr const char* kBatchQuantityNames[kBatchQuantities - 1] = {"L*",  "a*",  "b*", "dL*",
                                                                          "da*", "db*", "dE*"};

// How many of them are shown: the seven, and the formula's difference where it is not the
// meter's dE* (which the seventh already is).
int shownQuantities(const FormulaChoice& choice);

// The value of quantity q (0..7) of a sample; the last is the formula's total difference.
double batchQuantity(const store::Sample& sample, int q, const FormulaChoice& choice);
// The quantity's name: its column title, or the formula's name for the last.
std::string batchQuantityName(int q, const FormulaChoice& choice);

struct BatchStatistics {
    std::size_t count = 0;
    std::array<Statistics, kBatchQuantities> quantities;
    VerdictCounts verdicts;
};

// The statistics of the samples table[i] for i in `records` (0-based), judged by `ctrl` (its
// limits and its formula).
BatchStatistics batchStatistics(std::span<const store::Sample> table, std::span<const int> records,
                                const CtrlRecord& ctrl);

}  // namespace color
