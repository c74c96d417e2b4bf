// The formulas as one table: how each reads to people, to the report, in the library's file and
// in the settings line, and the words that name none.
#include "color/formula.h"

#include <gtest/gtest.h>

namespace color {
namespace {

FormulaChoice choice(Formula formula) {
    FormulaChoice c;
    c.formula = formula;
    return c;
}

TEST(FormulaTable, EachFormulaReadsTheSameWayBackEverywhere) {
    FormulaChoice de00 = choice(Formula::Ciede2000);
    de00.kL = 2;
    FormulaChoice cmc11 = choice(Formula::Cmc);
    cmc11.l = 1;
    FormulaChoice textiles = choice(Formula::Cie94);
    textiles.cie94 = Cie94Application::Textiles;
    const struct {
        FormulaChoice choice;
        const char* name;
        const char* key;
        const char* factors;
    } cases[] = {
        {choice(Formula::MeterDE), "dE*", "meter", "CIE 1976"},
        {choice(Formula::Cie76), "ΔE*ab", "de76", "CIE 1976 (L*a*b*)"},
        {choice(Formula::Ciede2000), "ΔE00", "de00", "CIEDE2000 kL:kC:kH = 1:1:1"},
        {de00, "ΔE00(2:1:1)", "de00:2:1:1", "CIEDE2000 kL:kC:kH = 2:1:1"},
        {choice(Formula::Cmc), "CMC(2:1)", "cmc:2:1", "CMC l:c = 2:1"},
        {cmc11, "CMC(1:1)", "cmc:1:1", "CMC l:c = 1:1"},
        {choice(Formula::Cie94), "ΔE94", "de94", "CIE94 图文 kL:K1:K2 = 1:0.045:0.015"},
        {textiles, "ΔE94(纺织)", "de94:textiles", "CIE94 纺织 kL:K1:K2 = 2:0.048:0.014"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(formulaName(c.choice), c.name);
        EXPECT_EQ(formulaKey(c.choice), c.key);
        EXPECT_EQ(formulaFactors(c.choice), c.factors);
        EXPECT_EQ(formulaFromKey(c.key), c.choice);
        // The settings line keeps it in its spare values, and nothing else of them.
        CtrlRecord ctrl{};
        ctrl.extra1 = ctrl.extra2 = ctrl.extra3 = ctrl.extra4 = ctrl.extra5 = 7;
        setFormulaChoice(ctrl, c.choice);
        EXPECT_EQ(formulaChoice(ctrl), c.choice);
    }
    // A formula's word alone takes its default factors.
    EXPECT_EQ(formulaFromKey("cmc"), choice(Formula::Cmc));
}

TEST(FormulaTable, WordsThatNameNoFormula) {
    for (const char* key :
         {"", "xyz", "de00:1:1", "de00:1:1:1:1", "cmc:0:1", "cmc:2:100", "cmc:2:x", "de94:2",
          "de94:textiles:textiles", "meter:1", "de76:1", "cmc:", "DE00"}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(formulaFromKey(key).has_value());
    }
}

// Factors the settings line cannot mean (0, 100 and more) read as the formula's defaults.
TEST(FormulaTable, StoredFactorsOutsideTheirRangeReadAsTheDefaults) {
    CtrlRecord ctrl{};
    ctrl.extra1 = 1984;  // CMC
    ctrl.extra2 = 0;
    ctrl.extra3 = 150;
    EXPECT_EQ(formulaChoice(ctrl), choice(Formula::Cmc));
    ctrl.extra1 = 1234;  // no formula's code
    EXPECT_EQ(formulaChoice(ctrl), choice(Formula::MeterDE));
}

TEST(FormulaTable, TheRowOfEveryFormulasDifference) {
    const SampleDifferences d{0.994, 1.075, 1.2149, -0.005};
    EXPECT_EQ(differencesRow(d, " ", Formula::Cmc),
              "ΔE*ab 0.99   ΔE00 1.07   CMC 1.21   ΔE94 -0.01");
    EXPECT_EQ(differencesRow(d, "=", Formula::Ciede2000),
              "ΔE*ab=0.99   ΔE00=1.07   CMC=1.21   ΔE94=-0.01");
    // With the meter's dE* in force its total row shows that difference: ΔE*ab is not shown twice.
    EXPECT_EQ(differencesRow(d, " ", Formula::MeterDE), "ΔE00 1.07   CMC 1.21   ΔE94 -0.01");
}

}  // namespace
}  // namespace color
