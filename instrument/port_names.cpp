/*
 * Translates a COM port name into the device to open. deviceForPortName takes the number out of
 * the name, portDevice(int) loads the map file, and the three-argument portDevice decides from
 * text and a test passed in, so it touches no file itself.
 */
#include "instrument/port_names.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "store/number_text.h"

namespace instrument {
namespace {

// Used by the port map, which Windows, with its own COM names, does not read.
[[maybe_unused]] std::string_view trimmed(std::string_view text) {
    // The cast matters because isspace is undefined for negative char values. The loops also strip
    // the CR that a map file with CR LF line ends leaves on each device.
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) {
        text.remove_prefix(1);
    }
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) {
        text.remove_suffix(1);
    }
    return text;
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (std::toupper(static_cast<unsigned char>(a[i])) !=
            std::toupper(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

std::string portDevice(int number, std::string_view mapText,
                       const std::function<bool(const std::string&)>& exists) {
    const std::string port = "COM" + std::to_string(number);
#ifdef _WIN32
    (void)mapText;
    (void)exists;
    return port;
#else
    // Each pass cuts one line off the front of mapText. For port 2 the line "com2 = /dev/ttyACM0"
    // gives /dev/ttyACM0, whether or not that path exists; a matching line with no device is
    // passed over, and the first one with a device wins.
    while (!mapText.empty()) {
        const std::size_t end = mapText.find('\n');
        const std::string_view line = mapText.substr(0, end);
        mapText.remove_prefix(end == std::string_view::npos ? mapText.size() : end + 1);
        const std::size_t equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        if (equalsIgnoringCase(trimmed(line.substr(0, equals)), port)) {
            const std::string_view device = trimmed(line.substr(equals + 1));
            if (!device.empty()) return std::string(device);
        }
    }
    const std::string usb = "/dev/ttyUSB" + std::to_string(number - 1);
    if (exists(usb)) return usb;
    return "/dev/ttyS" + std::to_string(number - 1);
#endif
}

std::string portDevice(int number) {
    std::ifstream map(kPortMapFileName, std::ios::binary);
    std::string text;
    // A missing map file leaves the text empty, which leads to the ttyUSB and ttyS names.
    if (map) text.assign(std::istreambuf_iterator<char>(map), {});
    return portDevice(number, text, [](const std::string& path) {
        std::error_code ec;
        return std::filesystem::exists(path, ec);
    });
}

std::string deviceForPortName(const std::string& name) {
    if (name.size() > 3 && equalsIgnoringCase(std::string_view(name).substr(0, 3), "COM")) {
        std::size_t end = 0;
        const int number = store::scanInteger(name, 3, &end);
        // The number must reach the end of the name, so "COM1x" comes back unchanged. So does
        // "COM0", which would otherwise ask for device number -1.
        if (end == name.size() && number >= 1) return portDevice(number);
    }
    return name;
}

}  // namespace instrument
