// How long a step takes, in milliseconds (steady clock), for the benchmark programs.
#pragma once

#include <chrono>

namespace bench {

template <typename Step>
double milliseconds(Step step) {
    const auto start = std::chrono::steady_clock::now();
    step();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace bench
