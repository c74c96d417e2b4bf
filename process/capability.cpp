/*
 * Turns a series, its within sigma and a limit into capability indices, leaving an index empty
 * where it cannot be computed. Both entry points mark a short series first, stop without a
 * positive limit, then take the mean and spreads from one helper that drops a sigma unfit to
 * divide by. Each sigma feeds its own indices, so Pp and Ppk can be present while Cp and Cpk are
 * not.
 */
#include "process/capability.h"

#include <algorithm>
#include <cmath>

#include "process/control_chart.h"

namespace process {
namespace {

// The sample standard deviation (n − 1) about the steady mean, in two passes.
std::optional<double> overallSigma(std::span<const double> values, double mean) {
    if (values.size() < 2) return std::nullopt;
    double sum = 0;
    for (double v : values)
        sum += (v - mean) * (v - mean);
    return std::sqrt(sum / static_cast<double>(values.size() - 1));
}

// A spread that can divide: positive and finite.
std::optional<double> usable(std::optional<double> sigma) {
    if (sigma && *sigma > 0 && std::isfinite(*sigma)) return sigma;
    return std::nullopt;
}

struct Spreads {
    double mean = 0;
    std::optional<double> within, overall;
};

Spreads spreadsOf(std::span<const double> values, std::optional<double> sigmaWithin) {
    Spreads s;
    s.mean = steadyMean(values);
    s.within = usable(sigmaWithin);
    s.overall = usable(overallSigma(values, s.mean));
    return s;
}

}  // namespace

Capability twoSidedCapability(std::span<const double> values, std::optional<double> sigmaWithin,
                              double tolerance) {
    Capability c;
    c.tooFew = values.size() < kFewestForCapability;
    // Written as a negation so that a NaN tolerance is refused too.
    if (!(tolerance > 0)) return c;
    const Spreads s = spreadsOf(values, sigmaWithin);
    // The limit nearer to the mean decides. With T = 1, mean 0.25 and σ = 0.25, Cp is 2 / 1.5 =
    // 1.33, but Cpk is 0.75 / 0.75 = 1.
    const double nearer = std::min(tolerance - s.mean, s.mean + tolerance);
    if (s.within) {
        c.cp = 2 * tolerance / (6 * *s.within);
        c.cpk = nearer / (3 * *s.within);
    }
    if (s.overall) {
        c.pp = 2 * tolerance / (6 * *s.overall);
        c.ppk = nearer / (3 * *s.overall);
    }
    return c;
}

Capability upperCapability(std::span<const double> values, std::optional<double> sigmaWithin,
                           double upperLimit) {
    Capability c;
    c.tooFew = values.size() < kFewestForCapability;
    if (!(upperLimit > 0)) return c;
    const Spreads s = spreadsOf(values, sigmaWithin);
    if (s.within) c.cpk = (upperLimit - s.mean) / (3 * *s.within);
    if (s.overall) c.ppk = (upperLimit - s.mean) / (3 * *s.overall);
    return c;
}

}  // namespace process
