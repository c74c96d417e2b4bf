// A meter's capture of thirty readings of near-white samples on one day, every X its own: the
// lab's record through the program and through vexa-cli starts from it.
#pragma once

#include <string>

#include "tests/support/capture_line.h"

namespace testsupport {

inline std::string thirtyReadings() {
    std::string bytes;
    for (int k = 0; k < 30; ++k)
        bytes += captureLine(k + 1, "2026-12-01", 78.0 + k * 0.05, 83.20, 88.80);
    return bytes;
}

}  // namespace testsupport
