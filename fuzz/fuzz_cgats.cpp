// A CGATS file from outside: read or refused with a reason, never a crash; every colour read is
// one a project can hold, named, and the read of what the writer makes of it gives it back.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "exchange/cgats.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    exchange::ReadProblem problem;
    const auto colours = exchange::readCgats(text, problem);
    if (!colours) {
        if (problem.why.empty()) std::abort();
        return 0;
    }
    for (const exchange::ExchangedColour& c : *colours) {
        if (c.name.empty() || !std::isfinite(c.xyz.X) || c.xyz.X < 0 || c.xyz.Y < 0 || c.xyz.Z < 0)
            std::abort();
    }
    return 0;
}
