// Swatch colours: the program's white is sRGB's white, greys stay grey, the gamut's edge is
// said, and the tolerance outlines lie where the formulas put the limit.
#include <gtest/gtest.h>

#include <cmath>

#include "color/display_colour.h"
#include "color/formula.h"
#include "color/tolerance_outline.h"

namespace {

// The last two rows have a null text, so their zero colour numbers are never compared; they check
// only the clipped flag and the words that say so. NaN counts as clipped rather than as black. Mid
// grey by hand: Y = ((50 + 16) / 116)³ = 0.1842, which sRGB's curve takes to 0.466, and 0.466 ·
// 255 rounds to 119, hex 77.
TEST(DisplayColour, KnownColoursAndTheGamutsEdge) {
    const struct {
        const char* what;
        color::Lab lab;
        int red, green, blue;
        bool clipped;
        const char* text;
    } cases[] = {
        {"perfect white", {100, 0, 0}, 255, 255, 255, false, "#FFFFFF"},
        {"mid grey", {50, 0, 0}, 119, 119, 119, false, "#777777"},
        {"black", {0, 0, 0}, 0, 0, 0, false, "#000000"},
        {"saturated green beyond sRGB", {60, -120, 60}, 0, 0, 0, true, nullptr},
        {"no number", {NAN, 0, 0}, 0, 0, 0, true, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const color::DisplayColour shown = color::displayColour(c.lab);
        EXPECT_EQ(shown.clipped, c.clipped);
        if (c.text) {
            EXPECT_EQ(shown.red, c.red);
            EXPECT_EQ(shown.green, c.green);
            EXPECT_EQ(shown.blue, c.blue);
            EXPECT_EQ(color::displayColourText(shown), c.text);
        } else {
            EXPECT_NE(color::displayColourText(shown).find("（超出色域）"), std::string::npos);
        }
    }
}

// Only the order of the channels is checked, so the test holds without pinning exact bytes: a
// positive b* must pull blue below both others.
TEST(DisplayColour, AWhiteTintedYellowShowsMoreRedThanBlue) {
    const color::DisplayColour shown = color::displayColour({93.1, -0.8, 4.0});
    EXPECT_FALSE(shown.clipped);
    EXPECT_GT(shown.red, shown.blue);
    EXPECT_GT(shown.green, shown.blue);
}

// Every point of an outline is at the limit by its formula, at the lightness difference asked.
TEST(ToleranceOutline, EveryPointLiesOnTheLimit) {
    const color::Lab standard{93.1, -0.79, 1.27};
    const color::FormulaChoice formulas[] = {
        {color::Formula::Cie76},
        {color::Formula::Ciede2000},
        {color::Formula::Cmc, 1, 1, 1, 2, 1},
        {color::Formula::Cie94, 1, 1, 1, 2, 1, color::Cie94Application::Textiles},
    };
    for (const auto& formula : formulas) {
        SCOPED_TRACE(color::formulaName(formula));
        for (const double dL : {0.0, 0.3}) {
            const auto outline = color::toleranceOutline(standard, dL, formula, 0.8, 72);
            // Stops the test here, because the loop below would pass without checking anything if
            // the outline came back empty.
            ASSERT_EQ(outline.size(), 72u);
            for (const auto& [da, db] : outline) {
                // An outline holds offsets from the standard, not absolute a* and b*, so they are
                // added back, together with the lightness difference asked for.
                const color::Lab sample{standard.L + dL, standard.a + da, standard.b + db};
                // The standard goes first: CMC and CIE94 take their weights from it, so swapping
                // the two would give another difference.
                EXPECT_NEAR(color::formulaDifference(standard, sample, formula), 0.8, 1e-5);
            }
        }
    }
    // ΔE*ab's section at dL is the circle of radius √(limit² − dL²).
    const auto circle = color::toleranceOutline(standard, 0.6, {color::Formula::Cie76}, 1.0, 8);
    // With limit 1.0 and dL 0.6 the radius is √(1 − 0.36) = 0.8.
    for (const auto& [da, db] : circle)
        EXPECT_NEAR(std::hypot(da, db), 0.8, 1e-6);
}

TEST(ToleranceOutline, NoneWhereTheLightnessAloneExceedsTheLimit) {
    const color::Lab standard{50, 10, 10};
    EXPECT_TRUE(color::toleranceOutline(standard, 1.2, {color::Formula::Cie76}, 1.0).empty());
    EXPECT_TRUE(color::toleranceOutline(standard, 0, {color::Formula::Cie76}, 0).empty());
    // NaN compares false with everything, so a plain "dL above the limit" test would let it
    // through.
    EXPECT_TRUE(color::toleranceOutline(standard, NAN, {color::Formula::Cie76}, 1.0).empty());
}

TEST(StandardText, TwoDecimalsAndNoNegativeZero) {
    EXPECT_EQ(color::standardText({93.104, -0.794, 1.266}), "L* 93.10  a* -0.79  b* 1.27");
    // Printed as it is, −0.001 would come out as "-0.00".
    EXPECT_EQ(color::standardText({93.1, -0.001, 0}), "L* 93.10  a* 0.00  b* 0.00");
    // These differ by at most 0.0004 and read alike at two decimals, so they count as one
    // standard.
    EXPECT_TRUE(color::sameStandard({93.1, -0.79, 1.27}, {93.1004, -0.7901, 1.2699}));
    EXPECT_FALSE(color::sameStandard({93.1, -0.79, 1.27}, {93.4, -0.58, 1.27}));
}

// A sample's standard as its file gives it (values and differences each to two decimals) is a
// standard of more decimals when each part lies within the two roundings: 0.01, not the text.
TEST(StandardText, ASamplesStandardIsKnownWithinTheFilesRounding) {
    const color::Lab madeFromXyz{93.1049, -0.7951, 0.3050};
    const struct {
        color::Lab ofSample;
        bool judged;
    } cases[] = {
        {{93.10, -0.80, 0.31}, true},
        {{93.11, -0.79, 0.30}, true},  // reads otherwise to two decimals: still the standard
        {{93.0949, -0.8051, 0.2950}, true},
        {{93.12, -0.80, 0.31}, false},  // 0.0151 away: another standard
        {{93.10, -0.78, 0.31}, false},
        {{93.10, -0.80, 0.33}, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(color::judgedAgainst(c.ofSample, madeFromXyz), c.judged)
            << c.ofSample.L << " " << c.ofSample.a << " " << c.ofSample.b;
    }
    EXPECT_FALSE(color::sameStandard({93.11, -0.79, 0.30}, madeFromXyz)) << "why the text fails";
}

}  // namespace
