// Where a total-difference limit lies in the da*, db* plane: for a standard and a sample's dL*,
// the points (da*, db*) whose difference by the chosen formula equals the limit. For ΔE*ab this
// is a circle; for CMC, CIE94 and CIEDE2000 an ellipse-like outline that depends on the
// standard's lightness and chroma, so it is traced numerically, ray by ray from the standard.
#pragma once

#include <utility>
#include <vector>

#include "color/differences.h"
#include "color/formula.h"

namespace color {

// The outline of `limit` around `standard` at lightness difference `dL`, as `rays` points
// (da*, db*) going once around. Empty when no point of the plane is within the limit at that
// lightness (the lightness difference alone exceeds it) or the limit is not positive.
std::vector<std::pair<double, double>> toleranceOutline(const Lab& standard, double dL,
                                                        const FormulaChoice& choice, double limit,
                                                        int rays = 120);

}  // namespace color
