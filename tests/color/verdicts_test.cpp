/*
 * Checks how colour differences become verdicts, and verdicts become words and counts. The total
 * difference picks pass, cast or out of tolerance; the signed L*, a* and b* differences name
 * directions, each against its own tolerance. These are separate judgements, so a sample can be a
 * cast with no component outside its limit. The words are read back from UTF-8 into verdicts,
 * which is also how the counts are fed.
 */
#include "color/verdicts.h"

#include <gtest/gtest.h>

#include "tests/support/gbk.h"

namespace color {
namespace {

CtrlRecord defaults() {
    CtrlRecord c{};
    c.dEPass = 0.15;
    c.dECast = 0.3;
    c.dLTol = 0.1;
    c.daTol = 0.1;
    c.dbTol = 0.1;
    return c;
}

// The total is set by hand and not computed from the components, so a test can pair values that do
// not belong together.
store::Sample differences(double dL, double da, double db, double dE) {
    store::Sample s{};
    s.dLstar = dL;
    s.dastar = da;
    s.dbstar = db;
    s.dEstar = dE;
    return s;
}

using V = Verdict;

// Both limits are inclusive: 0.15 still passes and 0.3 is still a cast, while the next step above
// either falls into the worse class.
TEST(Verdicts, ColourDifferenceLimitsFallIntoTheBetterClass) {
    const CtrlRecord c = defaults();
    const struct {
        double dE;
        Verdict want;
    } cases[] = {{0.0, V::Pass},
                 {0.15, V::Pass},
                 {0.1500001, V::Cast},
                 {0.3, V::Cast},
                 {0.3000001, V::OutOfTolerance},
                 {5.0, V::OutOfTolerance}};
    for (const auto& t : cases) {
        SCOPED_TRACE(t.dE);
        EXPECT_EQ(colourDifferenceVerdict(t.dE, c), t.want);
    }
}

// The tolerance is inclusive on both sides, and beyond it the sign picks the word: negative is
// dark, green or blue, positive is light, red or yellow.
TEST(Verdicts, ComponentsAgainstTheirTolerances) {
    CtrlRecord c = defaults();
    const struct {
        double d;
        Verdict lightness, redGreen, yellowBlue;
    } cases[] = {
        {0.1, V::Pass, V::Pass, V::Pass},         {-0.1, V::Pass, V::Pass, V::Pass},
        {-0.1000001, V::Dark, V::Green, V::Blue}, {0.1000001, V::Light, V::Red, V::Yellow},
        {0.0, V::Pass, V::Pass, V::Pass},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.d);
        EXPECT_EQ(lightnessVerdict(t.d, c), t.lightness);
        EXPECT_EQ(redGreenVerdict(t.d, c), t.redGreen);
        EXPECT_EQ(yellowBlueVerdict(t.d, c), t.yellowBlue);
    }
    // A tolerance of 0 passes only an exact 0.
    c.dLTol = 0.0;
    EXPECT_EQ(lightnessVerdict(0.0, c), V::Pass);
    // The comparison has no rounding margin, so even a difference of 1e-12 gets a direction when
    // the tolerance is 0.
    EXPECT_EQ(lightnessVerdict(-1e-12, c), V::Dark);
    EXPECT_EQ(lightnessVerdict(1e-12, c), V::Light);
}

TEST(Verdicts, CastSampleWithTheDefaultTolerances) {
    const CtrlRecord c = defaults();
    // The total fits the components: √(0.0144 + 0.0025 + 0.04) = 0.239. That lies between 0.15 and
    // 0.3, so it is a cast, and only da* at 0.05 is within its tolerance of 0.1.
    const store::Sample s = differences(-0.12, 0.05, 0.20, 0.24);
    EXPECT_EQ(colourDifferenceVerdict(s.dEstar, c), V::Cast);
    EXPECT_EQ(lightnessVerdict(s.dLstar, c), V::Dark);
    EXPECT_EQ(redGreenVerdict(s.dastar, c), V::Pass);
    EXPECT_EQ(yellowBlueVerdict(s.dbstar, c), V::Yellow);
    // Directions come in the fixed order of lightness, red-green and yellow-blue, not by size:
    // yellow is the larger here but stands second.
    EXPECT_EQ(castDirections(s, c), (std::vector<Verdict>{V::Dark, V::Yellow}));
}

TEST(Verdicts, CastWithEveryComponentWithinToleranceHasNoDirections) {
    const CtrlRecord c = defaults();
    // Three components exactly at their limit still add up to √0.03 = 0.1732, above the pass limit
    // of 0.15.
    const store::Sample s = differences(0.1, 0.1, 0.1, 0.1732);
    EXPECT_EQ(colourDifferenceVerdict(s.dEstar, c), V::Cast);
    // Callers must expect an empty list for a cast; failedDirections is the one that still names a
    // component in such a case.
    EXPECT_TRUE(castDirections(s, c).empty());
}

// A sample that did not pass is described by the components outside their tolerance, as the
// detail view shows them; with every component within, by the largest one alone, said to be so.
TEST(Verdicts, FailedDirectionsAreTheComponentsOutsideTheirTolerance) {
    const CtrlRecord c = defaults();  // every component's tolerance 0.1
    const struct {
        double dL, da, db;
        std::vector<Verdict> words;
        // Tells a direction that broke its tolerance from one named only because it is the
        // largest.
        bool largestOnly;
    } cases[] = {
        {0.25, 0.03, 0.0, {V::Light}, false},  // db* 0.00 is no 偏黄
        {-0.2, -0.5, 0.4, {V::Dark, V::Green, V::Yellow}, false},
        {0.0, 0.05, -0.11, {V::Blue}, false},
        {0.05, -0.08, 0.06, {V::Green}, true},  // all within: the largest, da*
        {0.0, 0.0, 0.0, {V::Light}, true},      // 0 counts as positive
        {0.07, -0.07, 0.02, {V::Light}, true},  // a tie: the first
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(testing::Message() << t.dL << " " << t.da << " " << t.db);
        // The total of 9.0 is the same in each row, so the words here depend on the components
        // alone. Size is compared without sign: among 0.05, −0.08 and 0.06 it is da* that is
        // named, as green.
        const Directions d = failedDirections(differences(t.dL, t.da, t.db, 9.0), c);
        EXPECT_EQ(d.words, t.words);
        EXPECT_EQ(d.largestOnly, t.largestOnly);
    }
}

TEST(Verdicts, WordsInGbkAndUtf8) {
    const struct {
        Verdict verdict;
        const char* utf8;
    } cases[] = {
        {V::Pass, "合格"}, {V::Cast, "偏色"},  {V::OutOfTolerance, "超差"},
        {V::Dark, "偏暗"}, {V::Light, "偏亮"}, {V::Green, "偏绿"},
        {V::Red, "偏红"},  {V::Blue, "偏蓝"},  {V::Yellow, "偏黄"},
    };
    for (const auto& t : cases) {
        SCOPED_TRACE(t.utf8);
        EXPECT_EQ(verdictUtf8(t.verdict), t.utf8);
        EXPECT_EQ(verdictGbk(t.verdict), testsupport::toGbk(t.utf8));
        EXPECT_EQ(verdictFromText(t.utf8), t.verdict) << "a stored word reads back";
    }
    // Only the exact word is a verdict; a lone first character or a trailing space makes it none.
    for (const char* notAVerdict : {"", "合", "合格 ", "OK", "\xBA\xCF\xB8\xF1"})
        EXPECT_EQ(verdictFromText(notAVerdict), std::nullopt) << notAVerdict;
    // The second separator stands before the last word only, which lets a sentence end in "or".
    EXPECT_EQ(totalVerdictWords("|", "|"), "合格|偏色|超差");
    EXPECT_EQ(totalVerdictWords(", ", " or "), "合格, 偏色 or 超差");
}

TEST(VerdictCounts, CountsTheTotalVerdictsAndRatesPassedOfAll) {
    VerdictCounts counts;
    // With nothing counted the rate is 0.0 and not 0 / 0; the text shows "-" so that it is not
    // read as a batch in which nothing passed.
    EXPECT_EQ(counts.passRate(), 0.0) << "none counted";
    EXPECT_EQ(passRateText(counts), "-") << "no rate of nothing";
    EXPECT_EQ(verdictCountsLine(counts), "合格 0   偏色 0   超差 0   合格率 -");
    for (const char* word : {"合格", "合格", "偏色", "超差", "合格", "？", "合格", "合格"})
        counts.add(verdictFromText(word));
    // The unknown word is one of the eight, so 5 of 8 passed.
    EXPECT_EQ(counts.total, 8u);
    // The three classes add up to 7 of the 8 counted, because an unknown word raises the total and
    // no class. The rate is therefore 5 / 8 = 62.5% and not 5 / 7.
    EXPECT_EQ(counts.of(V::Pass), 5u);
    EXPECT_EQ(counts.of(V::Cast), 1u);
    EXPECT_EQ(counts.of(V::OutOfTolerance), 1u);
    EXPECT_EQ(counts.of(V::Dark), 0u);
    EXPECT_EQ(passRateText(counts), "62.5%");
    EXPECT_EQ(verdictCountsLine(counts), "合格 5   偏色 1   超差 1   合格率 62.5%");
}

}  // namespace
}  // namespace color
