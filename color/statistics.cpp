#include "color/statistics.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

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

void StatisticsAccumulator::add(double value) {
    if (count_ == 0) {
        minimum_ = maximum_ = value;
    } else {
        minimum_ = std::min(minimum_, value);
        maximum_ = std::max(maximum_, value);
    }
    ++count_;
    sum_ += value;
    const double before = runningMean_;
    runningMean_ += (value - before) / static_cast<double>(count_);
    squares_ += (value - before) * (value - runningMean_);
}

Statistics StatisticsAccumulator::result() const {
    Statistics s;
    s.count = count_;
    if (count_ == 0) return s;
    s.minimum = minimum_;
    s.maximum = maximum_;
    s.mean = sum_ / static_cast<double>(count_);
    if (count_ > 1) s.standardDeviation = std::sqrt(squares_ / static_cast<double>(count_ - 1));
    return s;
}

namespace {

// A statistic to `decimals` from its first twelve significant digits, a half rounded away from
// zero: the same figure summed in another order (the rows as a file lists them, or as a
// database's aggregate meets them) differs in its last bits, which must not decide the digit
// shown where the figure lies on a half (the mean of four values of two decimals may end in 5
// at the third: 89.97375).
double roundedAtTwelveDigits(double value, int decimals) {
    const double magnitude = std::fabs(value);
    if (!std::isfinite(value) || magnitude >= 1e15 || decimals < 0 || decimals > 12) return value;
    const int whole = magnitude >= 1 ? static_cast<int>(std::floor(std::log10(magnitude))) + 1 : 0;
    const int precision = std::max(decimals, 12 - whole);
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", precision, magnitude);
    std::string digits(text);
    const std::size_t point = digits.find('.');
    std::size_t wholeDigits = point == std::string::npos ? digits.size() : point;
    if (point != std::string::npos) digits.erase(point, 1);
    const std::size_t kept = wholeDigits + static_cast<std::size_t>(decimals);
    const bool up = digits.size() > kept && digits[kept] >= '5';
    digits.resize(kept);
    if (up) {
        std::size_t i = kept;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0) {
            digits.insert(digits.begin(), '1');
            ++wholeDigits;
        } else {
            ++digits[i - 1];
        }
    }
    if (decimals > 0) digits.insert(wholeDigits, ".");
    const double rounded = std::strtod(digits.c_str(), nullptr);
    return value < 0 ? -rounded : rounded;
}

}  // namespace

std::string statisticText(const StatisticRow& row, const Statistics& s, int decimals) {
    if (!row.definedFor(s)) return "-";
    return fixedText(roundedAtTwelveDigits(row.of(s), decimals), decimals);
}

std::string fixedText(double value, int decimals) {
    std::string text;
    store::appendFixed(text, value, decimals);
    // A negative value that rounds to zero is zero: no "-0.00" under a column of means.
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

}  // namespace color
