// Summary statistics of a column of values: what a batch's table shows under its samples.
#pragma once

#include <array>
#include <cstddef>
#include <span>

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
// is small), and the value.
struct StatisticRow {
    const char* title;
    int decimals;
    double (*of)(const Statistics&);
};
inline constexpr std::array<StatisticRow, 5> kStatisticRows = {{
    {"平均", 2, [](const Statistics& s) { return s.mean; }},
    {"标准差", 3, [](const Statistics& s) { return s.standardDeviation; }},
    {"最小", 2, [](const Statistics& s) { return s.minimum; }},
    {"最大", 2, [](const Statistics& s) { return s.maximum; }},
    {"极差", 2, [](const Statistics& s) { return s.range(); }},
}};

// The statistics of `values`; all 0 for none. Computed in two passes, so a column of nearly
// equal values (L* of a batch near 93) loses no digits to cancellation.
Statistics statistics(std::span<const double> values);

}  // namespace color
