// Summary statistics of a column of values: what a batch's table shows under its samples.
#pragma once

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

// The statistics of `values`; all 0 for none. Computed in two passes, so a column of nearly
// equal values (L* of a batch near 93) loses no digits to cancellation.
Statistics statistics(std::span<const double> values);

}  // namespace color
