// The settings file as anyone may have edited it.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "color/settings_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    color::CtrlRecord ctrl{};
    const int read =
        color::readSettingsText(std::string(reinterpret_cast<const char*>(data), size), ctrl);
    if (read < 0 || read > color::kSettingsValueCount) std::abort();
    // Whatever was read writes a line that reads back whole.
    color::CtrlRecord again{};
    if (color::readSettingsText(color::formatSettingsLine(ctrl), again) !=
        color::kSettingsValueCount) {
        std::abort();
    }
    return 0;
}
