// The verdict rules: a sample's stored dL*, da*, db*, dE* judged against the tolerances of Ctrl.
// Pure functions; they compute nothing but the words.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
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
    LowWhiteness,    // 白度低: CIE whiteness below the standard's by more than its tolerance
};

// The colour a verdict is shown in (0xRRGGBB), the same on screen and on paper: pass in green,
// out of tolerance in red, a cast or a direction in amber.
int verdictRgb(Verdict verdict);
// The word as the screen and the files carry it, in GBK.
std::string_view verdictGbk(Verdict verdict);
// The same word in UTF-8, for texts made outside the GBK world (the command-line tool).
std::string_view verdictUtf8(Verdict verdict);

// The three total verdicts in the order they are counted and listed.
inline constexpr std::array<Verdict, 3> kTotalVerdicts = {Verdict::Pass, Verdict::Cast,
                                                          Verdict::OutOfTolerance};
// A word as the history and other texts keep it (UTF-8) read back as its verdict; nothing for a
// word that is no verdict.
std::optional<Verdict> verdictFromText(std::string_view utf8);
// The total verdicts in their order, joined by `separator` and the last by `last` ("合格, 偏色
// or 超差"), for help texts and messages that list them.
std::string totalVerdictWords(std::string_view separator, std::string_view last);

// How many samples (or recorded rows) had each total verdict, and the pass rate. A word that is
// no total verdict counts in the whole only, so the rate stays "passed of all".
struct VerdictCounts {
    std::size_t passed = 0, cast = 0, outOfTolerance = 0;
    std::size_t total = 0;
    // `times` samples of `verdict` (none: counted in the total only).
    void add(std::optional<Verdict> verdict, std::size_t times = 1);
    std::size_t of(Verdict verdict) const;
    // Percent of all counted; 0 for none.
    double passRate() const;
};
// The title of the pass rate wherever it is shown.
inline constexpr const char* kPassRateTitle = "合格率";
// The pass rate as every text shows it: one decimal and the percent sign ("95.0%"), "-" when
// nothing was counted.
std::string passRateText(const VerdictCounts& counts);
// "合格 18   偏色 1   超差 1   合格率 90.0%": the counts in one line (report, history window).
std::string verdictCountsLine(const VerdictCounts& counts);

// The worse of two total verdicts (合格 < 偏色 < 超差).
Verdict worseVerdict(Verdict one, Verdict other);
// The total verdict of a sample: the difference of the formula chosen in `ctrl` (the meter's
// dE* unless another is chosen) against dEPass and dECast, and, where a whiteness tolerance is
// set, its whiteness against it; the worse of the two.
Verdict totalVerdict(const store::Sample& sample, const CtrlRecord& ctrl);
// dE* against dEPass and dECast; a value equal to a limit falls into the better class.
Verdict colourDifferenceVerdict(double dEstar, const CtrlRecord& ctrl);
// dL* against dLTol: 合格, 偏暗 or 偏亮.
Verdict lightnessVerdict(double dLstar, const CtrlRecord& ctrl);
// da* against daTol: 合格, 偏绿 or 偏红.
Verdict redGreenVerdict(double dastar, const CtrlRecord& ctrl);
// db* against dbTol: 合格, 偏蓝 or 偏黄.
Verdict yellowBlueVerdict(double dbstar, const CtrlRecord& ctrl);

// Whether a component difference lies beyond its cast limit as well as its pass limit, which
// makes it 超差. A cast limit of 0, or one below the pass limit (a file the settings window did
// not write), judges nothing.
bool beyondCastLimit(double difference, double pass, double cast);
// dL*, da*, db* (or the Hunter ones) beyond their cast limits, in this order.
std::array<bool, 3> componentsBeyondCast(double dL, double da, double db, const CtrlRecord& ctrl);

// A component's word as every text shows it: its direction, and "超差" after it where it lies
// beyond its cast limit ("偏亮 超差"); and the colour it is shown in (red when beyond).
std::string componentWordUtf8(Verdict word, bool beyondCast);
int componentWordRgb(Verdict word, bool beyondCast);

// For dL*, da*, db* in this order, the word of each component outside its tolerance, as the
// detail view shows the components. May be empty.
std::vector<Verdict> castDirections(const store::Sample& sample, const CtrlRecord& ctrl);

// The direction words a sample that did not pass is described by, on screen and on paper alike:
// each component outside its tolerance, and 白度低 where its whiteness failed. When every component
// is within its tolerance, the direction of the largest one alone (by sign; 0 counts as positive),
// marked `largestOnly` so that the text can say it is only the largest.
struct Directions {
    std::vector<Verdict> words;
    std::vector<bool> beyondCast;  // beside each word: the component is beyond its cast limit
    bool largestOnly = false;
};
Directions failedDirections(const store::Sample& sample, const CtrlRecord& ctrl);
// The same rules on any three component differences (the Hunter ones too); `lowWhiteness` adds
// 白度低.
Directions failedDirections(double dL, double da, double db, bool lowWhiteness,
                            const CtrlRecord& ctrl);
// The words of the components outside their tolerance (and 白度低), without the fallback.
Directions directionsOf(double dL, double da, double db, bool lowWhiteness, const CtrlRecord& ctrl);

}  // namespace color
