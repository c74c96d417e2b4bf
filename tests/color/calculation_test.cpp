#include "color/calculation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace color {
namespace {

// The worked example: standard L* 93.00, a* -0.50, b* 2.00; Hunter l 91.00, a -1.00, b 1.50.
void setWorkedExampleStandard() {
    setStandard(93.00, -0.50, 2.00, 91.00, -1.00, 1.50);
}

struct Expected {
    double X, Y, Z;
    double x, y, Lstar, astar, bstar, C, H, dLstar, dastar, dbstar, dEstar, degs, ssr;
    double l, a, b, dl, da, db, r457, wg, tw, wh, gw, ws, wb;
};

const Expected kWorkedExample[] = {
    {78.50,  83.20,   88.90,   0.3132,  0.3320, 93.1026, -0.7931, 0.3094,  0.8513, 158.6800,
     0.1026, -0.2931, -1.6906, 1.7189,  1.0326, 4.7625,  91.2140, -0.7790, 0.2786, 0.2140,
     0.2210, -1.2214, 83.3925, 81.9360, 1.1487, 91.1752, 81.9961, 87.9961, 83.3410},
    // Y/100 below 0.008856 takes the linear branch; a*, b* < 0 is the third quadrant.
    {0.50,     0.60,    0.70,    0.2778,  0.3333,  5.4135,  -2.8289,  -0.8072,  2.9418,  195.9326,
     -87.5865, -2.3289, -2.8072, 87.6624, 86.2034, -0.3622, 7.7460,   -1.6413,  -0.4723, -83.2540,
     -0.6413,  -1.9723, 1.8075,  25.4511, 33.9367, 7.7302,  -16.1222, -10.1222, 9.6126},
};

TEST(Calculation, WorkedExampleReproducesToFourDecimals) {
    for (const Expected& e : kWorkedExample) {
        SCOPED_TRACE(testing::Message() << "X " << e.X << " Y " << e.Y << " Z " << e.Z);
        setWorkedExampleStandard();
        cacle(1, e.X, e.Y, e.Z);
        const struct {
            const char* name;
            double got, want;
        } fields[] = {
            {"x", Yxy.x, e.x},
            {"y", Yxy.y, e.y},
            {"L*", LAB.Lstar, e.Lstar},
            {"a*", LAB.astar, e.astar},
            {"b*", LAB.bstar, e.bstar},
            {"C", CH.C, e.C},
            {"H", CH.H, e.H},
            {"dL*", LAB.dLstar, e.dLstar},
            {"da*", LAB.dastar, e.dastar},
            {"db*", LAB.dbstar, e.dbstar},
            {"dE*", LAB.dEstar, e.dEstar},
            {"degs", CH.degs, e.degs},
            {"ssr", CH.ssr, e.ssr},
            {"l", labh.l, e.l},
            {"a", labh.a, e.a},
            {"b", labh.b, e.b},
            {"dl", labh.dl, e.dl},
            {"da", labh.da, e.da},
            {"db", labh.db, e.db},
            {"r457", WF.r457, e.r457},
            {"wg", WF.wg, e.wg},
            {"tw", WF.tw, e.tw},
            {"wh", WF.wh, e.wh},
            {"gw", GW.gw, e.gw},
            {"ws", GW.ws, e.ws},
            {"wb", GW.wb, e.wb},
        };
        for (const auto& f : fields) {
            EXPECT_NEAR(f.got, f.want, 0.00005) << f.name;
        }
        EXPECT_EQ(GW.wy, 0.0) << "wy does not apply to a hue between 135 and 315";
        EXPECT_EQ(CH.def, 0.0);
        EXPECT_EQ(CH.gs, 0.0);
    }
}

TEST(Calculation, ChromaAndHueDifferencesAreAgainstTheStandardsOwnChromaAndHue) {
    setWorkedExampleStandard();
    const ChromaHue standard = chromaHue(-0.50, 2.00);
    EXPECT_DOUBLE_EQ(stdRec.C, standard.C);
    EXPECT_DOUBLE_EQ(stdRec.H, standard.H);
    cacle(1, 78.50, 83.20, 88.90);
    EXPECT_DOUBLE_EQ(CH.dC, CH.C - standard.C);
    EXPECT_DOUBLE_EQ(CH.dH, CH.H - standard.H);  // no wrap into +-180
}

TEST(Calculation, ZeroOrNegativeTristimulusValuesCountAsOne) {
    setWorkedExampleStandard();
    const double cases[][3] = {{0.0, 50.0, 60.0},  {-3.0, 50.0, 60.0}, {40.0, 0.0, 60.0},
                               {40.0, -1.0, 60.0}, {40.0, 50.0, 0.0},  {40.0, 50.0, -7.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1] << " " << c[2]);
        cacle(1, c[0] > 0 ? c[0] : 1.0, c[1] > 0 ? c[1] : 1.0, c[2] > 0 ? c[2] : 1.0);
        const LabBlock replaced = LAB;
        const WfBlock replacedWf = WF;
        cacle(1, c[0], c[1], c[2]);
        EXPECT_EQ(LAB.Lstar, replaced.Lstar);
        EXPECT_EQ(LAB.astar, replaced.astar);
        EXPECT_EQ(LAB.bstar, replaced.bstar);
        EXPECT_EQ(WF.r457, replacedWf.r457);
        EXPECT_FALSE(std::isnan(CH.H));
    }
}

TEST(Calculation, RatioAtTheThresholdTakesThePowerBranch) {
    setStandard(0, 0, 0, 0, 0, 0);
    cacle(1, 94.83, 0.8856, 107.38);  // Y/100 = 0.008856 exactly
    EXPECT_DOUBLE_EQ(LAB.Lstar, 116.0 * std::pow(0.008856, 0.3333) - 16.0);
    cacle(1, 94.83, 0.8855, 107.38);
    EXPECT_DOUBLE_EQ(LAB.Lstar, 116.0 * (7.778 * 0.008855 + 16.0 / 116.0) - 16.0);
}

TEST(Calculation, SampleEqualToTheStandardHasNoDifference) {
    setStandard(0, 0, 0, 0, 0, 0);
    cacle(1, 78.50, 83.20, 88.90);
    const LabBlock sample = LAB;
    const LabhBlock hunter = labh;
    setStandard(sample.Lstar, sample.astar, sample.bstar, hunter.l, hunter.a, hunter.b);
    cacle(1, 78.50, 83.20, 88.90);
    EXPECT_EQ(LAB.dLstar, 0.0);
    EXPECT_EQ(LAB.dastar, 0.0);
    EXPECT_EQ(LAB.dbstar, 0.0);
    EXPECT_EQ(LAB.dEstar, 0.0);
    EXPECT_EQ(CH.dC, 0.0);
    EXPECT_EQ(CH.dH, 0.0);
    EXPECT_EQ(CH.degs, 0.0);
    EXPECT_EQ(CH.ssr, 5.0);
    EXPECT_EQ(labh.dl, 0.0);
}

TEST(Calculation, HueByQuadrantAndOnTheAxes) {
    const struct {
        double a, b, H;
    } cases[] = {
        {1.0, 1.0, std::atan(1.0) * 57.32},            // first quadrant: theta
        {-1.0, 1.0, std::atan(-1.0) * 57.32 + 180.0},  // second: theta + 180
        {-1.0, -1.0, std::atan(1.0) * 57.32 + 180.0},  // third: theta + 180
        {1.0, -1.0, std::atan(-1.0) * 57.32 + 360.0},  // fourth: theta + 360
        {2.0, 0.0, 0.0},
        {-2.0, 0.0, 180.0},
        {0.0, 3.0, 90.0},
        {0.0, -3.0, 270.0},
        {0.0, 0.0, 0.0},
        {-0.0, -0.0, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "a* " << c.a << " b* " << c.b);
        const ChromaHue ch = chromaHue(c.a, c.b);
        EXPECT_DOUBLE_EQ(ch.H, c.H);
        EXPECT_DOUBLE_EQ(ch.C, std::hypot(c.a, c.b));
    }
}

// wb applies from hue 135 up to, not including, 315; the other index is 0.
TEST(Calculation, WhitenessIndexChosenByHue) {
    // X = Y·94.83/100 and Z = Y·107.38/100 give a* = b* = 0 (hue 0): wy applies.
    setStandard(0, 0, 0, 0, 0, 0);
    cacle(1, 94.83 * 0.8, 80.0, 107.38 * 0.8);
    EXPECT_EQ(CH.H, 0.0);
    EXPECT_EQ(GW.wb, 0.0);
    EXPECT_NE(GW.wy, 0.0);
    // Too little X (a* < 0) and too much Z (b* < 0): third quadrant, wb applies.
    cacle(1, 70.0, 80.0, 100.0);
    EXPECT_GT(CH.H, 135.0);
    EXPECT_LT(CH.H, 315.0);
    EXPECT_NE(GW.wb, 0.0);
    EXPECT_EQ(GW.wy, 0.0) << "no value left over from the call before";
}

TEST(Calculation, StainingScaleThresholdIsInclusiveOnTheLogarithmicSide) {
    // A pure lightness difference gives degs = dE* = |dL*|. With L* near 5 the standard
    // L* - 4.26 is exact, so dL* is exactly 4.26.
    setStandard(0, 0, 0, 0, 0, 0);
    cacle(1, 0.5, 0.6, 0.7);
    const LabBlock sample = LAB;
    const auto standardGiving = [&](double dL) { return sample.Lstar - dL; };
    const struct {
        double degs, ssr;
    } cases[] = {{4.26, 6.1 - 1.45 * std::log(4.26)}, {4.0, 5.0 - 0.23 * 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degs);
        setStandard(standardGiving(c.degs), sample.astar, sample.bstar, 0, 0, 0);
        cacle(1, 0.5, 0.6, 0.7);
        ASSERT_EQ(CH.degs, c.degs);
        EXPECT_DOUBLE_EQ(CH.ssr, c.ssr);
    }
}

}  // namespace
}  // namespace color
