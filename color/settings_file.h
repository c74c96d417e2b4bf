// The tolerance settings file "vexa60.ini": one line of an integer and sixteen reals,
// "%d %f %f ... %f" with CR LF, in this order: colorSpace, dEPass, dECast, dLTol, dLCast, daTol,
// daCast, dbTol, dbCast, extra1 to extra5, standardL, standardA, standardB.
#pragma once

#include <string>
#include <string_view>

#include "color/settings_record.h"

namespace color {

inline constexpr const char* kSettingsFileName = "vexa60.ini";
inline constexpr int kSettingsValueCount = 17;

// The line the file holds, with its CR LF; built without any fixed-size buffer, so any value
// fits.
std::string formatSettingsLine(const CtrlRecord& ctrl);

// Reads the values in file order into `ctrl`, stopping at the first that is missing or not a
// number: that field and the ones after it keep their values. Returns how many were read.
int readSettingsText(std::string_view text, CtrlRecord& ctrl);

// The values a missing file gives. extra1 and the standard keep what they hold.
void applyMissingFileDefaults(CtrlRecord& ctrl);

enum class SettingsFileState {
    Read,        // all seventeen values read into the record
    Missing,     // no file of that name
    Unreadable,  // there, but it cannot be opened or read (a folder, no permission)
    Invalid,     // read, but it holds no whole settings line (empty, garbage, cut short)
};

// Loads the file at `path` into `ctrl`. Only a whole settings line changes the record: with any
// other state `ctrl` is as it was, and the caller decides which values stand instead.
SettingsFileState loadSettingsFile(const std::string& path, CtrlRecord& ctrl);

// Writes the file whole (the old text never survives behind a shorter line). False on failure.
bool saveSettingsFile(const std::string& path, const CtrlRecord& ctrl);

}  // namespace color
