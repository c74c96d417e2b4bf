// L*a*b* as the colour world exchanges it (CGATS and CxF files): the CIE's formula with the
// CIE's white of D65 and the 10° observer, not the meter's constants the program's own values
// use. A file written carries X, Y, Z beside it, so nothing read back depends on the white.
#pragma once

#include "color/differences.h"

namespace color {

// CIE 015's white of D65 for the 10° observer, and the formula's constants.
inline constexpr Xyz kExchangeWhite{94.811, 100.0, 107.304};
inline constexpr double kCieKappa = 24389.0 / 27.0;
inline constexpr double kCieEpsilon = 216.0 / 24389.0;

Lab exchangeLabOfXyz(const Xyz& xyz);
// The inverse: the X, Y, Z of an exchanged L*a*b*.
Xyz xyzOfExchangeLab(const Lab& lab);

}  // namespace color
