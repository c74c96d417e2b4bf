// The statistics of a batch of samples in a colour space: count, mean, standard deviation,
// minimum, maximum and range of each column the space lists (for CIE1976: L*, a*, b*, dL*,
// da*, db*, dE* and the chosen formula's difference), and the counts of the total verdicts with
// the pass rate. One function for the table view, the batch report and the command-line tool.
#pragma once

#include <span>
#include <vector>

#include "color/colour_space.h"
#include "color/formula.h"
#include "color/settings_record.h"
#include "color/statistics.h"
#include "color/verdicts.h"
#include "store/sample.h"

namespace color {

// The seven stored CIE values every history row keeps, in their order.
inline constexpr int kBatchQuantities = 8;
inline constexpr const char* kBatchQuantityNames[kBatchQuantities - 1] = {"L*",  "a*",  "b*", "dL*",
                                                                          "da*", "db*", "dE*"};

struct BatchStatistics {
    std::size_t count = 0;
    std::vector<ListColumn> columns;
    // One per column; a value that does not exist for a sample (see SpaceQuantity) is left out.
    std::vector<Statistics> quantities;
    VerdictCounts verdicts;
};

// The statistics of the samples table[i] for i in `records` (0-based) in `space`, judged by
// `ctrl` (its limits and its formula).
BatchStatistics batchStatistics(std::span<const store::Sample> table, std::span<const int> records,
                                const CtrlRecord& ctrl, ColourSpace space = ColourSpace::Cie1976);

// The same statistics of samples given one at a time (a project read a piece at a time), in
// constant memory: what batchStatistics itself adds up, so a table, a report and vexa-cli read
// the same figures to the bit.
class BatchAccumulator {
  public:
    BatchAccumulator(const CtrlRecord& ctrl, ColourSpace space);
    void add(const store::Sample& sample, std::size_t times = 1);
    BatchStatistics result() const;

  private:
    CtrlRecord ctrl_;
    ColourSpace space_;
    BatchStatistics batch_;
    std::vector<StatisticsAccumulator> columns_;
};

}  // namespace color
