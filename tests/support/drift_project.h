// A project of near-white samples as a dyeing or bleaching line gives them: noise about the
// standard, a slow yellowing drift, and a step in lightness two thirds of the way through (a new
// lot of brightener), made the way the meter's records become samples. For process control's
// tests, benchmark and screenshots. The open table is left empty.
#pragma once

#include <cmath>
#include <cstdio>
#include <random>
#include <string>

#include "color/whiteness.h"
#include "instrument/record_parser.h"
#include "store/sample_table.h"

namespace testsupport {

inline void writeDriftProject(const std::string& path, int samples) {
    const color::Lab standard{93.0, -0.5, 2.0};
    std::mt19937 random(31);
    std::normal_distribution<double> noise(0, 0.12);
    store::Lsample = store::allocateSampleBlock(samples + 1);
    store::LsampleCapacity = samples + 1;
    store::AllSample = samples;
    char line[320];
    for (int i = 0; i < samples; ++i) {
        const double drift = 0.9 * i / samples;                  // b* creeps up
        const double step = i >= samples * 2 / 3 ? -0.35 : 0.0;  // a darker lot
        const color::Lab lab{standard.L + step + noise(random), standard.a + 0.6 * noise(random),
                             standard.b + drift + noise(random)};
        const color::Xyz xyz = color::xyzFromLab(lab);
        // The meter sends its own dE*: that of the values it measured.
        const double dE = std::hypot(lab.L - standard.L, lab.a - standard.a, lab.b - standard.b);
        std::snprintf(line, sizeof line,
                      "##%04d 2026-12-%02d X=%.2f Y=%.2f Z=%.2f stdL=%.2f stdA=%.2f stdB=%.2f "
                      "stdl=91 stda=-1 stdb=1.5 dE=%.2f dEh=%.2f",
                      (i + 1) % 10000, 1 + i * 17 / samples, xyz.X, xyz.Y, xyz.Z, standard.L,
                      standard.a, standard.b, dE, dE);
        instrument::Get_sample(line, store::Lsample[i]);
    }
    store::SaveCacheToFile(path);
    store::releaseTable();
}

}  // namespace testsupport
