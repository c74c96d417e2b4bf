// A project file of `samples` random samples for the benchmarks, made the way the meter's records
// become samples; the open table is left empty.
#pragma once

#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "instrument/record_parser.h"
#include "store/sample_table.h"

namespace bench {

inline std::string writeProject(const std::filesystem::path& path, int samples, double lowest,
                                double highest) {
    std::mt19937 random(4);
    std::uniform_real_distribution<double> tristimulus(lowest, highest);
    store::Lsample = store::allocateSampleBlock(samples + 1);
    store::LsampleCapacity = samples + 1;
    store::AllSample = samples;
    char line[256];
    for (int i = 0; i < samples; ++i) {
        std::snprintf(line, sizeof line,
                      "##%04d 2026-12-17 X=%.2f Y=%.2f Z=%.2f stdL=93 stdA=-0.5 stdB=2 stdl=91 "
                      "stda=-1 stdb=1.5 dE=1 dEh=1",
                      i % 10000, tristimulus(random), tristimulus(random), tristimulus(random));
        instrument::Get_sample(line, store::Lsample[i]);
    }
    store::SaveCacheToFile(path.string());
    store::releaseTable();
    return path.string();
}

}  // namespace bench
