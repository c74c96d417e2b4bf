/*
 * Averages repeated readings of one sample and tells how far the mean can be relied on.
 * averageReadings converts the readings to L*a*b*, sets aside those lying far from the others,
 * takes the mean of the rest in X, Y, Z, and measures the spread around it. From that spread it
 * works out how many readings would hold the mean within a given share of the pass limit. Indexes
 * into the caller's readings, not copies, tie the steps together.
 */
#include "color/averaging.h"

#include <algorithm>
#include <cmath>

#include "color/calculation.h"

namespace color {
namespace {

Xyz meanOf(std::span<const Xyz> readings, const std::vector<int>& which) {
    Xyz mean;
    for (const int i : which) {
        mean.X += readings[static_cast<std::size_t>(i)].X;
        mean.Y += readings[static_cast<std::size_t>(i)].Y;
        mean.Z += readings[static_cast<std::size_t>(i)].Z;
    }
    const double n = static_cast<double>(which.size());
    mean.X /= n, mean.Y /= n, mean.Z /= n;
    return mean;
}

double standardDeviation(const std::vector<double>& values) {
    double mean = 0;
    for (const double v : values)
        mean += v;
    mean /= static_cast<double>(values.size());
    double squares = 0;
    for (const double v : values)
        squares += (v - mean) * (v - mean);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

// The smallest n ≥ 1 with spread/√n ≤ allowed.
int readingsNeeded(double spread, double allowed) {
    // 0 means that no number of readings can be given, as the allowance is not positive. Otherwise
    // the spread of a mean falls with √n: 0.5 with 0.25 allowed gives (0.5/0.25)² = 4. The loops
    // after it correct a rounding error in the square by stepping down or up.
    if (!(allowed > 0)) return 0;
    if (spread <= allowed) return 1;
    int n = static_cast<int>(std::ceil((spread / allowed) * (spread / allowed)));
    while (n > 1 && spread / std::sqrt(static_cast<double>(n - 1)) <= allowed)
        --n;
    while (spread / std::sqrt(static_cast<double>(n)) > allowed)
        ++n;
    return n;
}

}  // namespace

double quantileInclusive(std::span<const double> sorted, double q) {
    // Needs values in ascending order and at least one of them, since size() - 1 would wrap on
    // none. For 1, 2, 3, 4 and q 0.25 the position is 0.75, giving 1 + 0.75 · 1 = 1.75.
    const double position = q * static_cast<double>(sorted.size() - 1);
    const auto below = static_cast<std::size_t>(std::floor(position));
    if (below + 1 >= sorted.size()) return sorted.back();
    const double part = position - static_cast<double>(below);
    return sorted[below] + part * (sorted[below + 1] - sorted[below]);
}

Lab labOfXyz(const Xyz& xyz) {
    const LabValues lab = labValues(xyz.X, xyz.Y, xyz.Z);
    return {lab.Lstar, lab.astar, lab.bstar};
}

std::optional<Averaged> averageReadings(std::span<const Xyz> readings, double passLimit,
                                        double fraction, std::string& problem) {
    if (readings.size() < 2) {
        problem = "an average needs at least 2 readings";
        return std::nullopt;
    }
    Averaged result;
    result.n = static_cast<int>(readings.size());
    std::vector<Lab> labs;
    for (const Xyz& r : readings)
        labs.push_back(labOfXyz(r));
    for (int i = 0; i < result.n; ++i)
        result.used.push_back(i);
    if (result.n >= 4) {
        const Lab all = labOfXyz(meanOf(readings, result.used));
        std::vector<double> distances;
        for (const Lab& lab : labs)
            distances.push_back(cie76(all, lab).total);
        std::vector<double> sorted = distances;
        std::sort(sorted.begin(), sorted.end());
        const double q1 = quantileInclusive(sorted, 0.25), q3 = quantileInclusive(sorted, 0.75);
        // Not below q3, so with four readings or more at least three stay, and standardDeviation,
        // which divides by n - 1, gets the two it needs.
        const double fence = q3 + 1.5 * (q3 - q1);
        result.used.clear();
        for (int i = 0; i < result.n; ++i)
            (distances[static_cast<std::size_t>(i)] > fence ? result.outliers : result.used)
                .push_back(i);
    }
    result.xyz = meanOf(readings, result.used);
    result.lab = labOfXyz(result.xyz);
    std::vector<double> L, a, b;
    for (const int i : result.used) {
        const Lab& lab = labs[static_cast<std::size_t>(i)];
        result.mcdm += cie76(result.lab, lab).total;
        L.push_back(lab.L), a.push_back(lab.a), b.push_back(lab.b);
    }
    result.mcdm /= static_cast<double>(result.used.size());
    result.sL = standardDeviation(L), result.sa = standardDeviation(a);
    result.sb = standardDeviation(b);
    result.needed =
        readingsNeeded(std::max({result.sL, result.sa, result.sb}), fraction * passLimit);
    return result;
}

}  // namespace color
