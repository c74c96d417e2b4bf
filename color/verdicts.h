// The verdict rules: a sample's stored dL*, da*, db*, dE* judged against the tolerances of Ctrl.
// Pure functions; they compute nothing but the words.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "color/settings_record.h"
#include "store/sample.h"

namespace color {

enum class Verdict {
    Pass,            // 合格
    Cast,            // 偏色
    OutOfTolerance,  // 超差
    Dark,            // 偏暗
    Light,           // 偏亮
    Green,           // 偏绿
    Red,             // 偏红
    Blue,            // 偏蓝
    Yellow,          // 偏黄
};

// The colour a verdict is shown in (0xRRGGBB), the same on screen and on paper: pass in green,
// out of tolerance in red, a cast or a direction in amber.
int verdictRgb(Verdict verdict);
// The word as the screen and the files carry it, in GBK.
std::string_view verdictGbk(Verdict verdict);
// The same word in UTF-8, for texts made outside the GBK world (the command-line tool).
std::string_view verdictUtf8(Verdict verdict);

// The total verdict of a sample: the difference of the formula chosen in `ctrl` (the meter's
// dE* unless another is chosen) against dEPass and dECast.
Verdict totalVerdict(const store::Sample& sample, const CtrlRecord& ctrl);
// dE* against dEPass and dECast; a value equal to a limit falls into the better class.
Verdict colourDifferenceVerdict(double dEstar, const CtrlRecord& ctrl);
// dL* against dLTol: 合格, 偏暗 or 偏亮.
Verdict lightnessVerdict(double dLstar, const CtrlRecord& ctrl);
// da* against daTol: 合格, 偏绿 or 偏红.
Verdict redGreenVerdict(double dastar, const CtrlRecord& ctrl);
// db* against dbTol: 合格, 偏蓝 or 偏黄.
Verdict yellowBlueVerdict(double dbstar, const CtrlRecord& ctrl);

// After 偏色: for dL*, da*, db* in this order, the word of each component outside its
// tolerance. May be empty.
std::vector<Verdict> castDirections(const store::Sample& sample, const CtrlRecord& ctrl);
// After 超差: one word for each of dL*, da*, db* by sign alone; 0 counts as positive.
std::array<Verdict, 3> outOfToleranceDirections(const store::Sample& sample);

}  // namespace color
