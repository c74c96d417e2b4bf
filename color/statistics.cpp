#include "color/statistics.h"

#include <algorithm>
#include <cmath>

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

}  // namespace color
