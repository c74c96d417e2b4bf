/*
 * Checks the colour calculation against worked numbers and at the edges of its branches. A test
 * builds a StandardRecord with makeStandard, passes it with X, Y, Z to calculate, and reads the
 * blocks of the returned DerivedValues. Where a sample's own colour must serve as the standard,
 * calculate runs twice: first to obtain the sample's values, then against a standard made from
 * them. The last test instead goes through setStandard and cacle, which leave their results in
 * module-level blocks shared by the whole process.
 */
#include "color/calculation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

namespace color {
namespace {

// The worked example: standard L* 93.00, a* -0.50, b* 2.00; Hunter l 91.00, a -1.00, b 1.50.
StandardRecord workedExampleStandard() {
    return makeStandard(93.00, -0.50, 2.00, 91.00, -1.00, 1.50);
}

// Rows are filled by position, so the field order here must match the initialisers below: three
// inputs, then 26 expected results. Inserting a field in the middle shifts later numbers without a
// compile error, since they are all doubles.
struct Expected {
    double X, Y, Z;
    double x, y, Lstar, astar, bstar, C, H, dLstar, dastar, dbstar, dEstar, degs, ssr;
    double l, a, b, dl, da, db, r457, wg, tw, wh, gw, ws, wb;
};

// Differences are sample minus standard: in the first row dL* = 93.1026 - 93.00 = 0.1026 and db =
// 0.2786 - 1.50 = -1.2214. The second row's degs of 86.2034 gives ssr = 6.1 - 1.45 ln(86.2034) =
// -0.3622, so the grade is expected below zero, not clamped.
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
    StandardRecord standard{};
    DerivedValues v{};
    for (const Expected& e : kWorkedExample) {
        SCOPED_TRACE(testing::Message() << "X " << e.X << " Y " << e.Y << " Z " << e.Z);
        standard = workedExampleStandard();
        v = calculate(e.X, e.Y, e.Z, standard);
        const struct {
            const char* name;
            double got, want;
        } fields[] = {
            {"x", v.Yxy.x, e.x},
            {"y", v.Yxy.y, e.y},
            {"L*", v.LAB.Lstar, e.Lstar},
            {"a*", v.LAB.astar, e.astar},
            {"b*", v.LAB.bstar, e.bstar},
            {"C", v.CH.C, e.C},
            {"H", v.CH.H, e.H},
            {"dL*", v.LAB.dLstar, e.dLstar},
            {"da*", v.LAB.dastar, e.dastar},
            {"db*", v.LAB.dbstar, e.dbstar},
            {"dE*", v.LAB.dEstar, e.dEstar},
            {"degs", v.CH.degs, e.degs},
            {"ssr", v.CH.ssr, e.ssr},
            {"l", v.labh.l, e.l},
            {"a", v.labh.a, e.a},
            {"b", v.labh.b, e.b},
            {"dl", v.labh.dl, e.dl},
            {"da", v.labh.da, e.da},
            {"db", v.labh.db, e.db},
            {"r457", v.WF.r457, e.r457},
            {"wg", v.WF.wg, e.wg},
            {"tw", v.WF.tw, e.tw},
            {"wh", v.WF.wh, e.wh},
            {"gw", v.GW.gw, e.gw},
            {"ws", v.GW.ws, e.ws},
            {"wb", v.GW.wb, e.wb},
        };
        for (const auto& f : fields) {
            // Half a unit in the fourth decimal, the most that rounding can have moved a tabulated
            // value.
            EXPECT_NEAR(f.got, f.want, 0.00005) << f.name;
        }
        EXPECT_EQ(v.GW.wy, 0.0) << "wy does not apply to a hue between 135 and 315";
        EXPECT_EQ(v.CH.def, 0.0);
        EXPECT_EQ(v.CH.gs, 0.0);
    }
}

TEST(Calculation, ChromaAndHueDifferencesAreAgainstTheStandardsOwnChromaAndHue) {
    StandardRecord standard{};
    DerivedValues v{};
    standard = workedExampleStandard();
    // By the hue rule the standard lies at atan(2 / -0.5) * 57.32 + 180, about 104.00, so the
    // sample's 158.68 gives dH of about 54.68. dC is about 0.8513 - 2.0616 = -1.2102.
    const ChromaHue own = chromaHue(-0.50, 2.00);
    EXPECT_DOUBLE_EQ(standard.C, own.C);
    EXPECT_DOUBLE_EQ(standard.H, own.H);
    v = calculate(78.50, 83.20, 88.90, standard);
    EXPECT_DOUBLE_EQ(v.CH.dC, v.CH.C - own.C);
    EXPECT_DOUBLE_EQ(v.CH.dH, v.CH.H - own.H);  // no wrap into +-180
}

TEST(Calculation, ZeroOrNegativeTristimulusValuesCountAsOne) {
    StandardRecord standard{};
    DerivedValues v{};
    standard = workedExampleStandard();
    const double cases[][3] = {{0.0, 50.0, 60.0},  {-3.0, 50.0, 60.0}, {40.0, 0.0, 60.0},
                               {40.0, -1.0, 60.0}, {40.0, 50.0, 0.0},  {40.0, 50.0, -7.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c[0] << " " << c[1] << " " << c[2]);
        // The reference run has 1.0 already put in place of the bad value. Its blocks are copied
        // because v is overwritten by the raw run, and exact equality then holds only if both runs
        // compute from identical inputs.
        v = calculate(c[0] > 0 ? c[0] : 1.0, c[1] > 0 ? c[1] : 1.0, c[2] > 0 ? c[2] : 1.0,
                      standard);
        const LabBlock replaced = v.LAB;
        const WfBlock replacedWf = v.WF;
        v = calculate(c[0], c[1], c[2], standard);
        EXPECT_EQ(v.LAB.Lstar, replaced.Lstar);
        EXPECT_EQ(v.LAB.astar, replaced.astar);
        EXPECT_EQ(v.LAB.bstar, replaced.bstar);
        EXPECT_EQ(v.WF.r457, replacedWf.r457);
        EXPECT_FALSE(std::isnan(v.CH.H));
    }
}

TEST(Calculation, RatioAtTheThresholdTakesThePowerBranch) {
    StandardRecord standard{};
    DerivedValues v{};
    standard = makeStandard(0, 0, 0, 0, 0, 0);
    v = calculate(94.83, 0.8856, 107.38, standard);  // Y/100 = 0.008856 exactly
    // The branches do not quite meet at the threshold: the power form gives L* of about 8.003, the
    // linear form about 7.990. That gap lets this comparison tell which one was taken.
    EXPECT_DOUBLE_EQ(v.LAB.Lstar, 116.0 * std::pow(0.008856, 0.3333) - 16.0);
    v = calculate(94.83, 0.8855, 107.38, standard);
    EXPECT_DOUBLE_EQ(v.LAB.Lstar, 116.0 * (7.778 * 0.008855 + 16.0 / 116.0) - 16.0);
}

TEST(Calculation, SampleEqualToTheStandardHasNoDifference) {
    StandardRecord standard{};
    DerivedValues v{};
    standard = makeStandard(0, 0, 0, 0, 0, 0);
    // This run only supplies the sample's own L*, a*, b* and l, a, b, which do not depend on the
    // standard; its differences are discarded.
    v = calculate(78.50, 83.20, 88.90, standard);
    const LabBlock sample = v.LAB;
    const LabhBlock hunter = v.labh;
    standard = makeStandard(sample.Lstar, sample.astar, sample.bstar, hunter.l, hunter.a, hunter.b);
    v = calculate(78.50, 83.20, 88.90, standard);
    EXPECT_EQ(v.LAB.dLstar, 0.0);
    EXPECT_EQ(v.LAB.dastar, 0.0);
    EXPECT_EQ(v.LAB.dbstar, 0.0);
    EXPECT_EQ(v.LAB.dEstar, 0.0);
    EXPECT_EQ(v.CH.dC, 0.0);
    EXPECT_EQ(v.CH.dH, 0.0);
    EXPECT_EQ(v.CH.degs, 0.0);
    // With degs 0 the linear side of the staining scale gives 5.0 - 0.23 * 0, the top grade.
    EXPECT_EQ(v.CH.ssr, 5.0);
    EXPECT_EQ(v.labh.dl, 0.0);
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
    StandardRecord standard{};
    DerivedValues v{};
    // X = Y·94.83/100 and Z = Y·107.38/100 give a* = b* = 0 (hue 0): wy applies.
    standard = makeStandard(0, 0, 0, 0, 0, 0);
    v = calculate(94.83 * 0.8, 80.0, 107.38 * 0.8, standard);
    EXPECT_EQ(v.CH.H, 0.0);
    EXPECT_EQ(v.GW.wb, 0.0);
    EXPECT_NE(v.GW.wy, 0.0);
    // Too little X (a* < 0) and too much Z (b* < 0): third quadrant, wb applies.
    v = calculate(70.0, 80.0, 100.0, standard);
    // The ratios to white are about 0.738, 0.8 and 0.931, which puts the hue near 218, well inside
    // the wb range.
    EXPECT_GT(v.CH.H, 135.0);
    EXPECT_LT(v.CH.H, 315.0);
    EXPECT_NE(v.GW.wb, 0.0);
    EXPECT_EQ(v.GW.wy, 0.0) << "no value left over from the call before";
}

TEST(Calculation, StainingScaleThresholdIsInclusiveOnTheLogarithmicSide) {
    StandardRecord standard{};
    DerivedValues v{};
    // A pure lightness difference gives degs = dE* = |dL*|. With L* near 5 the standard
    // L* - 4.26 is exact, so dL* is exactly 4.26.
    standard = makeStandard(0, 0, 0, 0, 0, 0);
    v = calculate(0.5, 0.6, 0.7, standard);
    const LabBlock sample = v.LAB;
    const auto standardGiving = [&](double dL) { return sample.Lstar - dL; };
    const struct {
        // At 4.26 the logarithmic side gives about 3.9986 and the linear side would give 4.0202,
        // so the expected grade identifies the branch. At 4.0 the linear side gives 4.08.
        double degs, ssr;
    } cases[] = {{4.26, 6.1 - 1.45 * std::log(4.26)}, {4.0, 5.0 - 0.23 * 4.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.degs);
        standard = makeStandard(standardGiving(c.degs), sample.astar, sample.bstar, 0, 0, 0);
        v = calculate(0.5, 0.6, 0.7, standard);
        // Must be exact and must stop the test: a degs one bit below 4.26 would fall on the linear
        // side, and the grade check would no longer be testing the threshold.
        ASSERT_EQ(v.CH.degs, c.degs);
        EXPECT_DOUBLE_EQ(v.CH.ssr, c.ssr);
    }
}

// The older entry point leaves the pure function's values, to the last bit, in the blocks.
TEST(Calculation, CacleLeavesThePureResultsInTheModuleBlocks) {
    // Has to come before cacle, which receives no standard as an argument and measures against the
    // one stored in stdRec.
    setStandard(93.00, -0.50, 2.00, 91.00, -1.00, 1.50);
    cacle(1, 78.50, 83.20, 88.90);
    const DerivedValues v = calculate(78.50, 83.20, 88.90, workedExampleStandard());
    const StandardRecord expectedStandard = workedExampleStandard();
    // Comparing bytes is stricter than ==: 0.0 and -0.0 differ. It also covers any padding, so a
    // member that introduces padding into these structs could make equal values compare unequal.
    EXPECT_EQ(std::memcmp(&stdRec, &expectedStandard, sizeof stdRec), 0);
    EXPECT_EQ(std::memcmp(&LAB, &v.LAB, sizeof LAB), 0);
    EXPECT_EQ(std::memcmp(&Yxy, &v.Yxy, sizeof Yxy), 0);
    EXPECT_EQ(std::memcmp(&labh, &v.labh, sizeof labh), 0);
    EXPECT_EQ(std::memcmp(&CH, &v.CH, sizeof CH), 0);
    EXPECT_EQ(std::memcmp(&WF, &v.WF, sizeof WF), 0);
    EXPECT_EQ(std::memcmp(&GW, &v.GW, sizeof GW), 0);
}

}  // namespace
}  // namespace color
