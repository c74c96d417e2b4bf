// What a colour can be: tristimulus values are not negative (and not beyond a thousand, the
// brightest fluorescent white being far below), L* lies from 0 to 120 (fluorescent whites pass
// 100), a* and b* within ±500. Anything else is refused before it is computed with, wherever a
// value is typed (the command-line tool, a sample added by hand).
#pragma once

#include "color/differences.h"

namespace color {

bool plausibleTristimulus(double X, double Y, double Z);
bool plausibleLab(const Lab& lab);

}  // namespace color
