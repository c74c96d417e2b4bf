// Projects whose samples store chosen values, for the tests of process control: the stored
// L*a*b* and differences are what the program reads, whatever the X, Y, Z.
#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "tests/support/temp_dir.h"

namespace testsupport {

// A project whose samples store these L*a*b* and differences (the standard is each sample's
// values less its differences); the other fields are 0.
struct Stored {
    double L, a, b, dL, da, db;
};
inline std::string writeProject(const testsupport::TempDir& dir,
                                const std::vector<Stored>& samples) {
    std::string text =
        "\xD1\xF9\xC6\xB7 \xCA\xB1\xBC\xE4 X Y Z x y L* a* b* dL* da* db* de* l a b dl da db de C "
        "dC H dH degs ssr def gs r457 wg tw wh gw ws wb wy \r\n";
    char line[512];
    for (std::size_t i = 0; i < samples.size(); ++i) {
        const Stored& s = samples[i];
        std::snprintf(line, sizeof line,
                      "%06zu S%03zu 2026-12-10 80.00 85.00 90.00 0.3100 0.3300 %.2f %.2f %.2f %.2f "
                      "%.2f %.2f 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 "
                      "0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00 0.00\r\n",
                      i, i + 1, s.L, s.a, s.b, s.dL, s.da, s.db);
        text += line;
    }
    const std::string path = dir.file("series.col");
    testsupport::writeBytes(path, text);
    return path;
}

// Six around zero, then eight around 0.4 (dL*): worked outside the program, CL 0.23, MR̄
// 0.18384615, σ̂ 0.16298418, and rule 4 broken at the 14th sample.
inline const std::vector<double> kStepSeries = {0.10, -0.10, 0.12, -0.08, 0.09, -0.11, 0.45,
                                                0.35, 0.48,  0.32, 0.44,  0.36, 0.47,  0.33};

inline std::vector<Stored> stepSamples() {
    std::vector<Stored> samples;
    for (double dL : kStepSeries)
        samples.push_back({93 + dL, -0.5, 2, dL, 0, 0});
    return samples;
}

}  // namespace testsupport
