// Hotelling's T² of (dL*, da*, db*): the three differences judged together. For each point
// T² = (x − x̄)ᵀ S⁻¹ (x − x̄), x̄ the series' mean vector and S its sample covariance (n − 1);
// its limit for individual observations ((n−1)²/n) · B₁₋α(p/2, (n−p−1)/2), p = 3, B the beta
// distribution's quantile. Pure functions.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

namespace process {

using Triple = std::array<double, 3>;

// The chance of a false alarm a point's limit allows: 3σ's, so that 99.73 % of a steady
// process's points fall within.
inline constexpr double kFalseAlarm = 0.0027;

struct HotellingSeries {
    // One value a point; empty when T² is not defined: fewer than p + 2 = 5 points, or points
    // that do not spread in all three directions (their covariance cannot be inverted).
    std::vector<double> t2;
    std::optional<double> upper;  // the limit; defined from 5 points on
    // The points (from 0) whose T² lies above the limit.
    std::vector<std::size_t> violations() const;
    Triple mean{};
    std::array<Triple, 3> covariance{};
};

HotellingSeries hotellingT2(std::span<const Triple> points, double alpha = kFalseAlarm);

// The limit for n individual observations of p quantities; nothing for n < p + 2 or an α
// outside (0, 1).
std::optional<double> hotellingLimit(std::size_t n, int p, double alpha = kFalseAlarm);

// The beta distribution's quantile: the x with I_x(a, b) = probability; nothing for arguments
// outside its domain.
std::optional<double> betaQuantile(double a, double b, double probability);

// The ellipse holding 1 − α of individual points of two quantities (a*, b* differences): the
// outline ((n−1)²/n) · B₁₋α(1, (n−3)/2) around the mean, traced in `steps` points; empty when
// not defined (fewer than 4 points, or no spread in both directions).
using Pair = std::array<double, 2>;
std::vector<Pair> pairEllipse(std::span<const Pair> points, double alpha = kFalseAlarm,
                              int steps = 120);

}  // namespace process
