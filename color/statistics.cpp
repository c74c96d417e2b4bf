/*
 * Reduces a column of numbers to its count, mean, deviation and extremes, and turns one of these
 * at a time into the text of a table cell. Statistics keeps full precision; rounding happens only
 * in fixedText, after statisticText has picked the value through its row.
 */
#include "color/statistics.h"

#include <algorithm>
#include <cmath>

#include "store/number_text.h"

namespace color {

Statistics statistics(std::span<const double> values) {
    Statistics s;
    s.count = values.size();
    // For an empty range minmax_element returns the end iterator, which must not be dereferenced,
    // so the initial zeros go back from here.
    if (values.empty()) return s;
    const auto [lowest, highest] = std::minmax_element(values.begin(), values.end());
    s.minimum = *lowest;
    s.maximum = *highest;
    double sum = 0;
    for (const double v : values)
        sum += v;
    s.mean = sum / static_cast<double>(values.size());
    if (values.size() > 1) {
        double squares = 0;
        for (const double v : values)
            squares += (v - s.mean) * (v - s.mean);
        // For 1, 2, 3 the mean is 2 and the squares sum to 2, so 2 / (3 - 1) gives a deviation of
        // 1.
        s.standardDeviation = std::sqrt(squares / static_cast<double>(values.size() - 1));
    }
    return s;
}

std::string statisticText(const StatisticRow& row, const Statistics& s, int decimals) {
    if (!row.definedFor(s)) return "-";
    return fixedText(row.of(s), decimals);
}

std::string fixedText(double value, int decimals) {
    std::string text;
    store::appendFixed(text, value, decimals);
    // A negative value that rounds to zero is zero: no "-0.00" under a column of means.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace color
