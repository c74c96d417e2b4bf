#include "color/differences.h"

#include "color/batch_statistics.h"
#include "color/formula.h"
#include "color/settings_file.h"
#include "color/verdicts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace color {
namespace {

// The 34 test pairs of Sharma, Wu and Dalal (2005), table 1: L1 a1 b1, L2 a2 b2, ΔE00 to four
// decimals. They hold the hard cases: hue near 0/360, a* = 0, neutral colours.
constexpr double kSharmaPairs[34][7] = {
    {50.0000, 2.6772, -79.7751, 50.0000, 0.0000, -82.7485, 2.0425},
    {50.0000, 3.1571, -77.2803, 50.0000, 0.0000, -82.7485, 2.8615},
    {50.0000, 2.8361, -74.0200, 50.0000, 0.0000, -82.7485, 3.4412},
    {50.0000, -1.3802, -84.2814, 50.0000, 0.0000, -82.7485, 1.0000},
    {50.0000, -1.1848, -84.8006, 50.0000, 0.0000, -82.7485, 1.0000},
    {50.0000, -0.9009, -85.5211, 50.0000, 0.0000, -82.7485, 1.0000},
    {50.0000, 0.0000, 0.0000, 50.0000, -1.0000, 2.0000, 2.3669},
    {50.0000, -1.0000, 2.0000, 50.0000, 0.0000, 0.0000, 2.3669},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0009, 7.1792},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0010, 7.1792},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0011, 7.2195},
    {50.0000, 2.4900, -0.0010, 50.0000, -2.4900, 0.0012, 7.2195},
    {50.0000, -0.0010, 2.4900, 50.0000, 0.0009, -2.4900, 4.8045},
    {50.0000, -0.0010, 2.4900, 50.0000, 0.0010, -2.4900, 4.8045},
    {50.0000, -0.0010, 2.4900, 50.0000, 0.0011, -2.4900, 4.7461},
    {50.0000, 2.5000, 0.0000, 50.0000, 0.0000, -2.5000, 4.3065},
    {50.0000, 2.5000, 0.0000, 73.0000, 25.0000, -18.0000, 27.1492},
    {50.0000, 2.5000, 0.0000, 61.0000, -5.0000, 29.0000, 22.8977},
    {50.0000, 2.5000, 0.0000, 56.0000, -27.0000, -3.0000, 31.9030},
    {50.0000, 2.5000, 0.0000, 58.0000, 24.0000, 15.0000, 19.4535},
    {50.0000, 2.5000, 0.0000, 50.0000, 3.1736, 0.5854, 1.0000},
    {50.0000, 2.5000, 0.0000, 50.0000, 3.2972, 0.0000, 1.0000},
    {50.0000, 2.5000, 0.0000, 50.0000, 1.8634, 0.5757, 1.0000},
    {50.0000, 2.5000, 0.0000, 50.0000, 3.2592, 0.3350, 1.0000},
    {60.2574, -34.0099, 36.2677, 60.4626, -34.1751, 39.4387, 1.2644},
    {63.0109, -31.0961, -5.8663, 62.8187, -29.7946, -4.0864, 1.2630},
    {61.2901, 3.7196, -5.3901, 61.4292, 2.2480, -4.9620, 1.8731},
    {35.0831, -44.1164, 3.7933, 35.0232, -40.0716, 1.5901, 1.8645},
    {22.7233, 20.0904, -46.6940, 23.0331, 14.9730, -42.5619, 2.0373},
    {36.4612, 47.8580, 18.3852, 36.2715, 50.5065, 21.2231, 1.4146},
    {90.8027, -2.0831, 1.4410, 91.1528, -1.6435, 0.0447, 1.4441},
    {90.9257, -0.5406, -0.9208, 88.6381, -0.8985, -0.7239, 1.5381},
    {6.7747, -0.2908, -2.4247, 5.8714, -0.0985, -2.2286, 0.6377},
    {2.0776, 0.0795, -1.1350, 0.9033, -0.0636, -0.5514, 0.9082},
};

TEST(Differences, Ciede2000MatchesThePublishedPairsAndIsSymmetric) {
    for (const auto& p : kSharmaPairs) {
        const Lab one{p[0], p[1], p[2]}, two{p[3], p[4], p[5]};
        SCOPED_TRACE(testing::Message() << p[0] << " " << p[1] << " " << p[2] << " / " << p[3]
                                        << " " << p[4] << " " << p[5]);
        const double forward = ciede2000(one, two).total;
        EXPECT_NEAR(forward, p[6], 5e-5);
        EXPECT_NEAR(ciede2000(two, one).total, forward, 1e-12);
        EXPECT_EQ(ciede2000(one, one).total, 0.0);
    }
}

// Reads the table written by generate_cases.mjs beside it (an independent implementation).
struct Case {
    Lab standard, sample;
    double cmc21, cmc11, graphic, textiles, de00, de76;
};
std::vector<Case> independentCases() {
    std::ifstream file(std::string(VEXA_TEST_DATA) + "/differences/difference_cases.csv");
    std::vector<Case> cases;
    std::string line;
    std::getline(file, line);  // titles
    while (std::getline(file, line)) {
        std::vector<double> v;
        std::stringstream fields(line);
        for (std::string field; std::getline(fields, field, ',');)
            v.push_back(std::stod(field));
        if (v.size() != 12) continue;
        cases.push_back(
            {{v[0], v[1], v[2]}, {v[3], v[4], v[5]}, v[6], v[7], v[8], v[9], v[10], v[11]});
    }
    return cases;
}

TEST(Differences, CmcCie94AndCie76MatchAnIndependentImplementation) {
    const std::vector<Case> cases = independentCases();
    ASSERT_GE(cases.size(), 50u);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.standard.L << " " << c.standard.a << " " << c.standard.b << " / "
                     << c.sample.L << " " << c.sample.a << " " << c.sample.b);
        EXPECT_NEAR(cmc(c.standard, c.sample, 2, 1).total, c.cmc21, 1e-9);
        EXPECT_NEAR(cmc(c.standard, c.sample, 1, 1).total, c.cmc11, 1e-9);
        EXPECT_NEAR(cie94(c.standard, c.sample).total, c.graphic, 1e-9);
        EXPECT_NEAR(cie94(c.standard, c.sample, Cie94Application::Textiles).total, c.textiles,
                    1e-9);
        EXPECT_NEAR(ciede2000(c.standard, c.sample).total, c.de00, 1e-9);
        EXPECT_NEAR(cie76(c.standard, c.sample).total, c.de76, 1e-9);
    }
}

// CMC and CIE94 weight by the standard: swapping standard and sample changes them.
TEST(Differences, CmcAndCie94AreNotSymmetric) {
    const Lab standard{50, 40, 10}, sample{55, 20, 30};
    EXPECT_GT(std::abs(cmc(standard, sample).total - cmc(sample, standard).total), 0.01);
    EXPECT_GT(std::abs(cie94(standard, sample).total - cie94(sample, standard).total), 0.01);
    EXPECT_DOUBLE_EQ(cie76(standard, sample).total, cie76(sample, standard).total);
}

// The parts are sample minus standard; a hue turn counter-clockwise in a*b* is positive.
TEST(Differences, LightnessChromaAndHuePartsCarryTheirSigns) {
    const Lab standard{50, 10, 0};
    const struct {
        Lab sample;
        double lightness, chroma, hueSign;
    } cases[] = {
        {{52, 10, 0}, 2, 0, 0},    // lighter only
        {{50, 12, 0}, 0, 2, 0},    // more chroma only
        {{50, 0, 10}, 0, 0, 1},    // a quarter turn towards yellow
        {{50, 0, -10}, 0, 0, -1},  // a quarter turn towards blue
    };
    for (const auto& c : cases) {
        for (const Difference& d :
             {cie76(standard, c.sample), cmc(standard, c.sample), cie94(standard, c.sample)}) {
            EXPECT_NEAR(d.lightness, c.lightness, 1e-12);
            EXPECT_NEAR(d.chroma, c.chroma, 1e-12);
            EXPECT_NEAR(d.hue, c.hueSign * std::sqrt(200.0), 1e-6);
        }
        const Difference d00 = ciede2000(standard, c.sample);
        EXPECT_NEAR(d00.lightness, c.lightness, 1e-12);
        EXPECT_EQ(d00.hue > 1e-9 ? 1 : d00.hue < -1e-9 ? -1 : 0, c.hueSign);
    }
}

// ΔH without cancellation: a pure chroma difference has no hue part at all (the subtraction
// √(Δa² + Δb² − ΔC²) gave 2.1e-6 for this pair), and a quarter turn is exactly 2·C·sin(45°),
// its sign the turn's.
TEST(Differences, HuePartWithoutCancellation) {
    const Lab standard{50, -104.34809569717322, -106.5713828836068};
    const Lab sameHue{50, -156.3663604122588, -159.69797200680802};  // 1.4985 times the chroma
    for (const Difference& d : {cie76(standard, sameHue), cmc(standard, sameHue),
                                cie94(standard, sameHue, Cie94Application::GraphicArts)}) {
        EXPECT_NEAR(d.hue, 0.0, 1e-12);
    }
    const struct {
        Lab standard, sample;
        double hue;
    } turns[] = {{{50, 10, 0}, {50, 0, 10}, std::sqrt(200.0)},
                 {{50, 0, 10}, {50, 10, 0}, -std::sqrt(200.0)},
                 {{50, 10, 0}, {50, -10, 0}, 20.0},  // half a turn
                 {{50, 0, 0}, {50, 3, 4}, 0.0}};     // a neutral standard has no hue
    for (const auto& t : turns)
        EXPECT_NEAR(cie76(t.standard, t.sample).hue, t.hue, 1e-12);
}

TEST(Differences, YellownessE313) {
    EXPECT_NEAR(*yellownessE313(80, 85, 90), 100 * (1.3013 * 80 - 1.1498 * 90) / 85, 1e-12);
    EXPECT_NEAR(*yellownessE313(94.811, 100, 107.304), 0, 0.01) << "the D65/10° white: no yellow";
    EXPECT_FALSE(yellownessE313(10, 0, 10));
    EXPECT_FALSE(yellownessE313(10, -1, 10));
}

}  // namespace
}  // namespace color

namespace color {
namespace {

// The formula rides in the settings line's extra values: it survives the file, and a line
// written before (extras all 0, or a stray value) judges by the meter's dE* as it always did.
TEST(FormulaChoice, StoredInTheSettingsLineAndDefaultingToTheMetersDE) {
    const FormulaChoice choices[] = {
        {},
        {Formula::Ciede2000, 2, 1, 1, 2, 1, Cie94Application::GraphicArts},
        {Formula::Cmc, 1, 1, 1, 1, 1, Cie94Application::GraphicArts},
        {Formula::Cie94, 1, 1, 1, 2, 1, Cie94Application::Textiles},
    };
    for (const FormulaChoice& choice : choices) {
        CtrlRecord ctrl{};
        setFormulaChoice(ctrl, choice);
        CtrlRecord read{};
        ASSERT_EQ(readSettingsText(formatSettingsLine(ctrl), read), kSettingsValueCount);
        EXPECT_EQ(formulaChoice(read), choice) << formulaName(choice);
    }
    CtrlRecord old{};
    readSettingsText("0 0.15 0.3 0.1 0.2 0.1 0.3 0.1 0.3 0 0 0 0 0 93 -0.5 2\r\n", old);
    EXPECT_EQ(formulaChoice(old).formula, Formula::MeterDE);
    old.extra1 = 1;  // a leftover value is no choice
    EXPECT_EQ(formulaChoice(old).formula, Formula::MeterDE);
    CtrlRecord none{};
    setFormulaChoice(none, {});
    EXPECT_EQ(formatSettingsLine(none), formatSettingsLine(CtrlRecord{})) << "the same bytes";
}

// The total verdict uses the chosen formula against the same limits; the default is the
// stored dE*, whatever the sample's L*a*b* would give.
TEST(FormulaChoice, TheTotalVerdictFollowsTheChosenFormula) {
    store::Sample s{};
    s.Lstar = 50, s.astar = 2.5, s.bstar = 0;
    s.dLstar = 0, s.dastar = 2.5, s.dbstar = 2.5;  // the standard: 50, 0, -2.5
    s.dEstar = 0.2;                                // the meter's value, as stored
    CtrlRecord ctrl{};
    ctrl.dEPass = 3.6;
    ctrl.dECast = 4.5;
    const struct {
        FormulaChoice choice;
        double total;
        Verdict verdict;
    } cases[] = {
        {{}, 0.2, Verdict::Pass},
        {{Formula::Ciede2000}, 4.3065, Verdict::Cast},  // a published pair
        {{Formula::Cmc}, cmc({50, 0, -2.5}, {50, 2.5, 0}).total, Verdict::OutOfTolerance},
        {{Formula::Cie94}, cie94({50, 0, -2.5}, {50, 2.5, 0}).total, Verdict::Pass},
    };
    for (const auto& c : cases) {
        setFormulaChoice(ctrl, c.choice);
        SCOPED_TRACE(formulaName(c.choice));
        EXPECT_NEAR(totalDifference(s, formulaChoice(ctrl)), c.total, 5e-5);
        EXPECT_EQ(totalVerdict(s, ctrl), c.verdict);
    }
    const SampleDifferences all = sampleDifferences(s, FormulaChoice{});
    EXPECT_NEAR(all.de76, std::sqrt(12.5), 1e-12) << "from L*a*b*, not the stored dE*";
    EXPECT_NEAR(all.de00, 4.3065, 5e-5);
}

}  // namespace
}  // namespace color

namespace color {
namespace {

// One function gives every statistic of a batch: the seven stored values, the chosen formula's
// difference and the verdict counts, over the records asked for only.
TEST(BatchStatistics, ValuesCountsAndTheChosenFormula) {
    std::vector<store::Sample> table(4);
    const double dE[] = {0.1, 0.2, 0.5, 9.0};
    for (std::size_t i = 0; i < table.size(); ++i) {
        table[i].Lstar = 90 + static_cast<double>(i);
        table[i].dLstar = static_cast<double>(i);
        table[i].dEstar = dE[i];
    }
    CtrlRecord ctrl{};
    ctrl.dEPass = 0.15;
    ctrl.dECast = 0.3;
    const std::vector<int> records = {0, 1, 2, 7};  // 7 is no record: left out
    BatchStatistics batch = batchStatistics(table, records, ctrl);
    EXPECT_EQ(batch.count, 3u);
    EXPECT_EQ(batch.quantities[0].mean, 91.0);
    EXPECT_EQ(batch.quantities[0].minimum, 90.0);
    EXPECT_EQ(batch.quantities[0].range(), 2.0) << "range";
    ASSERT_EQ(batch.quantities.size(), 7u) << "the meter's dE* closes the list, judging";
    EXPECT_EQ(batch.quantities[6].maximum, 0.5);
    EXPECT_EQ(batch.verdicts.passed, 1u);
    EXPECT_EQ(batch.verdicts.cast, 1u);
    EXPECT_EQ(batch.verdicts.outOfTolerance, 1u);
    EXPECT_NEAR(batch.verdicts.passRate(), 100.0 / 3, 1e-12);
    EXPECT_EQ(batch.columns[6].name, "dE*");

    // By CIEDE2000 the differences come from L*a*b*: sample 0 (no difference at all) passes,
    // the others are a lightness step of 1 and 2 (ΔE00 about 0.7 and 1.4 at L* 90).
    setFormulaChoice(ctrl, {Formula::Ciede2000});
    batch = batchStatistics(table, records, ctrl);
    ASSERT_EQ(batch.quantities.size(), 8u);
    EXPECT_EQ(batch.quantities[7].minimum, 0.0);
    EXPECT_NEAR(batch.quantities[7].maximum, ciede2000({90, 0, 0}, {92, 0, 0}).total, 1e-12);
    EXPECT_EQ(batch.verdicts.passed, 1u);
    EXPECT_EQ(batch.verdicts.outOfTolerance, 2u);
    EXPECT_EQ(batch.columns[7].name, "ΔE00");
    EXPECT_EQ(batchStatistics(table, {}, ctrl).verdicts.passRate(), 0.0) << "no samples";
}

}  // namespace
}  // namespace color
