#include "history/history_statistics.h"

namespace history {

color::VerdictCounts verdictCountsOf(const std::vector<HistoryRow>& rows) {
    color::VerdictCounts counts;
    for (const HistoryRow& row : rows)
        counts.add(color::verdictFromText(row.verdict.toStdString()));
    return counts;
}

HistoryStatistics statisticsOf(const std::vector<HistoryRow>& rows) {
    double HistoryRow::*const fields[kHistoryQuantities] = {
        &HistoryRow::L,  &HistoryRow::a,  &HistoryRow::b, &HistoryRow::dL,
        &HistoryRow::da, &HistoryRow::db, &HistoryRow::dE};
    HistoryStatistics result;
    std::vector<double> values(rows.size());
    for (int q = 0; q < kHistoryQuantities; ++q) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            values[i] = rows[i].*fields[q];
        result.quantities[static_cast<std::size_t>(q)] = color::statistics(values);
    }
    result.verdicts = verdictCountsOf(rows);
    return result;
}

}  // namespace history
