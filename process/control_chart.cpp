#include "process/control_chart.h"

#include <cmath>

namespace process {
namespace {

// Shewhart's constants for moving ranges of two.
constexpr double kD2 = 1.128;
constexpr double kD4 = 3.267;

// +1 above CL + distance, −1 below CL − distance, 0 within (distance 0: the side of CL).
int side(double value, double centre, double distance) {
    if (value - centre > distance) return 1;
    if (centre - value > distance) return -1;
    return 0;
}

// Whether point i completes "`needed` of `window` consecutive points beyond `distance` on one
// side": it lies beyond, and the window ending at it (shorter at the series' start) holds at
// least `needed` such points on its side.
bool completes(std::span<const double> v, std::size_t i, double centre, double distance,
               std::size_t needed, std::size_t window) {
    const int s = side(v[i], centre, distance);
    if (s == 0) return false;
    const std::size_t first = i + 1 >= window ? i + 1 - window : 0;
    std::size_t count = 0;
    for (std::size_t k = first; k <= i; ++k)
        count += side(v[k], centre, distance) == s;
    return count >= needed;
}

}  // namespace

std::string ruleText(int rule) {
    switch (rule) {
        case 1: return "1 点超出 3σ̂";
        case 2: return "连续 3 点中 2 点超出同侧 2σ̂";
        case 3: return "连续 5 点中 4 点超出同侧 1σ̂";
        case 4: return "连续 8 点在中心线同侧";
        case kRangeBreak: return "移动极差超出其上限";
        case kT2Break: return "T² 超出其上限";
        default: return "";
    }
}

std::string ruleLabel(int rule) {
    if (rule == kRangeBreak) return "MR";
    if (rule == kT2Break) return "T²";
    return std::to_string(rule);
}

double steadyMean(std::span<const double> values) {
    if (values.empty()) return 0;
    double sum = 0;
    for (double v : values)
        sum += v - values[0];
    return values[0] + sum / static_cast<double>(values.size());
}

IndividualsChart individualsChart(std::span<const double> v) {
    IndividualsChart chart;
    chart.n = v.size();
    if (v.empty()) return chart;
    const double centre = steadyMean(v);
    chart.centre = centre;
    if (v.size() < 2) return chart;

    chart.movingRanges.reserve(v.size() - 1);
    double sum = 0;
    for (std::size_t i = 1; i < v.size(); ++i) {
        chart.movingRanges.push_back(std::abs(v[i] - v[i - 1]));
        sum += chart.movingRanges.back();
    }
    const double mrBar = sum / static_cast<double>(chart.movingRanges.size());
    const double sigma = mrBar / kD2;
    chart.movingRangeMean = mrBar;
    chart.sigma = sigma;
    chart.upper = centre + 3 * sigma;
    chart.lower = centre - 3 * sigma;
    chart.movingRangeUpper = kD4 * mrBar;

    for (std::size_t i = 0; i < v.size(); ++i) {
        if (side(v[i], centre, 3 * sigma) != 0) chart.violations.push_back({1, i});
        if (completes(v, i, centre, 2 * sigma, 2, 3)) chart.violations.push_back({2, i});
        if (completes(v, i, centre, sigma, 4, 5)) chart.violations.push_back({3, i});
        if (i >= 7 && completes(v, i, centre, 0, 8, 8)) chart.violations.push_back({4, i});
    }
    // The moving-range chart's own breaks: a range above its upper limit, at the point that
    // ends it.
    for (std::size_t i = 1; i < v.size(); ++i) {
        if (chart.movingRanges[i - 1] > *chart.movingRangeUpper)
            chart.movingRangeViolations.push_back(i);
    }
    return chart;
}

}  // namespace process
