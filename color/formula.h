// Which colour difference judges a sample's total verdict (合格 / 偏色 / 超差), and the
// differences of a sample from the standard its own dL*, da*, db* refer to.
// The choice lives in the settings record's extra values, which the settings file reads and
// writes but nothing else assigns: extra1 names the formula by a code no leftover value is
// likely to hold (1976, 2000, 1984 for CMC, 1994), extra2 to extra4 its factors (0: the formula's
// defaults), extra5 1 for CIE94's textile factors. Any other extra1 means the meter's dE*, so an
// older file judges exactly as before.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "color/differences.h"
#include "color/settings_record.h"
#include "store/sample.h"

namespace color {

// MeterDE: the dE* the meter stored; Cie76: ΔE*ab computed from L*a*b* (the same formula at
// full precision).
enum class Formula { MeterDE, Cie76, Ciede2000, Cmc, Cie94 };

struct FormulaChoice {
    Formula formula = Formula::MeterDE;
    double kL = 1, kC = 1, kH = 1;  // CIEDE2000
    double l = 2, c = 1;            // CMC(l:c)
    Cie94Application cie94 = Cie94Application::GraphicArts;
    bool operator==(const FormulaChoice&) const = default;
};

FormulaChoice formulaChoice(const CtrlRecord& ctrl);
void setFormulaChoice(CtrlRecord& ctrl, const FormulaChoice& choice);

// How people read the formula: "dE*", "ΔE00", "CMC(2:1)", "ΔE94" (UTF-8); with factors where
// they are not the defaults ("ΔE00(2:1:1)", "ΔE94(纺织)").
std::string formulaName(const FormulaChoice& choice);
// The factors in words, for the report's conditions ("kL:kC:kH = 1:1:1").
std::string formulaFactors(const FormulaChoice& choice);
// The formula as the library's CSV cell and vexa-cli name it: meter, de76, de00[:kL:kC:kH],
// cmc[:l:c], de94[:textiles]; and read back (nothing for a word that names none, or bad factors).
std::string formulaKey(const FormulaChoice& formula);
std::optional<FormulaChoice> formulaFromKey(std::string_view key);

// The sample's L*, a*, b*, and its standard's: the sample's values minus its differences, so
// this holds for every project file whatever standard the meter measured against.
Lab sampleLab(const store::Sample& sample);
Lab standardLab(const store::Sample& sample);

// A standard's values as every text names them: "L* 93.10  a* -0.79  b* 1.27" (two decimals,
// as the standard box shows them).
std::string standardText(const Lab& standard);
// Whether two standards read the same to those two decimals.
bool sameStandard(const Lab& one, const Lab& other);
// Whether the standard a sample was judged against (standardLab: its L*, a*, b* less its
// differences, each kept to two decimals in the project file) is `standard`: each part within
// the two roundings (0.01), so a standard of more decimals (made from X, Y, Z) is still known.
bool judgedAgainst(const Lab& ofSample, const Lab& standard);

// Every formula's difference of one sample from its standard.
struct SampleDifferences {
    double de76, de00, decmc, de94;
};
SampleDifferences sampleDifferences(const store::Sample& sample, const FormulaChoice& factors);
// Every formula's difference in one row, each value after its name and `between` (" " on the
// screen, "=" on paper): "ΔE*ab 0.42   ΔE00 0.31   CMC 0.38   ΔE94 0.29". With the meter's dE*
// in force ΔE*ab is left out: its total row shows that difference as the meter gave it, and a
// second value worked from the rounded L*a*b* (0.50 beside 0.51) would read as another.
std::string differencesRow(const SampleDifferences& d, const char* between, Formula inForce);

// The difference of `sample` from `standard` by the chosen formula, from L*a*b* alone (the
// meter's dE* is taken as ΔE*ab of the same values).
double formulaDifference(const Lab& standard, const Lab& sample, const FormulaChoice& choice);

// The difference the total verdict uses: the stored dE* for the meter's, or the chosen formula's.
double totalDifference(const store::Sample& sample, const FormulaChoice& choice);

}  // namespace color
