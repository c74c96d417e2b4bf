// A meter's capture of thirty readings of near-white samples on one day, every X its own: the
// lab's record through the program and through vexa-cli starts from it.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

inline std::string thirtyReadings() {
    std::string bytes;
    char line[200];
    for (int k = 0; k < 30; ++k) {
        std::snprintf(line, sizeof line,
                      "##%04d 2026-12-01 X=%.2f Y=83.20 Z=88.80 stdL=93.10 stdA=-0.79 "
                      "stdB=0.31 stdl=91.21 stda=-0.78 stdb=0.28 dE=0.51 dEh=0.51\r\n",
                      k + 1, 78.0 + k * 0.05);
        bytes += line;
    }
    return bytes;
}

}  // namespace testsupport
