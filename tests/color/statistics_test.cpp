#include "color/statistics.h"

#include <gtest/gtest.h>

#include <vector>

namespace color {
namespace {

TEST(Statistics, TableOfCases) {
    const struct {
        const char* what;
        std::vector<double> values;
        Statistics want;
    } cases[] = {
        {"none", {}, {0, 0, 0, 0, 0}},
        {"one", {93.1}, {1, 93.1, 0, 93.1, 93.1}},
        {"two", {1, 3}, {2, 2, 1.4142135623730951, 1, 3}},
        {"signs", {-0.5, 0.25, 0.0, -0.25, 0.5}, {5, 0, 0.3952847075210474, -0.5, 0.5}},
        // Near-equal large values: a one-pass sum of squares would cancel to nonsense.
        {"a batch near 93", {93.0001, 93.0002, 93.0003}, {3, 93.0002, 0.0001, 93.0001, 93.0003}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Statistics got = statistics(c.values);
        EXPECT_EQ(got.count, c.want.count);
        EXPECT_NEAR(got.mean, c.want.mean, 1e-12);
        EXPECT_NEAR(got.standardDeviation, c.want.standardDeviation, 1e-9);
        EXPECT_EQ(got.minimum, c.want.minimum);
        EXPECT_EQ(got.maximum, c.want.maximum);
        EXPECT_NEAR(got.range(), c.want.maximum - c.want.minimum, 1e-12);
        // Given one at a time (a project read a piece at a time): the same figures, the mean
        // to the bit (the same sum in the same order).
        StatisticsAccumulator accumulated;
        for (const double v : c.values)
            accumulated.add(v);
        const Statistics streamed = accumulated.result();
        EXPECT_EQ(streamed.count, got.count);
        EXPECT_EQ(streamed.mean, got.mean);
        EXPECT_NEAR(streamed.standardDeviation, got.standardDeviation, 1e-12);
        EXPECT_EQ(streamed.minimum, got.minimum);
        EXPECT_EQ(streamed.maximum, got.maximum);
    }
}

// A statistic on a half at the decimals shown reads as arithmetic rounds it (away from zero),
// whatever the last bits of its sum (below the twelfth digit): eight values of two decimals
// have means that end in 5 one digit after four, and summed in another order they read alike.
TEST(Statistics, AHalfIsRoundedAwayFromZeroWhateverTheSumsLastBits) {
    const StatisticRow& mean = kStatisticRows[0];
    const struct {
        double value;
        int decimals;
        const char* shown;
    } cases[] = {
        {89.97375, 4, "89.9738"},
        {0.57375, 4, "0.5738"},
        {-0.57375, 4, "-0.5738"},
        {0.00125, 4, "0.0013"},
        {2.5, 0, "3"},
        {0.1 + 0.2, 4, "0.3000"},
        {-0.00004, 4, "0.0000"},
        {93.10499999, 2, "93.10"},
        {99.995, 2, "100.00"},
        {0.57374999, 4, "0.5737"},
    };
    for (const auto& c : cases) {
        Statistics s;
        s.count = 1;
        s.mean = c.value;
        EXPECT_EQ(statisticText(mean, s, c.decimals), c.shown) << c.value;
    }
    // Summed in two orders, the same mean in the last bits or not: the same text.
    const std::vector<double> values = {94.99, 94.78, 94.91, 94.40, 95.16, 94.65, 92.58, 94.95};
    std::vector<double> reversed(values.rbegin(), values.rend());
    EXPECT_EQ(statisticText(mean, statistics(values), 4),
              statisticText(mean, statistics(reversed), 4));
}

// What a person is shown: "-" where a statistic is not defined, never "-0.00".
TEST(Statistics, ShownTextOfEveryRow) {
    const auto shown = [](const std::vector<double>& values, int decimals) {
        std::vector<std::string> texts;
        for (const StatisticRow& row : kStatisticRows)
            texts.push_back(statisticText(row, statistics(values), decimals));
        return texts;
    };
    using Texts = std::vector<std::string>;
    EXPECT_EQ(shown({}, 2), (Texts{"-", "-", "-", "-", "-"})) << "no values";
    EXPECT_EQ(shown({93.1}, 2), (Texts{"93.10", "-", "93.10", "93.10", "0.00"}))
        << "one value has no deviation";
    // Both extremes show as 0.00, yet the range is 0.002 + 0.004 = 0.006, shown as 0.01.
    EXPECT_EQ(shown({-0.004, 0.002}, 2), (Texts{"0.00", "0.00", "0.00", "0.00", "0.01"}))
        << "a negative mean that rounds to zero is zero";
    // The mean −0.006 rounds to −0.01 and keeps its sign; only a rounded zero loses it.
    EXPECT_EQ(shown({-0.004, -0.008}, 2), (Texts{"-0.01", "0.00", "-0.01", "0.00", "0.00"}));
    EXPECT_EQ(shown({-0.00004, -0.00001}, 4),
              (Texts{"0.0000", "0.0000", "0.0000", "0.0000", "0.0000"}));
}

}  // namespace
}  // namespace color
