// The limits checked and stated once: which pair cannot judge (with 0 a limit in the settings
// window, "not set" in the library), and the sentence the reports and messages state them in.
#include "color/limits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace color {
namespace {

// A null name expects no problem, and that row's fault is then not compared. The last two rows
// give the same pair, 0.5 and 0, to both meanings of zero: as a limit, 0.5 lies above 0 and is a
// fault; as unset, it is none.
TEST(Limits, TheFirstPairThatCannotJudge) {
    const double nan = std::nan("");
    const struct {
        const char* what;
        std::vector<LimitPair> pairs;
        ZeroLimit zero;
        const char* named;  // nullptr: none
        LimitFault fault;
    } cases[] = {
        {"all fine", {{"dE*", 0.5, 1}, {"dL*", 0.3, 0.3}}, ZeroLimit::IsALimit, nullptr, {}},
        {"a negative cast", {{"dE*", 0.5, 1}, {"dL*", 0.3, -0.1}}, ZeroLimit::IsALimit, "dL*",
         LimitFault::NotANumberOrNegative},
        {"no number", {{"dE", nan, 1}}, ZeroLimit::IsUnset, "dE",
         LimitFault::NotANumberOrNegative},
        {"pass above cast", {{"dE*", 1.2, 1}}, ZeroLimit::IsALimit, "dE*",
         LimitFault::PassAboveCast},
        {"the first of two faults", {{"da*", 2, 1}, {"db*", -1, 1}}, ZeroLimit::IsALimit, "da*",
         LimitFault::PassAboveCast},
        {"a cast of 0 is a limit in the window", {{"dE*", 0.5, 0}}, ZeroLimit::IsALimit, "dE*",
         LimitFault::PassAboveCast},
        {"and no limit in the library", {{"dE", 0.5, 0}}, ZeroLimit::IsUnset, nullptr, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto problem = limitProblem(c.pairs, c.zero);
        // Must stop on a mismatch, since the lines below read the problem through the optional.
        ASSERT_EQ(problem.has_value(), c.named != nullptr);
        if (!problem) continue;
        EXPECT_STREQ(problem->pair.name, c.named);
        EXPECT_EQ(problem->fault, c.fault);
    }
}

TEST(Limits, TheSentenceStatingThem) {
    CtrlRecord ctrl{};
    // The double nearest 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
    ctrl.dEPass = 0.5, ctrl.dECast = 1.005;
    ctrl.dLTol = 0.1, ctrl.daTol = 0.25, ctrl.dbTol = 2;
    EXPECT_EQ(totalLimitsText(ctrl, "ΔE00", "   "),
              "合格(ΔE00≤0.50)   偏色(0.50<ΔE00≤1.00)   超差(ΔE00>1.00)");
    // The sentence sets its own gaps, two spaces between the verdicts and three before the
    // tolerances, while totalLimitsText takes the gap from its caller.
    EXPECT_EQ(limitsSentence(ctrl, "CMC(2:1)"),
              "合格(CMC(2:1)≤0.50)  偏色(0.50<CMC(2:1)≤1.00)  超差(CMC(2:1)>1.00)   dL* ±0.10  "
              "da* ±0.25  db* ±2.00");
}

}  // namespace
}  // namespace color
