// The program's own settings file, vexa-cm.ini: lines of "key=value" (UTF-8), any other line
// kept as it is. The last line of a key counts. Setting one key rewrites that line alone, so the
// file keeps the operator's comments, order and every other key byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace store {

inline constexpr const char* kProgramSettingsFileName = "vexa-cm.ini";

// The value of `key` in `text` (blanks around it taken off), or nothing when no line sets it.
std::optional<std::string> settingIn(std::string_view text, std::string_view key);

// `text` with `key` set to `value`: its last line replaced, or a line added at the end (with
// the line end the file uses). An empty value takes every line of the key out.
std::string withSetting(std::string_view text, std::string_view key, std::string_view value);

// The value of `key` in the file at `path`; nothing when it is missing, unreadable or unset.
std::optional<std::string> readSetting(const std::string& path, std::string_view key);
// Sets `key` in the file at `path` (made when missing), replacing it whole. False on failure;
// the file is then as it was.
bool writeSetting(const std::string& path, std::string_view key, std::string_view value);

// Settings that are a positive number or not set (a limit, a size): the value of a setting's
// text, 0 unless the whole text is a positive number; and the text of a value to `decimals`,
// empty (taking the line out) for 0 or less.
double positiveNumberIn(const std::optional<std::string>& text);
std::string positiveNumberText(double value, int decimals);

}  // namespace store
