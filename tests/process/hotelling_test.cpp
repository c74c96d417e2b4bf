// Hotelling's T² and its limit: the beta quantile against a numerical integration of the beta
// density (worked outside the program), T² against a case worked by hand and the identity every
// series keeps, Σ T² = (n − 1) p.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "process/hotelling.h"

namespace {

TEST(Hotelling, TheLimitForIndividualsMatchesAnIndependentQuantile) {
    // ((n−1)²/n) · B₀.₉₉₇₃(1.5, (n−4)/2), the quantile found by bisection on a Simpson integral
    // of the density (t = u² taking the a = 1.5 end smooth).
    struct Case {
        std::size_t n;
        double limit;
    };
    for (const Case& c : {Case{10, 7.218691586030196}, Case{30, 11.611862314780252},
                          Case{100, 13.37397320241167}}) {
        SCOPED_TRACE(c.n);
        const auto limit = process::hotellingLimit(c.n, 3);
        ASSERT_TRUE(limit);
        EXPECT_NEAR(*limit, c.limit, 1e-8);
    }
    // Towards the χ²(3) quantile, 14.1563, as n grows.
    const auto large = process::hotellingLimit(1000000, 3);
    ASSERT_TRUE(large);
    EXPECT_NEAR(*large, 14.1563, 1e-3);
    // Not defined below p + 2 points, nor for an α that is no chance.
    EXPECT_FALSE(process::hotellingLimit(4, 3));
    EXPECT_TRUE(process::hotellingLimit(5, 3));
    EXPECT_FALSE(process::hotellingLimit(10, 3, 0));
    EXPECT_FALSE(process::hotellingLimit(10, 3, 1.5));
    EXPECT_FALSE(process::betaQuantile(-1, 2, 0.5));
    EXPECT_FALSE(process::betaQuantile(1, 2, std::nan("")));
}

TEST(Hotelling, TSquaredOfAWorkedSeries) {
    // Seven points, each off the origin on one axis at most: on every axis two values of ±0.1
    // and five of 0, so mean 0, variance 0.02 / 6, and no covariance. A point at 0.1 on one
    // axis has T² = 0.01 / (0.02 / 6) = 3; the origin has 0.
    const std::vector<process::Triple> points = {
        {0.1, 0, 0}, {-0.1, 0, 0}, {0, 0.1, 0}, {0, -0.1, 0}, {0, 0, 0.1}, {0, 0, -0.1}, {0, 0, 0}};
    const process::HotellingSeries series = process::hotellingT2(points);
    ASSERT_EQ(series.t2.size(), points.size());
    for (std::size_t i = 0; i < 6; ++i)
        EXPECT_NEAR(series.t2[i], 0.01 / (0.02 / 6), 1e-12);
    EXPECT_NEAR(series.t2[6], 0, 1e-12);
    EXPECT_NEAR(series.covariance[0][0], 0.02 / 6, 1e-15);
    EXPECT_NEAR(series.covariance[0][1], 0, 1e-15);
}

TEST(Hotelling, EverySeriesSumsToNMinusOneTimesP) {
    // A correlated drift: the sum of T² over the points is (n − 1) · 3 whatever the spread.
    std::vector<process::Triple> points;
    for (int i = 0; i < 50; ++i) {
        const double t = i * 0.37;
        points.push_back({0.2 * std::sin(t) + 0.004 * i,
                          0.1 * std::cos(1.3 * t) + 0.5 * std::sin(t),
                          0.05 * std::sin(2.1 * t) - 0.002 * i});
    }
    const process::HotellingSeries series = process::hotellingT2(points);
    ASSERT_EQ(series.t2.size(), points.size());
    double sum = 0;
    for (double t2 : series.t2)
        sum += t2;
    EXPECT_NEAR(sum, 49.0 * 3, 1e-9);
    ASSERT_TRUE(series.upper);
}

TEST(Hotelling, PointsThatDoNotSpreadInEveryDirectionHaveNoTSquared) {
    // db* always 0: the covariance cannot be inverted; the limit still stands.
    std::vector<process::Triple> flat;
    for (int i = 0; i < 10; ++i)
        flat.push_back({0.01 * i, 0.02 * (i % 3), 0});
    const process::HotellingSeries series = process::hotellingT2(flat);
    EXPECT_TRUE(series.t2.empty());
    EXPECT_TRUE(series.upper);
    // Four points: neither.
    const process::HotellingSeries few = process::hotellingT2(std::span(flat).first(4));
    EXPECT_TRUE(few.t2.empty());
    EXPECT_FALSE(few.upper);
}

TEST(Hotelling, ThePairEllipseHoldsItsLimitAroundTheMean) {
    // a* and b* independent with variances 0.005 and 0.02 about (0.1, −0.2): every outline point
    // lies at the limit's Mahalanobis distance.
    std::vector<process::Pair> points;
    for (int i = 0; i < 40; ++i)
        points.push_back({0.1 + (i % 2 ? 0.07 : -0.07), -0.2 + (i % 4 < 2 ? 0.14 : -0.14)});
    const auto outline = process::pairEllipse(points);
    ASSERT_EQ(outline.size(), 120u);
    const auto limit = process::hotellingLimit(points.size(), 2);
    ASSERT_TRUE(limit);
    const double va = 0.07 * 0.07 * 40 / 39, vb = 0.14 * 0.14 * 40 / 39;
    for (const process::Pair& p : outline) {
        const double da = p[0] - 0.1, db = p[1] + 0.2;
        EXPECT_NEAR(da * da / va + db * db / vb, *limit, 1e-9);
    }
    EXPECT_TRUE(process::pairEllipse(std::span(points).first(3)).empty());
}

}  // namespace
