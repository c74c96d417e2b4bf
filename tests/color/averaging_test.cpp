// Averaging readings of one sample, against figures computed apart from this code from the
// definitions alone (tests/data/averaging_reference.py prints them): the outlier fence at each
// side, a set of two, equal readings.
#include "color/averaging.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using color::Xyz;

// X spans only 78.47 to 78.55, so a sixth reading 0.1 or so beyond that range is enough to test
// the fence.
const std::vector<Xyz> kBase = {{78.50, 83.20, 88.90},
                                {78.52, 83.22, 88.86},
                                {78.47, 83.18, 88.93},
                                {78.55, 83.25, 88.88},
                                {78.49, 83.21, 88.91}};

// Works on a copy, so kBase stays as it is for the other cases. The added reading is at index 5,
// which is the number the outlier lists below expect.
std::vector<Xyz> baseWith(Xyz last) {
    std::vector<Xyz> readings = kBase;
    readings.push_back(last);
    return readings;
}

// What a set's average and repeatability come to.
struct Figures {
    // X to b are the averages, mcdm is the mean distance of the kept readings from their mean, and
    // sL, sa, sb are standard deviations with n - 1. In the two-reading case the squares of the
    // three deviations sum to 0.017766; each reading lies sqrt(0.017766 / 2) = 0.09425 from the
    // mean, which is its mcdm.
    double X, Y, Z, L, a, b, mcdm, sL, sa, sb;
    // The expected counts agree with (s / (0.1 * 0.15)) squared, rounded up, where s is sb, the
    // largest deviation in these sets. For kFiveKept, 0.0358989 / 0.015 = 2.393, squared 5.73,
    // hence 6. Equal readings give 0 but still need 1.
    int needed;
};

// The five readings of kBase alone: both sets whose sixth reading is set aside come to these.
constexpr Figures kFiveKept = {78.506,
                               83.212,
                               88.896,
                               93.1078429307,
                               -0.8037677668,
                               0.3212591134,
                               0.0357343612,
                               0.0113117340,
                               0.0191092081,
                               0.0358989058,
                               6};

TEST(Averaging, FiguresAsWorkedApart) {
    // The first and third cases differ by only 0.01 in X of the sixth reading. The fence differs
    // between them too, 0.160607 against 0.156455, because that reading takes part in setting it.
    const struct {
        const char* what;
        std::vector<Xyz> readings;
        // Zero-based positions in readings, not the readings themselves.
        std::vector<int> outliers;
        Figures figures;
    } cases[] = {
        {"just above the fence (0.162723 > 0.160607)",
         baseWith({78.65, 83.32, 88.77}),
         {5},
         kFiveKept},
        {"far above the fence", baseWith({79.60, 84.10, 87.90}), {5}, kFiveKept},
        {"just below the fence (0.156352 < 0.156455)",
         baseWith({78.64, 83.32, 88.77}),
         {},
         {78.5283333333, 83.23, 88.875, 93.1157087962, -0.7931610943, 0.3496083654, 0.0597559657,
          0.0217564386, 0.0310814702, 0.0765074523, 27}},
        {"two readings (no fence under four)",
         {{45.12, 47.80, 50.33}, {45.20, 47.91, 50.29}},
         {},
         {45.16, 47.855, 50.31, 74.7356103993, -0.6355458529, 1.1002391209, 0.0942503333,
          0.0491545304, 0.0488533456, 0.1138570729, 58}},
        {"equal readings",
         std::vector<Xyz>(3, Xyz{60.0, 62.5, 70.1}),
         {},
         {60.0, 62.5, 70.1, 83.1801587296, 1.7507920693, -2.5003506776, 0, 0, 0, 0, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string problem;
        const auto averaged = color::averageReadings(c.readings, 0.15, 0.1, problem);
        // Fatal, since the lines below dereference the result; a failure here also skips the
        // remaining cases.
        ASSERT_TRUE(averaged) << problem;
        // n counts the readings handed in, including any set aside: 6 in the first case, though
        // only 5 are averaged.
        EXPECT_EQ(averaged->n, static_cast<int>(c.readings.size()));
        EXPECT_EQ(averaged->outliers, c.outliers);
        // Each reading must be accounted for, either used or set aside.
        EXPECT_EQ(averaged->used.size() + averaged->outliers.size(), c.readings.size());
        const Figures& f = c.figures;
        const std::pair<double, double> values[] = {
            {averaged->xyz.X, f.X},   {averaged->xyz.Y, f.Y}, {averaged->xyz.Z, f.Z},
            {averaged->lab.L, f.L},   {averaged->lab.a, f.a}, {averaged->lab.b, f.b},
            {averaged->mcdm, f.mcdm}, {averaged->sL, f.sL},   {averaged->sa, f.sa},
            {averaged->sb, f.sb}};
        for (const auto& [got, expected] : values)
            EXPECT_NEAR(got, expected, 1e-9);
        EXPECT_EQ(averaged->needed, f.needed);
    }
}

TEST(Averaging, FewerThanTwoReadingsAreRefusedAndNoLimitNeedsNothing) {
    std::string problem;
    // One reading has no spread to estimate, as n - 1 would be 0.
    EXPECT_FALSE(color::averageReadings(std::vector<Xyz>{{60, 62, 70}}, 0.15, 0.1, problem));
    EXPECT_NE(problem.find("at least 2 readings"), std::string::npos);
    EXPECT_FALSE(color::averageReadings({}, 0.15, 0.1, problem));
    // A limit of 0 is accepted and the set is still averaged; only the count is withheld. That 0
    // differs from the 1 expected for equal readings.
    const auto unlimited = color::averageReadings(kBase, 0, 0.1, problem);
    ASSERT_TRUE(unlimited);
    EXPECT_EQ(unlimited->needed, 0) << "no dE* pass limit: no count to give";
}

// QUARTILE.INC as a spreadsheet gives it: =QUARTILE.INC({1,2,4,7,11},1) is 2, ...,3) is 7;
// =QUARTILE.INC({1,2,3,4},1) is 1.75, ...,3) is 3.25.
TEST(Averaging, QuartilesInterpolateAsASpreadsheetDoes) {
    // The position is p * (n - 1), counted from 0. For five values 0.25 * 4 = 1 lands on the 2
    // itself; for four, 0.25 * 3 = 0.75 lies between 1 and 2 and gives 1.75. Both lists are in
    // ascending order.
    const std::vector<double> odd = {1, 2, 4, 7, 11}, even = {1, 2, 3, 4};
    EXPECT_DOUBLE_EQ(color::quantileInclusive(odd, 0.25), 2);
    EXPECT_DOUBLE_EQ(color::quantileInclusive(odd, 0.75), 7);
    EXPECT_DOUBLE_EQ(color::quantileInclusive(even, 0.25), 1.75);
    EXPECT_DOUBLE_EQ(color::quantileInclusive(even, 0.75), 3.25);
    // The position is the last index, 3, with no element after it to interpolate towards.
    EXPECT_DOUBLE_EQ(color::quantileInclusive(even, 1.0), 4);
    // With a single value the position is 0 whatever the fraction.
    EXPECT_DOUBLE_EQ(color::quantileInclusive(std::vector<double>{5}, 0.5), 5);
}

}  // namespace
