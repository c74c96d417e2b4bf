/*
 * Checks how a meter record's derived fields follow from its measured values and a standard,
 * starting from the same meterSample() in each test. deriveAgainstOwnStandard takes both standards
 * from the record, while recalculate is given the CIE one and keeps the record's Hunter one. The
 * older functions work through the shared Ctrl, stdRec and LAB, so the order of calls matters
 * there.
 */
#include "color/standard.h"

#include <gtest/gtest.h>

#include <cstring>

#include "color/calculation.h"
#include "color/settings_record.h"
#include "tests/support/meter_sample.h"

namespace color {
namespace {

using testsupport::meterSample;

TEST(Standard, MeterRecordIsDerivedAgainstItsOwnStandard) {
    store::Sample s = meterSample();
    deriveAgainstOwnStandard(s);
    const DerivedValues want =
        calculate(78.50, 83.20, 88.90, makeStandard(93.00, -0.50, 2.00, 91.00, -1.00, 1.50));
    EXPECT_EQ(s.dEstar, want.LAB.dEstar);
    // Comparing with calculate alone would miss an error inside it, since both sides would move
    // together; the literal pins the result.
    EXPECT_NEAR(s.dEstar, 1.7189, 0.00005);
    EXPECT_EQ(s.dl, want.labh.dl);
    EXPECT_EQ(s.wb, want.GW.wb);
    EXPECT_EQ(s.de, 0.0) << "the meter's totals are the parser's to set";
    // The meter's own total stays, beside the computed dEstar of 1.7189.
    EXPECT_EQ(s.dE, 1.72);
}

TEST(Standard, RecalculationUsesTheOperatorsCieStandardAndTheRecordsHunterStandard) {
    store::Sample s = meterSample();
    recalculate(s, {93.00, -0.50, 2.00});
    EXPECT_NEAR(s.dLstar, 0.1026, 0.00005);
    EXPECT_NEAR(s.dEstar, 1.7189, 0.00005) << "dE* is the computed one after recalculation";
    EXPECT_NEAR(s.dl, 0.2140, 0.00005);
    EXPECT_EQ(s.de, 1.26) << "de is always the meter's dEh";
    EXPECT_NEAR(s.wb, 83.3410, 0.00005);
    EXPECT_EQ(s.wy, 0.0);
    EXPECT_EQ(s.X, 78.50);
    EXPECT_EQ(s.dE, 1.72);
    EXPECT_STREQ(s.name, "0007");
}

TEST(Standard, RecalculatingAgainstTheSamplesOwnValuesGivesNoDifference) {
    store::Sample s = meterSample();
    // The first call fills L*, a* and b*, which the second then uses as its standard; the
    // differences are exactly 0, not merely small.
    recalculate(s, {0, 0, 0});
    recalculate(s, {s.Lstar, s.astar, s.bstar});
    EXPECT_EQ(s.dLstar, 0.0);
    EXPECT_EQ(s.dastar, 0.0);
    EXPECT_EQ(s.dbstar, 0.0);
    EXPECT_EQ(s.dEstar, 0.0);
    EXPECT_EQ(s.dC, 0.0);
    EXPECT_EQ(s.dH, 0.0);
}

// The older entry points give the pure function's values to the last bit and leave them, with
// the standard, in the module's blocks.
TEST(Standard, LegacyEntryPointsAgreeWithThePureFunction) {
    store::Sample pure = meterSample();
    recalculate(pure, {92.5, -0.25, 1.75});
    store::Sample legacy = meterSample();
    Ctrl.standardL = 92.5;
    Ctrl.standardA = -0.25;
    Ctrl.standardB = 1.75;
    cacleSTD(legacy);
    // Ctrl is shared by the whole program, so it is reset before other tests can see this
    // standard.
    Ctrl = {};
    EXPECT_EQ(std::memcmp(&pure, &legacy, sizeof pure), 0);
    EXPECT_EQ(stdRec.Lstar, 92.5);
    EXPECT_EQ(stdRec.l, 91.00) << "the Hunter standard stays the record's";
    EXPECT_EQ(LAB.dEstar, pure.dEstar);

    const store::Sample s = meterSample();
    store::Sample copy = s;
    caclesample(copy);
    EXPECT_EQ(std::memcmp(&copy, &s, sizeof s), 0) << "the record is not written";
    EXPECT_EQ(stdRec.Lstar, 93.00);
    EXPECT_EQ(stdRec.b, 1.50);
    store::Sample derived = s;
    deriveAgainstOwnStandard(derived);
    EXPECT_EQ(LAB.dEstar, derived.dEstar);
    // caclesample filled only the shared blocks; copyResults brings them into the record. The next
    // line sets de by hand, so the comparison covers everything but de.
    copyResults(copy);
    copy.de = derived.de;
    EXPECT_EQ(std::memcmp(&copy, &derived, sizeof s), 0);
}

TEST(Standard, ClearDerivedFieldsZeroesXToWyOnly) {
    store::Sample s = meterSample();
    // Against a zero standard the differences equal the sample's own values, so there is something
    // to clear.
    recalculate(s, {0, 0, 0});
    clearDerivedFields(s);
    for (double v : {s.x,      s.y,  s.Lstar, s.astar, s.bstar, s.dLstar, s.dastar, s.dbstar,
                     s.dEstar, s.l,  s.a,     s.b,     s.dl,    s.da,     s.db,     s.de,
                     s.C,      s.dC, s.H,     s.dH,    s.degs,  s.ssr,    s.def,    s.gs,
                     s.r457,   s.wg, s.tw,    s.wh,    s.gw,    s.ws,     s.wb,     s.wy}) {
        EXPECT_EQ(v, 0.0);
    }
    EXPECT_EQ(s.X, 78.50);
    EXPECT_EQ(s.dEh, 1.26);
}

}  // namespace
}  // namespace color
