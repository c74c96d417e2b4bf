/*
 * Tests colour values against fixed ranges, both ends included, and refuses NaN and infinity
 * before comparing.
 */
#include "color/plausible.h"

#include <cmath>

namespace color {

bool plausibleTristimulus(double X, double Y, double Z) {
    for (const double v : {X, Y, Z}) {
        if (!std::isfinite(v) || v < 0 || v > 1000) return false;
    }
    return true;
}

bool plausibleLab(const Lab& lab) {
    return std::isfinite(lab.L) && lab.L >= 0 && lab.L <= 120 && std::isfinite(lab.a) &&
           std::abs(lab.a) <= 500 && std::isfinite(lab.b) && std::abs(lab.b) <= 500;
}

}  // namespace color
