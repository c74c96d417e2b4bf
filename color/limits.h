// The operator's limits, checked and stated once for the settings window, the standards library
// and the reports: which pair of limits cannot judge, and the sentence that states them.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "color/settings_record.h"

namespace color {

// The pass and cast limits of one quantity, under the name a text gives it ("dE*", "da*").
struct LimitPair {
    const char* name;
    double pass, cast;
};

enum class LimitFault {
    NotANumberOrNegative,  // a limit is no number, or below 0
    PassAboveCast,         // a sample within its pass limit would be outside its cast limit
};
struct LimitProblem {
    LimitFault fault;
    LimitPair pair;
};

// Where a limit of 0 means "not set" (the library's standards), a pass limit is compared with
// its cast limit only when both are set; the settings window compares them always.
enum class ZeroLimit { IsALimit, IsUnset };

// The first pair, in order, that cannot judge; nothing when all can.
std::optional<LimitProblem> limitProblem(std::span<const LimitPair> pairs, ZeroLimit zero);

// The total verdict's limits by the formula `name`, the words `gap` apart:
// "合格(ΔE00≤0.50)  偏色(0.50<ΔE00≤1.00)  超差(ΔE00>1.00)".
std::string totalLimitsText(const CtrlRecord& ctrl, const std::string& name, const char* gap);
// The whole sentence: the total's limits, then the components' ("   dL* ±0.50  da* ±0.50 ...").
std::string limitsSentence(const CtrlRecord& ctrl, const std::string& name);

}  // namespace color
