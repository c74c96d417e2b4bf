#include "color/colour_space.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "color/calculation.h"
#include "color/standard.h"
#include "color/whiteness.h"
#include "tests/support/meter_sample.h"

namespace color {
namespace {

// The worked example's first sample with every derived field, as a project file keeps it.
store::Sample workedSample() {
    store::Sample s = testsupport::meterSample();
    deriveAgainstOwnStandard(s);
    return s;
}

CtrlRecord tolerances() {
    CtrlRecord c{};
    c.dEPass = 0.5;
    c.dECast = 2.0;
    c.dLTol = 0.1;
    c.daTol = 0.25;
    c.dbTol = 0.5;
    return c;
}

const SpaceQuantity& named(const std::vector<SpaceQuantity>& quantities, const std::string& name) {
    for (const SpaceQuantity& q : quantities) {
        if (q.name == name) return q;
    }
    ADD_FAILURE() << "no quantity " << name;
    return quantities.front();
}

// The standard's tristimulus values worked backwards from its L*a*b* by the meter's formulas
// (power 0.3333, so the inverse power is 1/0.3333; all three ratios are above 0.008856 here).
struct Worked {
    double X, Y, Z, x, y;
};
Worked standardByHand() {
    const double fy = (93.00 + 16) / 116, fx = fy + -0.50 / 500, fz = fy - 2.00 / 200;
    Worked w{};
    w.X = 94.83 * std::pow(fx, 1 / 0.3333);
    w.Y = 100.0 * std::pow(fy, 1 / 0.3333);
    w.Z = 107.38 * std::pow(fz, 1 / 0.3333);
    w.x = w.X / (w.X + w.Y + w.Z);
    w.y = w.Y / (w.X + w.Y + w.Z);
    return w;
}

TEST(ColourSpace, XyzFromLabIsTheCalculationsInverse) {
    // Whites, a dark colour on the linear branch, a saturated one.
    const double cases[][3] = {{78.5, 83.2, 88.9}, {0.5, 0.6, 0.7}, {40.0, 20.0, 5.0}};
    for (const auto& xyz : cases) {
        const DerivedValues v = calculate(xyz[0], xyz[1], xyz[2], StandardRecord{});
        const Xyz back = xyzFromLab({v.LAB.Lstar, v.LAB.astar, v.LAB.bstar});
        EXPECT_NEAR(back.X, xyz[0], 1e-9);
        EXPECT_NEAR(back.Y, xyz[1], 1e-9);
        EXPECT_NEAR(back.Z, xyz[2], 1e-9);
    }
}

// Every quantity each space shows, against values worked by hand from the stored fields.
TEST(ColourSpace, EveryShownQuantityOfTheWorkedSample) {
    const store::Sample s = workedSample();
    const CtrlRecord ctrl = tolerances();

    const auto cie = spaceQuantities(s, ColourSpace::Cie1976, ctrl);
    EXPECT_EQ(named(cie, "L*").sample, s.Lstar);
    EXPECT_NEAR(named(cie, "L*").standard, 93.00, 1e-12);
    EXPECT_EQ(named(cie, "L*").difference, s.dLstar);
    EXPECT_NEAR(named(cie, "b*").standard, 2.00, 1e-12);
    EXPECT_EQ(named(cie, "C*").sample, s.C);
    EXPECT_NEAR(named(cie, "C*").standard, std::sqrt(0.25 + 4.0), 1e-12);
    EXPECT_EQ(named(cie, "C*").difference, s.dC);
    // The standard's hue by the meter's rule: atan(2 / -0.5) * 57.32 + 180.
    EXPECT_NEAR(named(cie, "h°").standard, std::atan(-4.0) * 57.32 + 180, 1e-9);
    // ΔH* from ΔE*² = ΔL*² + ΔC*² + ΔH*²; positive: the sample's hue is the larger.
    const double dH = std::sqrt(s.dEstar * s.dEstar - s.dLstar * s.dLstar - s.dC * s.dC);
    EXPECT_NEAR(named(cie, "h°").difference, dH, 1e-9);
    EXPECT_EQ(named(cie, "ΔE(GS)").sample, s.degs);
    EXPECT_EQ(named(cie, "沾色等级").sample, s.ssr);
    EXPECT_EQ(named(cie, "沾色等级").decimals, 1);
    EXPECT_EQ(*named(cie, "L*").word, Verdict::Light);  // dL* 0.1026 > 0.1
    EXPECT_EQ(*named(cie, "a*").word, Verdict::Green);  // da* -0.2931 < -0.25
    EXPECT_EQ(*named(cie, "b*").word, Verdict::Blue);   // db* -1.6906 < -0.5

    const auto hunter = spaceQuantities(s, ColourSpace::Hunter, ctrl);
    EXPECT_EQ(named(hunter, "L(H)").sample, s.l);
    EXPECT_NEAR(named(hunter, "L(H)").standard, 91.00, 1e-12);
    EXPECT_EQ(named(hunter, "a(H)").difference, s.da);
    EXPECT_NEAR(named(hunter, "ΔE(H)").sample,
                std::sqrt(0.2140 * 0.2140 + 0.2210 * 0.2210 + 1.2214 * 1.2214), 1e-4);
    // The same direction rules on the Hunter differences: dl 0.2140, da 0.2210, db -1.2214.
    EXPECT_EQ(*named(hunter, "L(H)").word, Verdict::Light);
    EXPECT_EQ(*named(hunter, "a(H)").word, Verdict::Pass);
    EXPECT_EQ(*named(hunter, "b(H)").word, Verdict::Blue);

    EXPECT_FALSE(named(cie, "L*").beyondCast) << "no cast limits set: none beyond";

    const Worked standard = standardByHand();
    const auto xy = spaceQuantities(s, ColourSpace::Chromaticity, ctrl);
    EXPECT_EQ(named(xy, "Y").sample, 83.20);
    EXPECT_NEAR(named(xy, "Y").standard, standard.Y, 1e-9);
    EXPECT_NEAR(named(xy, "x").difference, s.x - standard.x, 1e-12);
    EXPECT_NEAR(named(xy, "y").standard, standard.y, 1e-12);
    EXPECT_EQ(named(xy, "x").decimals, 4);
    EXPECT_FALSE(named(xy, "x").word);

    const auto white = spaceQuantities(s, ColourSpace::Whiteness, ctrl);
    const double standardW = standard.Y + 800 * (0.3138 - standard.x) + 1700 * (0.331 - standard.y);
    const double standardT = 900 * (0.3138 - standard.x) - 650 * (0.331 - standard.y);
    EXPECT_EQ(named(white, "W10").sample, s.wg);
    EXPECT_NEAR(named(white, "W10").standard, standardW, 1e-9);
    EXPECT_NEAR(named(white, "W10").difference, s.wg - standardW, 1e-9);
    EXPECT_NEAR(named(white, "T10").standard, standardT, 1e-9);
    EXPECT_NEAR(named(white, "YI").sample, 100 * (1.3013 * 78.50 - 1.1498 * 88.90) / 83.20, 1e-12);
    EXPECT_NEAR(named(white, "R457").standard, 0.925 * standard.Z + 1.16, 1e-9);
    EXPECT_EQ(named(white, "WH").sample, s.wh);
    EXPECT_EQ(named(white, "GW").sample, s.gw);
    EXPECT_EQ(named(white, "WS").sample, s.ws);
    // Hue 158.68: a bluish white has WB and no WY.
    EXPECT_EQ(named(white, "WB").sample, s.wb);
    EXPECT_TRUE(std::isnan(named(white, "WY").sample));
    EXPECT_FALSE(named(white, "W10").outOfRange) << "W 81.94 within 40 and 5Y - 280 = 136";
    EXPECT_FALSE(named(white, "W10").word) << "no whiteness tolerance: no word";
}

// Shown as every text shows them: the space's columns, fixed decimals, the mark.
TEST(ColourSpace, ListsTextsAndMarks) {
    const struct {
        ColourSpace space;
        Formula formula;
        std::vector<std::string> names;
    } lists[] = {
        {ColourSpace::Cie1976, Formula::MeterDE, {"L*", "a*", "b*", "dL*", "da*", "db*", "dE*"}},
        {ColourSpace::Cie1976,
         Formula::Ciede2000,
         {"L*", "a*", "b*", "dL*", "da*", "db*", "dE*", "ΔE00"}},
        {ColourSpace::Hunter,
         Formula::MeterDE,
         {"L(H)", "a(H)", "b(H)", "dL(H)", "da(H)", "db(H)", "ΔE(H)", "dE*"}},
        {ColourSpace::Chromaticity, Formula::Cmc, {"Y", "x", "y", "dY", "dx", "dy", "CMC(2:1)"}},
        {ColourSpace::Whiteness,
         Formula::MeterDE,
         {"W10", "T10", "YI", "R457", "dW10", "dT10", "dYI", "dR457", "dE*"}},
    };
    for (const auto& list : lists) {
        std::vector<std::string> names;
        for (const ListColumn& column : listColumns(list.space, {list.formula}))
            names.push_back(column.name);
        EXPECT_EQ(names, list.names) << spaceKey(list.space);
        EXPECT_EQ(spaceFromKey(spaceKey(list.space)), list.space);
    }
    EXPECT_FALSE(spaceFromKey("lab"));
    EXPECT_EQ(valueText(-0.004, 2), "0.00");
    EXPECT_EQ(valueText(0.31321, 4), "0.3132");
    EXPECT_EQ(valueText(std::numeric_limits<double>::quiet_NaN(), 2), "-");
    SpaceQuantity w;
    w.sample = 48.236;
    w.outOfRange = true;
    EXPECT_EQ(markedValueText(w), "48.24 超出适用范围");
}

// The CIE sets the whiteness formula for 40 < W < 5Y - 280 and -4 < T < 2 (10°).
TEST(ColourSpace, CieWhitenessRange) {
    const struct {
        double W, T, Y;
        bool applies;
    } cases[] = {
        {81.94, 1.15, 83.2, true},    {40.0, 0.0, 90.0, false},   {40.01, 0.0, 90.0, true},
        {136.0, 0.0, 83.2, false},    {135.9, 0.0, 83.2, true},   {100.0, 2.0, 90.0, false},
        {100.0, 1.99, 90.0, true},    {100.0, -4.0, 90.0, false}, {100.0, -3.99, 90.0, true},
        {48.24, -10.65, 82.0, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(cieWhitenessApplies(c.W, c.T, c.Y), c.applies)
            << "W " << c.W << " T " << c.T << " Y " << c.Y;
    }
    // A yellowed white: its W10 and T10 are marked, the other indices are plain numbers.
    store::Sample yellowed = workedSample();
    yellowed.X = 80.0, yellowed.Y = 82.0, yellowed.Z = 78.0;
    recalculate(yellowed, {93.0, -0.5, 2.0});
    const auto white = spaceQuantities(yellowed, ColourSpace::Whiteness, tolerances());
    EXPECT_TRUE(named(white, "W10").outOfRange);
    EXPECT_TRUE(named(white, "T10").outOfRange);
    EXPECT_FALSE(named(white, "YI").outOfRange);
    for (const ListColumn& column : listColumns(ColourSpace::Whiteness, {})) {
        EXPECT_EQ(columnOutOfRange(yellowed, ColourSpace::Whiteness, column, tolerances()),
                  column.name == "W10" || column.name == "T10")
            << column.name;
    }
}

// A whiteness tolerance judges how far W10 falls below the standard's; a whiter sample passes.
TEST(ColourSpace, WhitenessToleranceJudgesLowWhiteness) {
    store::Sample s = workedSample();
    recalculate(s, {s.Lstar, s.astar, s.bstar});  // its own colour: no difference at all
    const double standardW = standardWhiteness(s).W10;
    ASSERT_NEAR(whitenessDifference(s), 0.0, 0.01);
    const struct {
        double pass, cast, lower;  // the sample's W below its standard's by `lower`
        Verdict verdict;
    } cases[] = {
        {0, 0, 9.0, Verdict::Pass},      // no tolerance: whiteness not judged
        {1.0, 3.0, 0.9, Verdict::Pass},  // within
        {1.0, 3.0, 1.1, Verdict::Cast},  // past the pass limit
        {1.0, 3.0, 3.1, Verdict::OutOfTolerance},
        {1.0, 0, 9.0, Verdict::Cast},  // a pass limit alone never gives 超差
        {0, 3.0, 2.0, Verdict::Pass},  // a cast limit alone never gives 偏色
        {0, 3.0, 3.5, Verdict::OutOfTolerance},
        {1.0, 3.0, -20.0, Verdict::Pass},  // whiter than the standard
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pass << "/" << c.cast << " lower " << c.lower);
        CtrlRecord ctrl = tolerances();
        ctrl.dEPass = ctrl.dECast = 100;  // the colour difference alone passes
        ctrl.whitenessPass = c.pass;
        ctrl.whitenessCast = c.cast;
        store::Sample judged = s;
        judged.wg = standardW - c.lower;
        EXPECT_EQ(whitenessVerdict(judged, ctrl), c.verdict);
        EXPECT_EQ(totalVerdict(judged, ctrl), c.verdict) << "the total is the worse of the two";
        const auto words = failedDirections(judged, ctrl).words;
        const bool low =
            std::find(words.begin(), words.end(), Verdict::LowWhiteness) != words.end();
        EXPECT_EQ(low, c.verdict != Verdict::Pass);
        const auto white = spaceQuantities(judged, ColourSpace::Whiteness, ctrl);
        if (c.pass > 0 || c.cast > 0) {
            EXPECT_EQ(*named(white, "W10").word,
                      c.verdict == Verdict::Pass ? Verdict::Pass : Verdict::LowWhiteness);
        }
    }
    // The colour difference still judges: the worse of the two stands.
    CtrlRecord ctrl = tolerances();
    ctrl.whitenessPass = 1.0;
    store::Sample both = s;
    both.wg = standardW - 2.0;
    both.dEstar = 5.0;
    EXPECT_EQ(totalVerdict(both, ctrl), Verdict::OutOfTolerance);
    EXPECT_EQ(verdictFromText("白度低"), Verdict::LowWhiteness);
    EXPECT_EQ(whitenessToleranceText(ctrl), "W10 低于标准 > 1.00 偏色（白度低）");
    EXPECT_EQ(whitenessToleranceText(tolerances()), "");
}

// A record read from a project file keeps no Hunter standard: recalculated, it is measured
// against the Hunter values of the operator's standard, so a sample of the standard's own colour
// has no Hunter difference (it had the whole l, a, b before).
TEST(ColourSpace, RecalculationWithoutAHunterStandardUsesTheOperatorsOwn) {
    const Xyz standard = xyzFromLab({94.8, 0.6, -3.8});
    store::Sample s{};
    s.X = standard.X;
    s.Y = standard.Y;
    s.Z = standard.Z;
    recalculate(s, {94.8, 0.6, -3.8});
    EXPECT_NEAR(s.dLstar, 0.0, 1e-9);
    EXPECT_NEAR(s.dl, 0.0, 1e-9);
    EXPECT_NEAR(s.da, 0.0, 1e-9);
    EXPECT_NEAR(s.db, 0.0, 1e-9);
    EXPECT_GT(s.l, 90.0);
    // A meter's record keeps the meter's Hunter standard.
    store::Sample meter = workedSample();
    recalculate(meter, {93.0, -0.5, 2.0});
    EXPECT_NEAR(meter.dl, meter.l - 91.00, 1e-12);
}

}  // namespace
}  // namespace color

namespace color {
namespace {

TEST(CastLimits, AComponentBeyondItsCastLimitIsOutOfTolerance) {
    const struct {
        double difference, pass, cast;
        bool beyond;
    } cases[] = {
        {0.35, 0.2, 0.3, true},  {-0.35, 0.2, 0.3, true},  // either side
        {0.30, 0.2, 0.3, false},                           // at the limit: within
        {0.25, 0.2, 0.3, false},                           // between: a direction only
        {0.35, 0.2, 0.0, false},                           // 0: no cast limit
        {0.35, 0.4, 0.3, false},                           // below the pass limit: unusable
        {0.35, 0.3, 0.3, true},                            // equal limits: beyond both
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.difference);
        SCOPED_TRACE(c.cast);
        EXPECT_EQ(beyondCastLimit(c.difference, c.pass, c.cast), c.beyond);
    }
}

TEST(CastLimits, EverySpaceShowsTheWordAndItsColourFromTheSameRule) {
    const store::Sample s = workedSample();  // dL* 0.1026, da* -0.2931, db* -1.6906
    CtrlRecord ctrl = tolerances();
    ctrl.dLCast = 0.1, ctrl.daCast = 0.3, ctrl.dbCast = 1.0;
    const auto cie = spaceQuantities(s, ColourSpace::Cie1976, ctrl);
    EXPECT_EQ(quantityWord(named(cie, "L*")), "偏亮 超差");
    EXPECT_EQ(quantityWord(named(cie, "a*")), "偏绿") << "beyond 0.25, within 0.3";
    EXPECT_EQ(quantityNote(named(cie, "b*")), "偏蓝 超差");
    EXPECT_EQ(componentWordRgb(*named(cie, "b*").word, named(cie, "b*").beyondCast),
              verdictRgb(Verdict::OutOfTolerance));
    EXPECT_EQ(componentWordRgb(*named(cie, "a*").word, named(cie, "a*").beyondCast),
              verdictRgb(Verdict::Cast));
    // The Hunter differences by the same limits: dl 0.2140, da 0.2210, db -1.2214.
    const auto hunter = spaceQuantities(s, ColourSpace::Hunter, ctrl);
    EXPECT_EQ(quantityWord(named(hunter, "L(H)")), "偏亮 超差");
    EXPECT_EQ(quantityWord(named(hunter, "a(H)")), "合格");
    EXPECT_EQ(quantityWord(named(hunter, "b(H)")), "偏蓝 超差");
    // The total verdict stays the formula's; the direction words carry the mark.
    const Directions directions = spaceDirections(s, ctrl, ColourSpace::Cie1976);
    ASSERT_EQ(directions.words.size(), 3u);
    EXPECT_EQ(directions.beyondCast, (std::vector<bool>{true, false, true}));
}

}  // namespace
}  // namespace color
