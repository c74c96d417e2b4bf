/*
 * Pairs a computed series with the names of its inputs, walking the same samples or rows in the
 * same order, so names[i] belongs to input i.
 */
#include "usecases/chart_series.h"

#include "color/formula.h"
#include "text/text.h"

namespace usecases {

NamedSeries seriesOfProject(std::span<const store::Sample> samples, const color::CtrlRecord& ctrl) {
    NamedSeries named;
    named.series = process::seriesOfSamples(samples, ctrl);
    named.names.reserve(samples.size());
    // Names stored in a sample go through fromGbk; those in history rows are taken as they are.
    for (const store::Sample& s : samples)
        named.names.push_back(text::fromGbk(s.name));
    return named;
}

NamedSeries seriesOfHistory(const std::vector<history::SeriesRow>& rows,
                            const color::CtrlRecord& ctrl) {
    NamedSeries named;
    named.series = history::seriesOfRows(rows, color::formulaChoice(ctrl));
    named.names.reserve(rows.size());
    for (const history::SeriesRow& row : rows)
        named.names.push_back(row.sample);
    return named;
}

}  // namespace usecases
