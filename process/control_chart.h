// The individuals chart of a series of values and its moving-range chart, with the points that
// break the four Western Electric rules. Pure functions.
//   centre CL = the mean; σ̂ = MR̄ / 1.128, MR̄ the mean of |v[i] − v[i−1]|; limits CL ± 3σ̂;
//   the moving ranges' upper limit 3.267 · MR̄ (their lower one is 0).
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace process {

// The rules, numbered as operators know them:
//   1: one point beyond 3σ̂;
//   2: two of three consecutive points beyond 2σ̂ on one side;
//   3: four of five consecutive points beyond 1σ̂ on one side;
//   4: eight consecutive points on one side of CL.
// "Beyond kσ̂" is farther than kσ̂ from CL. A violation is reported at the point that completes
// the pattern: a point that itself lies beyond (or, for rule 4, on that side), in a run whose
// earlier points already held the rest (counting only the points there are at the series'
// start); every later point that completes it again is reported again.
struct Violation {
    int rule = 0;
    std::size_t index = 0;  // from 0
    bool operator==(const Violation&) const = default;
};

// Beside the four rules, the points the other charts flag: a moving range above its limit, and
// a T² of dL*, da*, db* above its limit.
inline constexpr int kRangeBreak = 5;
inline constexpr int kT2Break = 6;

// What each rule looks for, in a person's words: "超出 3σ̂" and so on (UTF-8).
std::string ruleText(int rule);
// How a rule is named in a listing: its number, "MR" or "T²".
std::string ruleLabel(int rule);

struct IndividualsChart {
    std::size_t n = 0;
    // Not defined for an empty series (centre) or for fewer than two values (the rest).
    std::optional<double> centre, sigma, movingRangeMean, upper, lower, movingRangeUpper;
    std::vector<double> movingRanges;   // |v[i] − v[i−1]| for i = 1 … n − 1
    std::vector<Violation> violations;  // by point, then rule
    // The points (from 0) whose moving range, from the point before, lies above its limit.
    std::vector<std::size_t> movingRangeViolations;
};

IndividualsChart individualsChart(std::span<const double> values);

// The mean of `values`, taken as the first value plus the mean of the differences from it, so a
// constant series has exactly its value as mean (no point then lies "above" or "below" it by a
// rounding); 0 for none.
double steadyMean(std::span<const double> values);

}  // namespace process
