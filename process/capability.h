// How well a series keeps within its tolerances. Pure functions.
//   Two-sided limits ±T (dL*, da*, db* against their pass limits):
//     Cp = 2T / 6σ, Cpk = min(T − mean, mean + T) / 3σ;
//   an upper limit U only (the judged difference): Cpk = (U − mean) / 3σ, no Cp.
// Cp and Cpk take σ̂ of the individuals chart (within: MR̄ / 1.128), Pp and Ppk the sample
// standard deviation (overall, n − 1).
#pragma once

#include <cstddef>
#include <optional>
#include <span>

namespace process {

// Fewer values than this are shown, but marked as too few to rely on.
inline constexpr std::size_t kFewestForCapability = 20;

struct Capability {
    // Not defined without a limit (0 or less), without a spread (fewer than two values, or
    // none between them), and Cp and Pp not for an upper limit only.
    std::optional<double> cp, cpk, pp, ppk;
    bool tooFew = false;
};

Capability twoSidedCapability(std::span<const double> values, std::optional<double> sigmaWithin,
                              double tolerance);
Capability upperCapability(std::span<const double> values, std::optional<double> sigmaWithin,
                           double upperLimit);

}  // namespace process
