// 555 shade sorting: the digits, and the codes of samples worked by hand against a standard of
// L* 50, a* 0, b* 20 (hue 90°), where CMC(2:1) weighs with
//   S_L = 0.040975 · 50 / (1 + 0.01765 · 50) = 1.08831
//   S_C = 0.0638 · 20 / (1 + 0.0131 · 20) + 0.638 = 1.64909
//   S_H = S_C · (F T + 1 − F) = 0.97601 (F = 0.99411, T = 0.36 + |0.4 cos 125°| = 0.58943).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "color/formula.h"
#include "color/shade_sort.h"

namespace {

TEST(ShadeSort, DigitsRoundHalvesAwayFromZeroAndStayWithinOneToNine) {
    struct Case {
        double part, block;
        int digit;
    };
    for (const Case& c :
         {Case{0, 1, 5}, Case{0.49, 1, 5}, Case{0.5, 1, 6}, Case{-0.5, 1, 4}, Case{1.49, 1, 6},
          Case{-1.5, 1, 3}, Case{4.4, 1, 9}, Case{4.6, 1, 9}, Case{-7, 1, 1}, Case{0.75, 0.5, 7},
          Case{1e300, 1e-300, 9}, Case{-1e300, 1e-300, 1}, Case{std::nan(""), 1, 5}}) {
        SCOPED_TRACE(c.part);
        EXPECT_EQ(color::shadeDigit(c.part, c.block), c.digit);
    }
}

TEST(ShadeSort, CodesOfWorkedSamples) {
    const color::Lab standard{50, 0, 20};
    const color::ShadeSorting sorting{2, 1, 2.0 / 3};  // CMC(2:1), pass limit 1
    struct Case {
        const char* what;
        color::Lab sample;
        const char* code;
    };
    // Lightness: ΔL / (2 · 1.08831) / b = ΔL / 1.45108; chroma: ΔC / 1.64909 / b = ΔC / 1.09940;
    // hue: a* 0.9 at the same chroma turns the hue by −2.5792°, ΔH = −0.90023, / 0.97601 / b =
    // −1.3835.
    const double sameChroma = std::sqrt(400 - 0.81);
    for (const Case& c : {
             Case{"the standard itself", {50, 0, 20}, "555"},
             Case{"0.7 lighter (0.48 blocks)", {50.7, 0, 20}, "555"},
             Case{"0.8 lighter (0.55 blocks)", {50.8, 0, 20}, "655"},
             Case{"2.5 darker (−1.72 blocks)", {47.5, 0, 20}, "355"},
             Case{"20 lighter, kept at 9", {70, 0, 20}, "955"},
             Case{"0.6 more chroma (0.55 blocks)", {50, 0, 20.6}, "565"},
             Case{"0.5 less chroma (−0.45 blocks)", {50, 0, 19.5}, "555"},
             Case{"hue turned towards red (−1.38 blocks)", {50, 0.9, sameChroma}, "554"},
             Case{"all three", {50.8, 0.9, sameChroma + 0.6}, "664"},
         }) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(color::shadeCode(standard, c.sample, sorting), c.code);
    }
    // The parts are those of the CMC total.
    const color::Lab sample{50.8, 0.9, 20.6};
    const color::CmcParts p = color::cmcParts(standard, sample);
    EXPECT_NEAR(std::sqrt(p.lightness * p.lightness + p.chroma * p.chroma + p.hue * p.hue),
                color::cmc(standard, sample).total, 1e-12);
    EXPECT_NEAR(p.lightness, 0.8 / (2 * 1.0883135), 1e-6);
}

TEST(ShadeSort, TheSettingsGiveTheFactorsAndTheBlock) {
    color::CtrlRecord ctrl{};
    ctrl.dEPass = 1.5;
    color::FormulaChoice choice;
    choice.formula = color::Formula::Ciede2000;
    color::setFormulaChoice(ctrl, choice);
    // Another formula judges: CMC(2:1), blocks of two thirds of the pass limit.
    color::ShadeSorting sorting = color::shadeSorting(ctrl, 0);
    EXPECT_EQ(sorting.l, 2);
    EXPECT_EQ(sorting.c, 1);
    EXPECT_DOUBLE_EQ(sorting.block, 1.0);
    // CMC(1:1) judges: its factors; a block set counts over the default.
    choice.formula = color::Formula::Cmc;
    choice.l = 1;
    color::setFormulaChoice(ctrl, choice);
    sorting = color::shadeSorting(ctrl, 0.4);
    EXPECT_EQ(sorting.l, 1);
    EXPECT_EQ(sorting.c, 1);
    EXPECT_DOUBLE_EQ(sorting.block, 0.4);
    EXPECT_EQ(color::shadeSortingText(sorting), "555分档 CMC(1:1) 块 0.40");
    // No pass limit: one CMC unit's two thirds.
    ctrl.dEPass = 0;
    EXPECT_DOUBLE_EQ(color::shadeSorting(ctrl, 0).block, 2.0 / 3);
}

TEST(ShadeSort, GroupsComeInTheOrderOfTheirCodes) {
    const std::vector<std::string> codes = {"655", "555", "565", "555", "455", "655"};
    const std::vector<color::ShadeGroup> groups = color::shadeGroups(codes);
    ASSERT_EQ(groups.size(), 4u);
    EXPECT_EQ(groups[0].code, "455");
    EXPECT_EQ(groups[1].code, "555");
    EXPECT_EQ(groups[1].members, (std::vector<std::size_t>{1, 3}));
    EXPECT_EQ(groups[2].code, "565");
    EXPECT_EQ(groups[3].code, "655");
    EXPECT_EQ(groups[3].members, (std::vector<std::size_t>{0, 5}));
    EXPECT_TRUE(color::shadeGroups({}).empty());
}

}  // namespace
