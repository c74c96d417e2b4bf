// A project line as a hand-edited file may hold it: readsample never reads outside the line,
// and what it reads writes back as a line that reads back the same.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "store/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string line(reinterpret_cast<const char*>(data), std::min<std::size_t>(size, 4095));
    store::Sample first{};
    store::readsample(first, line);
    // Whatever was read is a record the system can hold: written and read again it is stable.
    const std::string written = store::datetostr(first, first.number);
    store::Sample second{};
    store::readsample(second, written);
    if (store::datetostr(second, first.number) != written) std::abort();
    return 0;
}
