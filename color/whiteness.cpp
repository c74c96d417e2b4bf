/*
 * Works out the whiteness values of a sample and of its standard, compares their W10, and stores
 * and words the tolerance for that comparison. A sample's values come mostly from its stored
 * fields; its standard has only L*a*b*, which xyzFromLab turns back into X, Y, Z for whitenessOf
 * to calculate from. whitenessDifference brings the two together and whitenessVerdict classes the
 * result by the two limits in a CtrlRecord.
 */
#include "color/whiteness.h"

#include <cmath>
#include <limits>

#include "color/calculation.h"
#include "color/formula.h"
#include "color/settings_file.h"
#include "store/key_value_settings.h"
#include "store/number_text.h"

namespace color {
namespace {

// Marks an index that does not apply. It compares unequal even to itself, so test for it with
// std::isnan, not with ==.
constexpr double kNone = std::numeric_limits<double>::quiet_NaN();

// The calculation's white point and L*a*b* constants.
constexpr double kXn = 94.83, kYn = 100.0, kZn = 107.38;
constexpr double kPower = 0.3333;
constexpr double kThreshold = 0.008856;
constexpr double kSlope = 7.778;
constexpr double kOffset = 16.0 / 116.0;

// The inverse of the calculation's f(t): the power branch wherever it can have given f.
double inverseLabFunction(double f) {
    // The branch has to be chosen by f, as t is what is sought, so the threshold is carried over
    // to f: about 0.207. An f of 0.5 lies above it and gives roughly 0.125.
    static const double fAtThreshold = std::pow(kThreshold, kPower);
    return f >= fAtThreshold ? std::pow(f, 1.0 / kPower) : (f - kOffset) / kSlope;
}

}  // namespace

Xyz xyzFromLab(const Lab& lab) {
    // L* 100 with a* and b* 0 makes fx, fy and fz all 1, which gives back the white point itself.
    const double fy = (lab.L + 16.0) / 116.0;
    const double fx = fy + lab.a / 500.0;
    const double fz = fy - lab.b / 200.0;
    return {kXn * inverseLabFunction(fx), kYn * inverseLabFunction(fy),
            kZn * inverseLabFunction(fz)};
}

bool cieWhitenessApplies(double W, double T, double Y) {
    // For Y 85 the upper bound on W is 5 * 85 - 280 = 145. The bounds themselves are excluded, so
    // a W of exactly 40 does not apply.
    return W > 40 && W < 5 * Y - 280 && T > -4 && T < 2;
}

bool bluishWhite(double hue) {
    // 135 is bluish and 315 is not. The hue is not folded, so it must come in the range 0 to 360:
    // -90 would not be taken as 270.
    return hue >= 135 && hue < 315;
}

WhitenessValues sampleWhiteness(const store::Sample& s) {
    WhitenessValues w;
    w.Y = s.Y;
    w.W10 = s.wg;
    w.T10 = s.tw;
    w.YI = yellownessE313(s.X, s.Y, s.Z).value_or(kNone);
    w.R457 = s.r457;
    w.WH = s.wh;
    w.GW = s.gw;
    w.WS = s.ws;
    // Only the index the sample's hue selects was computed for it.
    const bool bluish = bluishWhite(s.H);
    w.WB = bluish ? s.wb : kNone;
    w.WY = bluish ? kNone : s.wy;
    return w;
}

WhitenessValues whitenessOf(const Xyz& xyz) {
    // Against any standard: whiteness does not depend on it.
    const DerivedValues v = calculate(xyz.X, xyz.Y, xyz.Z, StandardRecord{});
    WhitenessValues w;
    w.Y = xyz.Y;
    w.W10 = v.WF.wg;
    w.T10 = v.WF.tw;
    w.YI = yellownessE313(xyz.X, xyz.Y, xyz.Z).value_or(kNone);
    w.R457 = v.WF.r457;
    w.WH = v.WF.wh;
    w.GW = v.GW.gw;
    w.WS = v.GW.ws;
    const bool bluish = bluishWhite(v.CH.H);
    w.WB = bluish ? v.GW.wb : kNone;
    w.WY = bluish ? kNone : v.GW.wy;
    return w;
}

WhitenessValues standardWhiteness(const store::Sample& sample) {
    return whitenessOf(xyzFromLab(standardLab(sample)));
}

double whitenessDifference(const store::Sample& sample) {
    // A stored value less a recomputed one: a sample at 78 against a standard at 80 gives -2.
    return sample.wg - standardWhiteness(sample).W10;
}

bool whitenessToleranceSet(const CtrlRecord& ctrl) {
    return ctrl.whitenessPass > 0 || ctrl.whitenessCast > 0;
}

Verdict whitenessVerdict(const store::Sample& sample, const CtrlRecord& ctrl) {
    // Leaves before the difference is asked for, which would run the standard's whole calculation
    // for nothing.
    if (!whitenessToleranceSet(ctrl)) return Verdict::Pass;
    // The sign is turned so that a shortfall is positive; a whiter sample gives a negative number,
    // which exceeds no limit that is set.
    const double lower = -whitenessDifference(sample);
    // A limit of 0 is not set: with the pass limit alone nothing is 超差, with the cast limit
    // alone nothing is 偏色.
    if (ctrl.whitenessCast > 0 && lower > ctrl.whitenessCast) return Verdict::OutOfTolerance;
    // Comes after the cast limit because a large shortfall exceeds both: with limits 1.5 and 3, a
    // shortfall of 4 would stop here as Cast if this were tested first.
    if (ctrl.whitenessPass > 0 && lower > ctrl.whitenessPass) return Verdict::Cast;
    return Verdict::Pass;
}

std::string whitenessToleranceText(const CtrlRecord& ctrl) {
    std::string text;
    const auto add = [&text](double limit, Verdict verdict) {
        if (!(limit > 0)) return;
        // The full wording goes to whichever limit is written first, so a cast limit set alone
        // still reads as a complete phrase.
        text += text.empty() ? "W10 低于标准 > " : "，> ";
        store::appendFixed(text, limit, 2);
        text += " ";
        text += verdictUtf8(verdict);
    };
    add(ctrl.whitenessPass, Verdict::Cast);
    add(ctrl.whitenessCast, Verdict::OutOfTolerance);
    if (!text.empty()) text += "（" + std::string(verdictUtf8(Verdict::LowWhiteness)) + "）";
    return text;
}

std::string judgingSettingsText(const CtrlRecord& ctrl) {
    std::string text = formatSettingsLine(ctrl);
    for (const auto& [key, limit] : {std::pair{kWhitenessPassSetting, ctrl.whitenessPass},
                                     std::pair{kWhitenessCastSetting, ctrl.whitenessCast}}) {
        // A limit whose text is empty gets no line at all, not a line with an empty value.
        if (const std::string value = store::positiveNumberText(limit, 2); !value.empty())
            text += std::string(key) + "=" + value + "\r\n";
    }
    return text;
}

void readJudgingSettingsText(std::string_view text, CtrlRecord& ctrl) {
    readSettingsText(text, ctrl);
    // Assigned whether or not the text has the key, so a limit already in `ctrl` does not outlive
    // the read.
    ctrl.whitenessPass = store::positiveNumberIn(store::settingIn(text, kWhitenessPassSetting));
    ctrl.whitenessCast = store::positiveNumberIn(store::settingIn(text, kWhitenessCastSetting));
}

void readWhitenessTolerance(const std::string& path, CtrlRecord& ctrl) {
    ctrl.whitenessPass = store::positiveNumberIn(store::readSetting(path, kWhitenessPassSetting));
    ctrl.whitenessCast = store::positiveNumberIn(store::readSetting(path, kWhitenessCastSetting));
}

bool saveWhitenessTolerance(const std::string& path, const CtrlRecord& ctrl) {
    // The && stops at the first failure: the cast limit is not tried if the pass limit fails, and
    // if only the second write fails, the first has already been made.
    return store::writeSetting(path, kWhitenessPassSetting,
                               store::positiveNumberText(ctrl.whitenessPass, 2)) &&
           store::writeSetting(path, kWhitenessCastSetting,
                               store::positiveNumberText(ctrl.whitenessCast, 2));
}

}  // namespace color
