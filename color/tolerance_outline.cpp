/*
 * Finds the outline by sending rays at equal angles from the standard and searching each for the
 * radius where formulaDifference reaches the limit, first by doubling until the crossing is
 * bracketed, then by bisection.
 */
#include "color/tolerance_outline.h"

#include <cmath>
#include <numbers>

namespace color {

std::vector<std::pair<double, double>> toleranceOutline(const Lab& standard, double dL,
                                                        const FormulaChoice& choice, double limit,
                                                        int rays) {
    std::vector<std::pair<double, double>> outline;
    // The negated comparison also turns away a limit that is not a number.
    if (!(limit > 0) || !std::isfinite(limit) || !std::isfinite(dL) || rays < 3) return outline;
    const auto along = [&](double angle, double r) {
        const Lab sample{standard.L + dL, standard.a + r * std::cos(angle),
                         standard.b + r * std::sin(angle)};
        return formulaDifference(standard, sample, choice);
    };
    // At radius 0 only dL is left. The test is strict, so a dL that by itself just reaches the
    // limit gives an empty outline too.
    if (!(along(0, 0) < limit)) return outline;
    outline.reserve(static_cast<std::size_t>(rays));
    for (int k = 0; k < rays; ++k) {
        const double angle = 2 * std::numbers::pi * k / rays;
        // Bracket the crossing, then halve: every formula grows along a ray from the standard
        // within the few units a tolerance spans.
        double inside = 0, outside = limit;
        // With limit 2 and a crossing at 5, `outside` goes 2, 4, 8 and the bracket ends as 4 to 8.
        // The bound of 1e4 ends the doubling if the limit is never reached.
        while (along(angle, outside) < limit && outside < 1e4) {
            inside = outside;
            outside *= 2;
        }
        // A bracket 4 wide with limit 2 takes 21 halvings to get within 2e-6; the cap of 60 ends
        // the loop in any case.
        for (int step = 0; step < 60 && outside - inside > 1e-6 * limit; ++step) {
            const double middle = (inside + outside) / 2;
            (along(angle, middle) < limit ? inside : outside) = middle;
        }
        const double r = (inside + outside) / 2;
        outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
    }
    return outline;
}

}  // namespace color
