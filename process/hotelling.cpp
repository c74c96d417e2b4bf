/*
 * Computes T² for triples of differences and the matching control ellipse for pairs from the same
 * pieces: column means, the sample covariance, its Cholesky factor and a limit from a beta
 * quantile. The order is fixed, as the covariance needs the mean and the factor needs the
 * covariance. The factor stands in for an explicit inverse: T² solves against it, the ellipse
 * multiplies by it. A step that is not defined ends the work early with an empty optional or
 * vector, which the callers test for.
 */
#include "process/hotelling.h"

#include <boost/math/policies/policy.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <cmath>
#include <numbers>

#include "process/control_chart.h"

namespace process {
namespace {

// Errors as values, never exceptions: a result outside the domain comes back as NaN (or an
// infinity) and is refused below.
using QuietPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::errno_on_error>,
    boost::math::policies::pole_error<boost::math::policies::errno_on_error>,
    boost::math::policies::overflow_error<boost::math::policies::errno_on_error>,
    boost::math::policies::evaluation_error<boost::math::policies::errno_on_error>,
    boost::math::policies::rounding_error<boost::math::policies::errno_on_error>>;

// Each coordinate is copied into a column of its own because steadyMean takes contiguous doubles.
// A coordinate that never changes then has deviations of exactly 0.
template <std::size_t P>
std::array<double, P> meanOf(std::span<const std::array<double, P>> points) {
    std::array<double, P> mean{};
    for (std::size_t k = 0; k < P; ++k) {
        std::vector<double> column;
        column.reserve(points.size());
        for (const auto& point : points)
            column.push_back(point[k]);
        mean[k] = steadyMean(column);
    }
    return mean;
}

template <std::size_t P>
std::array<std::array<double, P>, P> covarianceOf(std::span<const std::array<double, P>> points,
                                                  const std::array<double, P>& mean) {
    std::array<std::array<double, P>, P> s{};
    for (const auto& point : points)
        for (std::size_t r = 0; r < P; ++r)
            for (std::size_t c = 0; c < P; ++c)
                s[r][c] += (point[r] - mean[r]) * (point[c] - mean[c]);
    // Needs at least two points: the count is unsigned, so none would wrap round and one would
    // divide by 0. Both callers have refused such short series before this.
    const double divisor = static_cast<double>(points.size() - 1);
    for (auto& row : s)
        for (double& v : row)
            v /= divisor;
    return s;
}

// The lower triangle L with L Lᵀ = s; nothing when s is not positive definite (to a margin that
// treats a spread lost in rounding as none).
template <std::size_t P>
std::optional<std::array<std::array<double, P>, P>> cholesky(
    const std::array<std::array<double, P>, P>& s) {
    std::array<std::array<double, P>, P> l{};
    double largest = 0;
    for (std::size_t k = 0; k < P; ++k)
        largest = std::max(largest, s[k][k]);
    // Points that are all equal end here, with a largest variance of 0.
    if (!(largest > 0) || !std::isfinite(largest)) return std::nullopt;
    for (std::size_t r = 0; r < P; ++r) {
        for (std::size_t c = 0; c <= r; ++c) {
            double sum = s[r][c];
            for (std::size_t k = 0; k < c; ++k)
                sum -= l[r][k] * l[c][k];
            if (r == c) {
                // The pivot is the variance this coordinate has left once the earlier ones are
                // accounted for. The margin is relative, so the unit does not matter: with a
                // largest variance of 4 the pivot must exceed 4e-12. Written negated, the test
                // refuses a NaN as well.
                if (!(sum > 1e-12 * largest)) return std::nullopt;
                l[r][r] = std::sqrt(sum);
            } else {
                // Here c < r, so row c has already set l[c][c], and to a value above 0.
                l[r][c] = sum / l[c][c];
            }
        }
    }
    return l;
}

// xᵀ S⁻¹ x as |L⁻¹ x|², by forward substitution.
template <std::size_t P>
double mahalanobisSquared(const std::array<std::array<double, P>, P>& l,
                          const std::array<double, P>& x) {
    std::array<double, P> y{};
    double sum = 0;
    for (std::size_t r = 0; r < P; ++r) {
        double v = x[r];
        for (std::size_t k = 0; k < r; ++k)
            v -= l[r][k] * y[k];
        // With L = {{2, 0}, {1, 1}} and x = {2, 3}: y = {1, (3 − 1) / 1} = {1, 2}, and the sum is
        // 5.
        y[r] = v / l[r][r];
        sum += y[r] * y[r];
    }
    return sum;
}

}  // namespace

std::optional<double> betaQuantile(double a, double b, double probability) {
    // The negated comparisons turn away NaN arguments too.
    if (!(a > 0) || !(b > 0) || !(probability >= 0) || !(probability <= 1)) return std::nullopt;
    const double x = boost::math::ibeta_inv(a, b, probability, QuietPolicy());
    if (!std::isfinite(x) || x < 0 || x > 1) return std::nullopt;
    return x;
}

std::optional<double> hotellingLimit(std::size_t n, int p, double alpha) {
    // p + 2 points are the fewest that keep the second beta parameter above 0: n = 5 and p = 3
    // give 0.5. Testing p first keeps a negative p out of the cast.
    if (p < 1 || n < static_cast<std::size_t>(p) + 2 || !(alpha > 0) || !(alpha < 1))
        return std::nullopt;
    const double count = static_cast<double>(n);
    const auto quantile = betaQuantile(p / 2.0, (count - p - 1) / 2.0, 1 - alpha);
    if (!quantile) return std::nullopt;
    // The quantile is a fraction of (n − 1)² / n, the most T² can reach: 3.2 for n = 5.
    return (count - 1) * (count - 1) / count * *quantile;
}

HotellingSeries hotellingT2(std::span<const Triple> points, double alpha) {
    HotellingSeries series;
    // Set before the early returns, so five or more points without spread have a limit but an
    // empty t2.
    series.upper = hotellingLimit(points.size(), 3, alpha);
    if (points.size() < 5) return series;
    series.mean = meanOf<3>(points);
    series.covariance = covarianceOf<3>(points, series.mean);
    const auto l = cholesky<3>(series.covariance);
    if (!l) return series;
    series.t2.reserve(points.size());
    for (const Triple& point : points) {
        const Triple x{point[0] - series.mean[0], point[1] - series.mean[1],
                       point[2] - series.mean[2]};
        series.t2.push_back(mahalanobisSquared<3>(*l, x));
    }
    return series;
}

std::vector<Pair> pairEllipse(std::span<const Pair> points, double alpha, int steps) {
    const auto limit = hotellingLimit(points.size(), 2, alpha);
    if (!limit || steps < 3) return {};
    const Pair mean = meanOf<2>(points);
    const auto l = cholesky<2>(covarianceOf<2>(points, mean));
    if (!l) return {};
    // The unit circle stretched by L and √limit: every point x with xᵀ S⁻¹ x = limit.
    const double radius = std::sqrt(*limit);
    std::vector<Pair> outline;
    outline.reserve(static_cast<std::size_t>(steps));
    for (int k = 0; k < steps; ++k) {
        // t stops short of 2π, so the first point is not repeated at the end: four steps give 0°,
        // 90°, 180° and 270°.
        const double t = 2 * std::numbers::pi * k / steps;
        const double u = radius * std::cos(t), v = radius * std::sin(t);
        outline.push_back({mean[0] + (*l)[0][0] * u, mean[1] + (*l)[1][0] * u + (*l)[1][1] * v});
    }
    return outline;
}

std::vector<std::size_t> HotellingSeries::violations() const {
    std::vector<std::size_t> beyond;
    if (!upper) return beyond;
    for (std::size_t i = 0; i < t2.size(); ++i) {
        if (t2[i] > *upper) beyond.push_back(i);
    }
    return beyond;
}

}  // namespace process
