// Two meters' agreement over twelve tiles, against figures computed apart from this code
// (tests/data/agreement_reference.py, whose CIEDE2000 gives Sharma's pairs).
#include "color/agreement.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using color::NamedLab;

const std::vector<NamedLab> kMeterA = {
    {"白", {95.10, -0.60, 2.10}},    {"浅灰", {82.40, -0.30, 0.80}},
    {"中灰", {61.20, 0.10, 0.40}},   {"深灰", {34.80, 0.20, -0.30}},
    {"黑", {8.90, 0.40, -0.60}},     {"深粉", {52.30, 41.20, 2.40}},
    {"红", {40.80, 57.60, 35.10}},   {"橙", {62.70, 37.90, 66.20}},
    {"黄", {80.10, 3.40, 82.30}},    {"绿", {52.40, -42.10, 18.60}},
    {"青", {53.90, -25.20, -27.70}}, {"深蓝", {24.10, 12.80, -42.50}},
};
// Readings pair with kMeterA by name, so the spellings must match. Changing any value here means
// working out the expected arrays, means, maxima and biases below afresh.
const std::vector<NamedLab> kMeterB = {
    {"白", {95.02, -0.55, 2.22}},    {"浅灰", {82.31, -0.28, 0.95}},
    {"中灰", {61.15, 0.16, 0.52}},   {"深灰", {34.71, 0.26, -0.18}},
    {"黑", {8.95, 0.42, -0.49}},     {"深粉", {52.10, 41.55, 2.61}},
    {"红", {40.55, 58.02, 35.44}},   {"橙", {62.51, 38.21, 66.70}},
    {"黄", {79.98, 3.61, 82.95}},    {"绿", {52.31, -41.80, 18.83}},
    {"青", {53.82, -24.98, -27.41}}, {"深蓝", {23.95, 13.06, -42.10}},
};

TEST(MeterAgreement, TwelveTilesAsWorkedApart) {
    // B measured in another order, with a tile A has not; A with one B has not.
    std::vector<NamedLab> a = kMeterA, b = kMeterB;
    // Inserted mid-list so that later tiles sit one place further on in A than in pairs; matching
    // by position would fail.
    a.insert(a.begin() + 3, {"旧砖", {50, 0, 0}});
    std::reverse(b.begin(), b.end());
    b.push_back({"备用", {70, 1, 1}});
    const color::Agreement agreement = color::meterAgreement(a, b);
    // Fatal on a wrong count, because the loop below indexes pairs up to 11.
    ASSERT_EQ(agreement.pairs.size(), 12u);
    // Plain distance in L, a, b. For 白 the differences are -0.08, 0.05 and 0.12, so sqrt(0.0064 +
    // 0.0025 + 0.0144) = 0.15264.
    const double deab[] = {0.1526433752, 0.1760681686, 0.1431782106, 0.1615549442,
                           0.1224744871, 0.4545327271, 0.5953990259, 0.6182232606,
                           0.6935416354, 0.3885871846, 0.3726929031, 0.5000999900};
    const double de00[] = {0.1422996833, 0.1600978342, 0.1530971976, 0.1661913040,
                           0.1163639701, 0.2568424073, 0.2614752153, 0.2089018676,
                           0.1928799374, 0.2040476035, 0.1565570592, 0.3910683679};
    for (std::size_t i = 0; i < 12; ++i) {
        SCOPED_TRACE(kMeterA[i].name);
        EXPECT_EQ(agreement.pairs[i].name, kMeterA[i].name) << "in A's order";
        EXPECT_NEAR(agreement.pairs[i].deab, deab[i], 1e-9);
        EXPECT_NEAR(agreement.pairs[i].de00, de00[i], 1e-9);
    }
    EXPECT_NEAR(agreement.meanDeab, 0.3649163260, 1e-9);
    // The two maxima fall on different tiles, 黄 here and 深蓝 for de00, so each has to be sought
    // separately.
    EXPECT_NEAR(agreement.maxDeab, 0.6935416354, 1e-9);
    EXPECT_NEAR(agreement.meanDe00, 0.2008185373, 1e-9);
    EXPECT_NEAR(agreement.maxDe00, 0.3910683679, 1e-9);
    // Bias is the signed mean of B minus A over the pairs: the L differences sum to -1.34, and
    // -1.34 / 12 = -0.11167. Swapping the arguments would flip the sign.
    EXPECT_NEAR(agreement.biasL, -0.1116666667, 1e-9);
    EXPECT_NEAR(agreement.biasA, 0.19, 1e-9);
    EXPECT_NEAR(agreement.biasB, 0.27, 1e-9);
    // A's leftovers come first, then B's.
    EXPECT_EQ(agreement.unpaired, (std::vector<std::string>{"旧砖", "备用"}));
}

TEST(MeterAgreement, NoPairNoFiguresAndATileTwiceIsUnpairedOnce) {
    const std::vector<NamedLab> a = {{"白", {95, 0, 2}}, {"白", {95.1, 0, 2}}};
    const std::vector<NamedLab> b = {{"灰", {60, 0, 0}}};
    const color::Agreement none = color::meterAgreement(a, b);
    EXPECT_TRUE(none.pairs.empty());
    // With no pairs the mean is a plain 0, not the NaN that 0 / 0 would give.
    EXPECT_EQ(none.meanDe00, 0);
    // Each unmatched reading is listed, so a name that occurs twice in A appears twice.
    EXPECT_EQ(none.unpaired, (std::vector<std::string>{"白", "白", "灰"}));
    const color::Agreement twice =
        color::meterAgreement(a, std::vector<NamedLab>{{"白", {95, 0, 2}}});
    ASSERT_EQ(twice.pairs.size(), 1u);
    // B's reading equals A's first 白 exactly; pairing with the second would give 0.1.
    EXPECT_EQ(twice.pairs[0].deab, 0) << "the first of a name pairs";
    EXPECT_EQ(twice.unpaired, (std::vector<std::string>{"白"}));
}

}  // namespace
