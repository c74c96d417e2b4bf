#include "color/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "store/number_text.h"

namespace color {

Statistics statistics(std::span<const double> values) {
    Statistics s;
    s.count = values.size();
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
        s.standardDeviation = std::sqrt(squares / static_cast<double>(values.size() - 1));
    }
    return s;
}

namespace {

// A statistic to twelve significant digits: the same figure summed in another order (the rows
// as a file lists them, or as a database's aggregate meets them) differs in its last bits, which
// must not decide the digit shown where the figure lies on a half (eight values summing to 0.01
// have the mean 0.00125).
double toTwelveDigits(double value) {
    if (!std::isfinite(value) || value == 0) return value;
    char digits[40];
    std::snprintf(digits, sizeof digits, "%.12g", value);
    return std::strtod(digits, nullptr);
}

}  // namespace

std::string statisticText(const StatisticRow& row, const Statistics& s, int decimals) {
    if (!row.definedFor(s)) return "-";
    return fixedText(toTwelveDigits(row.of(s)), decimals);
}

std::string fixedText(double value, int decimals) {
    std::string text;
    store::appendFixed(text, value, decimals);
    // A negative value that rounds to zero is zero: no "-0.00" under a column of means.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace color
