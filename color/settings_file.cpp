#include "color/settings_file.h"

#include <array>
#include <cerrno>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <memory>

#include "store/file_write.h"
#include "store/number_text.h"
#include "store/text_file.h"

namespace color {
namespace {

// The sixteen reals in file order, after colorSpace.
constexpr std::array<double CtrlRecord::*, 16> kReals = {
    &CtrlRecord::dEPass, &CtrlRecord::dECast,    &CtrlRecord::dLTol,     &CtrlRecord::dLCast,
    &CtrlRecord::daTol,  &CtrlRecord::daCast,    &CtrlRecord::dbTol,     &CtrlRecord::dbCast,
    &CtrlRecord::extra1, &CtrlRecord::extra2,    &CtrlRecord::extra3,    &CtrlRecord::extra4,
    &CtrlRecord::extra5, &CtrlRecord::standardL, &CtrlRecord::standardA, &CtrlRecord::standardB,
};

// A settings file is one short line; more than this is not read.
constexpr std::size_t kMaxSettingsBytes = 64 * 1024;

}  // namespace

std::string formatSettingsLine(const CtrlRecord& ctrl) {
    std::string line;
    std::array<char, 16> number;
    const auto result =
        std::to_chars(number.data(), number.data() + number.size(), ctrl.colorSpace);
    line.append(number.data(), result.ptr);
    for (const auto field : kReals) {
        line.push_back(' ');
        // Only finite values have a "%f" form the reader takes back.
        double value = ctrl.*field;
        if (std::isnan(value)) value = 0.0;
        if (std::isinf(value)) value = value > 0 ? DBL_MAX : -DBL_MAX;
        store::appendFixed(line, value, 6);
    }
    line.append("\r\n");
    return line;
}

int readSettingsText(std::string_view text, CtrlRecord& ctrl) {
    std::size_t end = 0;
    const int colorSpace = store::scanInteger(text, 0, &end);
    if (end == 0) return 0;
    ctrl.colorSpace = colorSpace;
    int read = 1;
    std::size_t position = end;
    for (const auto field : kReals) {
        const double value = store::scanNumber(text, position, &end);
        // A value beyond the range of a double ("1e999") is no tolerance: reading stops there.
        if (end == position || !std::isfinite(value)) break;
        ctrl.*field = value;
        position = end;
        ++read;
    }
    return read;
}

void applyMissingFileDefaults(CtrlRecord& ctrl) {
    ctrl.colorSpace = 0;
    ctrl.spare1 = ctrl.spare2 = ctrl.spare3 = 0.0;
    ctrl.dEPass = 0.15;
    ctrl.dECast = 0.3;
    ctrl.dLTol = 0.1;
    ctrl.dLCast = 0.2;
    ctrl.daTol = 0.1;
    ctrl.daCast = 0.3;
    ctrl.dbTol = 0.1;
    ctrl.dbCast = 0.3;
    ctrl.extra2 = ctrl.extra3 = ctrl.extra4 = ctrl.extra5 = 0.0;
}

SettingsFileState loadSettingsFile(const std::string& path, CtrlRecord& ctrl) {
    errno = 0;
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(store::openFile(path, "rb"), &std::fclose);
    if (!file) {
        return errno == ENOENT ? SettingsFileState::Missing : SettingsFileState::Unreadable;
    }
    std::string text(kMaxSettingsBytes, '\0');
    text.resize(std::fread(text.data(), 1, text.size(), file.get()));
    // A folder of that name, say, opens and then cannot be read.
    if (std::ferror(file.get())) return SettingsFileState::Unreadable;
    CtrlRecord read = ctrl;
    if (readSettingsText(text, read) != kSettingsValueCount) return SettingsFileState::Invalid;
    ctrl = read;
    return SettingsFileState::Read;
}

bool saveSettingsFile(const std::string& path, const CtrlRecord& ctrl) {
    return store::replaceFile(path, formatSettingsLine(ctrl));
}

}  // namespace color
