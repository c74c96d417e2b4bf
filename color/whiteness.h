// Whiteness of a sample and of the standard it was judged against: CIE whiteness W10 and tint
// T10, ASTM E313 yellowness, R457 brightness, Hunter whiteness and the indices GW, WS, WB/WY;
// whether CIE whiteness applies to a sample at all; and the whiteness tolerance's verdict.
// A sample's values are its stored fields (YI from its X, Y, Z); its standard's are computed by
// the same calculation from the standard's L*a*b*.
#pragma once

#include <string>
#include <string_view>

#include "color/differences.h"
#include "color/settings_record.h"
#include "color/verdicts.h"
#include "store/sample.h"

namespace color {

// The tristimulus values whose L*a*b*, as this program computes them (power 0.3333, slope
// 7.778), are `lab`: the calculation's own inverse, so a standard's whiteness is what the meter
// would give for a sample of exactly the standard's colour.
Xyz xyzFromLab(const Lab& lab);

// CIE whiteness is meant for near-whites only: for the 10° observer the CIE gives it where
// 40 < W < 5Y - 280 and -4 < T < 2.
bool cieWhitenessApplies(double W, double T, double Y);

// WB is the index of a bluish white (hue 135 to 315), WY of a yellowish one: a sample has one of
// them, the other is not a number.
struct WhitenessValues {
    double Y = 0;
    double W10 = 0, T10 = 0;
    double YI = 0;  // not a number where Y is 0 or below
    double R457 = 0, WH = 0, GW = 0, WS = 0;
    double WB = 0, WY = 0;
    bool cieApplies() const { return cieWhitenessApplies(W10, T10, Y); }
};

// Whether a hue (degrees) makes a white bluish: WB applies, not WY.
bool bluishWhite(double hue);

WhitenessValues sampleWhiteness(const store::Sample& sample);
WhitenessValues standardWhiteness(const store::Sample& sample);
WhitenessValues whitenessOf(const Xyz& xyz);

// W10 of the sample less W10 of its standard.
double whitenessDifference(const store::Sample& sample);

// Whether the operator set a whiteness tolerance.
bool whitenessToleranceSet(const CtrlRecord& ctrl);
// 合格 unless a tolerance is set and the sample's W10 is lower than its standard's by more than
// the pass limit (偏色) or the cast limit (超差). A whiter sample always passes.
Verdict whitenessVerdict(const store::Sample& sample, const CtrlRecord& ctrl);

// The whiteness tolerance as texts name it ("W10 低于标准 > 1.50 偏色，> 3.00 超差"); empty when
// none is set.
std::string whitenessToleranceText(const CtrlRecord& ctrl);

// The whiteness tolerance lives in the program's own settings file (vexa-cm.ini), so vexa60.ini
// keeps its bytes for anyone who never sets one: "whiteness-pass=1.5", "whiteness-cast=3".
inline constexpr const char* kWhitenessPassSetting = "whiteness-pass";
inline constexpr const char* kWhitenessCastSetting = "whiteness-cast";
// Reads both limits from the file at `path` into `ctrl`; a missing or unreadable limit is 0
// (not set).
void readWhitenessTolerance(const std::string& path, CtrlRecord& ctrl);
// The settings a record of judged samples keeps (the history's queue): the settings line, and
// after it the whiteness limits where set, as "whiteness-pass=1.50" lines; and read back.
std::string judgingSettingsText(const CtrlRecord& ctrl);
void readJudgingSettingsText(std::string_view text, CtrlRecord& ctrl);
// Writes both limits of `ctrl` to the file at `path`; a limit of 0 takes its line out. False on
// failure.
bool saveWhitenessTolerance(const std::string& path, const CtrlRecord& ctrl);

}  // namespace color
