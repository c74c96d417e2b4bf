// One record of a meter's capture file as the meter writes it: number, date, X, Y, Z and the
// values it sends about its own standard.
#pragma once

#include <cstdio>
#include <string>

namespace testsupport {

inline std::string captureLine(int number, const char* date, double X, double Y, double Z) {
    char line[200];
    std::snprintf(line, sizeof line,
                  "##%04d %s X=%.2f Y=%.2f Z=%.2f stdL=93.10 stdA=-0.79 stdB=0.31 stdl=91.21 "
                  "stda=-0.78 stdb=0.28 dE=0.51 dEh=0.51\r\n",
                  number, date, X, Y, Z);
    return line;
}

}  // namespace testsupport
