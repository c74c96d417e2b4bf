// 编辑 > 白度容差: how far a sample's CIE whiteness may fall below its standard's before it is
// judged 偏色 or 超差 with the word 白度低. Kept in vexa-cm.ini, not in vexa60.ini.
// Fixed names: the callback here is bound by name from VEXA-cm.uir; rename it there too.
#pragma once

#include <optional>
#include <string_view>

#include "color/settings_record.h"

namespace commands {

// The operator's reply read as the two limits: "" (none: whiteness not judged), "1.5" (pass
// limit only) or "1.5 3" (pass and cast). Nothing for a reply that is not that, a negative
// limit, or a cast limit below the pass limit.
struct WhitenessLimits {
    double pass = 0, cast = 0;
};
std::optional<WhitenessLimits> whitenessLimitsFrom(std::string_view reply);

// Loads the limits from vexa-cm.ini in the working folder into Ctrl.
void readWhitenessLimits();

void WhitenessTolerance(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
