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
    }
}

}  // namespace
}  // namespace color
