/*
 * Feeds a batch's samples one at a time into running totals, one per list column, so no sample has
 * to be kept. The constructor fixes the columns from the space and the record's formula, and each
 * sample's values then arrive in that same order. The result is copied out of the totals, so more
 * samples can be added after it is read.
 */
#include "color/batch_statistics.h"

#include <cmath>

namespace color {

BatchStatistics batchStatistics(std::span<const store::Sample> table, std::span<const int> records,
                                const CtrlRecord& ctrl, ColourSpace space) {
    BatchAccumulator accumulated(ctrl, space);
    for (const int r : records) {
        // An index outside the table is skipped and not counted; one listed twice counts twice.
        if (r >= 0 && static_cast<std::size_t>(r) < table.size())
            accumulated.add(table[static_cast<std::size_t>(r)]);
    }
    return accumulated.result();
}

BatchAccumulator::BatchAccumulator(const CtrlRecord& ctrl, ColourSpace space)
    : ctrl_(ctrl), space_(space) {
    batch_.columns = listColumns(space, formulaChoice(ctrl));
    columns_.resize(batch_.columns.size());
}

void BatchAccumulator::add(const store::Sample& sample, std::size_t times) {
    if (times == 0) return;
    const std::vector<double> values = columnValues(sample, space_, batch_.columns, ctrl_);
    const std::optional<Verdict> verdict = totalVerdict(sample, ctrl_);
    // Adding singly rounds exactly as `times` separate calls would.
    for (std::size_t k = 0; k < times; ++k) {
        ++batch_.count;
        for (std::size_t c = 0; c < values.size(); ++c) {
            // A column may thus rest on fewer values than `count`.
            if (!std::isnan(values[c])) columns_[c].add(values[c]);
        }
    }
    batch_.verdicts.add(verdict, times);
}

BatchStatistics BatchAccumulator::result() const {
    BatchStatistics batch = batch_;
    batch.quantities.clear();
    for (const StatisticsAccumulator& column : columns_)
        batch.quantities.push_back(column.result());
    return batch;
}

}  // namespace color
