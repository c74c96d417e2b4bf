/*
 * Reduces recorded rows to figures: statistics for each stored quantity, counts of verdicts, and a
 * series for process control. Verdicts are counted from the words stored with the rows, while the
 * series works out its differences by the formula passed in, so a change of formula moves the
 * series but not the counts.
 */
#include "history/history_statistics.h"

#include "color/formula.h"

namespace history {

color::VerdictCounts verdictCountsOf(const std::vector<HistoryRow>& rows) {
    color::VerdictCounts counts;
    for (const HistoryRow& row : rows)
        counts.add(color::verdictFromText(row.verdict.toStdString()));
    return counts;
}

HistoryStatistics statisticsOf(const std::vector<HistoryRow>& rows) {
    // The order here decides which quantity each result index means. A missing entry would be a
    // null member pointer, which the loop below would follow.
    double HistoryRow::*const fields[kHistoryQuantities] = {
        &HistoryRow::L,  &HistoryRow::a,  &HistoryRow::b, &HistoryRow::dL,
        &HistoryRow::da, &HistoryRow::db, &HistoryRow::dE};
    HistoryStatistics result;
    // One buffer serves all quantities, as each pass overwrites every element.
    std::vector<double> values(rows.size());
    for (int q = 0; q < kHistoryQuantities; ++q) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            values[i] = rows[i].*fields[q];
        result.quantities[static_cast<std::size_t>(q)] = color::statistics(values);
    }
    result.verdicts = verdictCountsOf(rows);
    return result;
}

namespace {

// From a row's L*a*b* and its differences: the standard is the one less the other.
template <typename Row>
double byFormula(const Row& row, const color::FormulaChoice& choice) {
    if (choice.formula == color::Formula::MeterDE) return row.dE;
    const color::Lab sample{row.L, row.a, row.b};
    // A difference is sample less standard: L 52 with dL 2 gives a standard of L 50.
    const color::Lab standard{row.L - row.dL, row.a - row.da, row.b - row.db};
    return color::formulaDifference(standard, sample, choice);
}

}  // namespace

double differenceByFormula(const HistoryRow& row, const color::FormulaChoice& choice) {
    return byFormula(row, choice);
}

double differenceByFormula(const SeriesRow& row, const color::FormulaChoice& choice) {
    return byFormula(row, choice);
}

process::Series seriesOfRows(const std::vector<SeriesRow>& rows,
                             const color::FormulaChoice& choice) {
    process::Series series;
    // Both lists get one entry for each row, so the same index in either means the same row.
    series.differences.reserve(rows.size());
    series.judged.reserve(rows.size());
    for (const SeriesRow& row : rows) {
        series.differences.push_back({row.dL, row.da, row.db});
        series.judged.push_back(differenceByFormula(row, choice));
    }
    return series;
}

}  // namespace history
