// Summary statistics of a column of values: what a batch's table shows under its samples.
#pragma once

#include <array>
#include <cstddef>
#include <span>
#include <string>

namespace color {

struct Statistics {
    std::size_t count = 0;
    double mean = 0;
    double standardDeviation = 0;  // the sample's (n - 1); 0 for fewer than two values
    double minimum = 0;
    double maximum = 0;
    double range() const { return maximum - minimum; }
};

// The rows of statistics every table, report and listing shows, in this order: the title a
// person reads (UTF-8), the decimals a person is shown (the standard deviation one more, as it
// is small), the value, and the fewest values it is defined for (a deviation needs two).
struct StatisticRow {
    const char* title;
    int decimals;
    double (*of)(const Statistics&);
    std::size_t fewest = 1;
    bool definedFor(const Statistics& s) const { return s.count >= fewest; }
};
inline constexpr std::array<StatisticRow, 5> kStatisticRows = {{
    {"平均", 2, [](const Statistics& s) { return s.mean; }},
    {"标准差", 3, [](const Statistics& s) { return s.standardDeviation; }, 2},
    {"最小", 2, [](const Statistics& s) { return s.minimum; }},
    {"最大", 2, [](const Statistics& s) { return s.maximum; }},
    {"极差", 2, [](const Statistics& s) { return s.range(); }},
}};

// A value fixed to `decimals` as texts show it: never "-0.00" for a value that rounds to zero.
std::string fixedText(double value, int decimals);

// A statistic as every table, report and listing shows it: fixed to `decimals` from its first
// twelve significant digits, a half away from zero (so the order its values were summed in never
// decides a digit, and 89.97375 reads 89.9738), "-" where it is not defined (no values; a
// deviation of one value), and never "-0.00" for a value that rounds to zero.
std::string statisticText(const StatisticRow& row, const Statistics& s, int decimals);

// The statistics of `values`; all 0 for none. Computed in two passes, so a column of nearly
// equal values (L* of a batch near 93) loses no digits to cancellation.
Statistics statistics(std::span<const double> values);

// The same statistics of values given one at a time, in constant memory: the mean from the sum
// in the order given (as statistics() takes it), the deviation by Welford's update (no
// cancellation either; it differs from the two passes in the last bits, which statisticText
// never shows).
class StatisticsAccumulator {
  public:
    void add(double value);
    Statistics result() const;

  private:
    std::size_t count_ = 0;
    double sum_ = 0, runningMean_ = 0, squares_ = 0;
    double minimum_ = 0, maximum_ = 0;
};

}  // namespace color
