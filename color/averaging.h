// Averaging a set of readings of one sample: the mean of their X, Y, Z, with the readings that
// lie far from the others set aside first (with four or more readings), and the figures that
// say how repeatable the readings were: MCDM, the standard deviations of L*, a*, b*, and how
// many readings the tolerance needs. Pure functions over X, Y, Z.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "color/differences.h"

namespace color {

// The value below which a fraction `q` (0..1) of `sorted` lies, by linear interpolation between
// order statistics, as a spreadsheet's QUARTILE.INC and PERCENTILE.INC take it. `sorted` is in
// ascending order and not empty.
double quantileInclusive(std::span<const double> sorted, double q);

// CIE L*a*b* (D65, 10°) of X, Y, Z, as the colour library computes every sample's.
Lab labOfXyz(const Xyz& xyz);

struct Averaged {
    int n = 0;                      // readings given
    std::vector<int> used;          // their indices (0-based) kept in the average
    std::vector<int> outliers;      // those set aside
    Xyz xyz;                        // the mean of the kept readings' X, Y, Z
    Lab lab;                        // its L*a*b*
    double mcdm = 0;                // mean ΔE*ab of the kept readings from `lab`
    double sL = 0, sa = 0, sb = 0;  // standard deviations (n − 1) of the kept L*, a*, b*
    int needed = 0;                 // readings the tolerance needs; 0 when no pass limit is set
};

// The average of `readings` (at least two; nothing otherwise, with `problem` said). With four or
// more, a reading whose ΔE*ab from the mean of all lies above Q3 + 1.5·(Q3 − Q1) of those values
// is set aside once and the figures are computed without it. `needed`: the smallest n ≥ 1 with
// max(sL, sa, sb)/√n ≤ `fraction` · `passLimit` (the dE* pass limit).
std::optional<Averaged> averageReadings(std::span<const Xyz> readings, double passLimit,
                                        double fraction, std::string& problem);

}  // namespace color
