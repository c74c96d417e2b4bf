// A meter record as the wire brings it: Get_sample fills a record the project file can carry.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "instrument/record_parser.h"
#include "store/project_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    store::Sample s{};
    instrument::Get_sample(text, s);
    // The name holds no byte that would break a project line.
    for (std::size_t i = 0; i < std::strlen(s.name); ++i) {
        if (static_cast<unsigned char>(s.name[i]) <= ' ') std::abort();
    }
    const std::string line = store::datetostr(s, 1);
    if (line.size() > 609 || line.find('\n') != std::string::npos) std::abort();
    return 0;
}
