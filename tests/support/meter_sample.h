// The worked example's first sample as it comes from the meter: X 78.50, Y 83.20, Z 88.90,
// measured against the meter's standard L* 93.00 a* -0.50 b* 2.00, Hunter 91.00 -1.00 1.50.
#pragma once

#include <cstring>

#include "store/sample.h"

namespace testsupport {

inline store::Sample meterSample() {
    store::Sample s{};
    std::strcpy(s.name, "0007");
    s.X = 78.50;
    s.Y = 83.20;
    s.Z = 88.90;
    s.stdL = 93.00;
    s.stdA = -0.50;
    s.stdB = 2.00;
    s.stdl = 91.00;
    s.stda = -1.00;
    s.stdb = 1.50;
    s.dE = 1.72;
    s.dEh = 1.26;
    return s;
}

}  // namespace testsupport
