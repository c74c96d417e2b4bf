// The individuals chart, its rules and the capability figures against values worked
// independently (a plain re-computation of the definitions, and by hand for the small cases).
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "process/capability.h"
#include "process/control_chart.h"

namespace {

struct ChartCase {
    const char* what;
    std::vector<double> values;
    double centre, movingRangeMean, sigma, upper, lower, movingRangeUpper;
    std::vector<process::Violation> violations;  // rule, index from 0
    // Capability against ±0.5
    double cp, cpk, pp, ppk;
    // The points (from 0) whose moving range lies above its limit.
    std::vector<std::size_t> rangeBreaks{};
};

const std::vector<ChartCase>& chartCases() {
    static const std::vector<ChartCase> cases = {
        // Two values: MR̄ = 2, σ̂ = 2 / 1.128; s = √2.
        {"a series of two",
         {1.0, 3.0},
         2.0,
         2.0,
         1.7730496454,
         7.3191489362,
         -3.3191489362,
         6.534,
         {},
         0.094,
         -0.282,
         0.1178511302,
         -0.3535533906},
        // One point far out in twenty: only rule 1, at that point.
        {"a single outlier",
         {0.05, -0.03, 0.08,  -0.06, 0.02,  -0.04, 0.07,  -0.05, 0.03,  -0.02,
          0.90, 0.04,  -0.07, 0.06,  -0.01, 0.05,  -0.08, 0.03,  -0.04, 0.06},
         0.0495,
         0.1784210526,
         0.1581746920,
         0.5240240761,
         -0.4250240761,
         0.5829015789,
         {{1, 10}},
         1.0536873156,
         0.9493722714,
         0.8070565574,
         0.7271579583,
         // |0.90 − (−0.02)| and |0.04 − 0.90| both above 3.267 · MR̄ = 0.583
         {10, 11}},
        // Six around zero, then eight around 0.4: the eighth above CL completes rule 4.
        {"a step shift",
         {0.10, -0.10, 0.12, -0.08, 0.09, -0.11, 0.45, 0.35, 0.48, 0.32, 0.44, 0.36, 0.47, 0.33},
         0.23,
         0.1838461538,
         0.1629841789,
         0.7189525368,
         -0.2589525368,
         0.6006253846,
         {{4, 13}},
         1.0225941423,
         0.5522008368,
         0.7563745902,
         0.4084422787},
        // Eight below CL (rule 4), two of three beyond 2σ̂ (rule 2 at the second), four of five
        // beyond 1σ̂ completed at the fourth and again at the fifth (rule 3).
        {"every rule but the first",
         {0.00, 0.03, -0.03, 0.02, -0.02, 0.03, -0.03, 0.00, 0.25,  0.02,
          0.27, 0.01, 0.17,  0.18, 0.16,  0.19, -0.03, 0.03, -0.02, 0.00},
         0.0615,
         0.0989473684,
         0.0877192982,
         0.3246578947,
         -0.2016578947,
         0.3232610526,
         {{4, 7}, {2, 10}, {3, 14}, {3, 15}},
         1.9,
         1.6663,
         1.6673029958,
         1.4622247273},
    };
    return cases;
}

TEST(ControlChart, FiguresAndViolationsAgreeWithTheWorkedSeries) {
    for (const ChartCase& c : chartCases()) {
        SCOPED_TRACE(c.what);
        const process::IndividualsChart chart = process::individualsChart(c.values);
        EXPECT_EQ(chart.n, c.values.size());
        ASSERT_TRUE(chart.centre && chart.sigma && chart.upper && chart.lower &&
                    chart.movingRangeMean && chart.movingRangeUpper);
        EXPECT_NEAR(*chart.centre, c.centre, 1e-9);
        EXPECT_NEAR(*chart.movingRangeMean, c.movingRangeMean, 1e-9);
        EXPECT_NEAR(*chart.sigma, c.sigma, 1e-9);
        EXPECT_NEAR(*chart.upper, c.upper, 1e-9);
        EXPECT_NEAR(*chart.lower, c.lower, 1e-9);
        EXPECT_NEAR(*chart.movingRangeUpper, c.movingRangeUpper, 1e-9);
        EXPECT_EQ(chart.movingRanges.size(), c.values.size() - 1);
        EXPECT_EQ(chart.violations, c.violations);
        EXPECT_EQ(chart.movingRangeViolations, c.rangeBreaks);

        const process::Capability k = process::twoSidedCapability(c.values, chart.sigma, 0.5);
        ASSERT_TRUE(k.cp && k.cpk && k.pp && k.ppk);
        EXPECT_NEAR(*k.cp, c.cp, 1e-9);
        EXPECT_NEAR(*k.cpk, c.cpk, 1e-9);
        EXPECT_NEAR(*k.pp, c.pp, 1e-9);
        EXPECT_NEAR(*k.ppk, c.ppk, 1e-9);
        EXPECT_EQ(k.tooFew, c.values.size() < 20);
    }
}

TEST(ControlChart, AConstantSeriesHasNoSpreadAndBreaksNoRule) {
    // 0.1 ten times: a plain sum / n would put the mean a rounding away from every point, and
    // rule 4 would then find ten points "below" it.
    const std::vector<double> values(10, 0.1);
    const process::IndividualsChart chart = process::individualsChart(values);
    ASSERT_TRUE(chart.centre && chart.sigma && chart.upper);
    EXPECT_EQ(*chart.centre, 0.1);
    EXPECT_EQ(*chart.sigma, 0.0);
    EXPECT_EQ(*chart.upper, 0.1);
    EXPECT_TRUE(chart.violations.empty());
    // No spread: no capability (not an infinite one).
    const process::Capability k = process::twoSidedCapability(values, chart.sigma, 0.5);
    EXPECT_FALSE(k.cp || k.cpk || k.pp || k.ppk);
}

TEST(ControlChart, TooShortSeriesLeaveWhatNeedsTwoValuesUndefined) {
    const process::IndividualsChart none = process::individualsChart({});
    EXPECT_EQ(none.n, 0u);
    EXPECT_FALSE(none.centre || none.sigma);
    const std::vector<double> one = {0.4};
    const process::IndividualsChart single = process::individualsChart(one);
    ASSERT_TRUE(single.centre);
    EXPECT_EQ(*single.centre, 0.4);
    EXPECT_FALSE(single.sigma || single.upper || single.movingRangeMean);
    EXPECT_TRUE(single.violations.empty());
    const process::Capability k = process::twoSidedCapability(one, single.sigma, 0.5);
    EXPECT_FALSE(k.cp || k.pp);
    EXPECT_TRUE(k.tooFew);
}

TEST(Capability, AnUpperLimitOnlyGivesCpkAndPpkAlone) {
    // 0.4 and 0.6 in turn: mean 0.5, MR̄ 0.2 (σ̂ 0.2 / 1.128), s = √(20 · 0.01 / 19).
    std::vector<double> values;
    for (int i = 0; i < 20; ++i)
        values.push_back(i % 2 ? 0.6 : 0.4);
    const process::IndividualsChart chart = process::individualsChart(values);
    const process::Capability k = process::upperCapability(values, chart.sigma, 1.0);
    EXPECT_FALSE(k.cp || k.pp);
    ASSERT_TRUE(k.cpk && k.ppk);
    EXPECT_NEAR(*k.cpk, 0.5 / (3 * 0.2 / 1.128), 1e-12);
    EXPECT_NEAR(*k.ppk, 0.5 / (3 * std::sqrt(0.01 * 20 / 19)), 1e-12);
    EXPECT_FALSE(k.tooFew);
    // No limit set: nothing to be capable of.
    const process::Capability none = process::upperCapability(values, chart.sigma, 0);
    EXPECT_FALSE(none.cpk || none.ppk);
}

}  // namespace
