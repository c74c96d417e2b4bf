/*
 * Gathers the listed samples' values column by column, adds up their total verdicts on the way,
 * and takes the statistics once all records are read.
 */
#include "color/batch_statistics.h"

#include <cmath>

namespace color {

BatchStatistics batchStatistics(std::span<const store::Sample> table, std::span<const int> records,
                                const CtrlRecord& ctrl, ColourSpace space) {
    BatchStatistics batch;
    batch.columns = listColumns(space, formulaChoice(ctrl));
    std::vector<std::vector<double>> columns(batch.columns.size());
    for (const int r : records) {
        // An index outside the table is skipped and not counted.
        if (r < 0 || static_cast<std::size_t>(r) >= table.size()) continue;
        const store::Sample& sample = table[static_cast<std::size_t>(r)];
        ++batch.count;
        const std::vector<double> values = columnValues(sample, space, batch.columns, ctrl);
        for (std::size_t c = 0; c < values.size(); ++c) {
            // A column can therefore hold fewer values than batch.count, and its statistics cover
            // only those.
            if (!std::isnan(values[c])) columns[c].push_back(values[c]);
        }
        batch.verdicts.add(totalVerdict(sample, ctrl));
    }
    for (const std::vector<double>& column : columns)
        batch.quantities.push_back(statistics(column));
    return batch;
}

}  // namespace color
