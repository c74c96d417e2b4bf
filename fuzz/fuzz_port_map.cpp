// The port mapping file comports.ini, whatever it holds: every port gets one device path, and
// that path is a line's value or one of the defaults.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "instrument/port_names.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (int port = 1; port <= 8; ++port) {
        const std::string device =
            instrument::portDevice(port, text, [](const std::string&) { return false; });
        if (device.empty()) std::abort();
#ifdef _WIN32
        if (device != "COM" + std::to_string(port)) std::abort();  // Windows' own names
        continue;
#endif
        const bool fallback = device == "/dev/ttyS" + std::to_string(port - 1);
        if (!fallback && text.find(device) == std::string_view::npos) std::abort();
    }
    return 0;
}
