/*
 * Carries the chosen colour-difference formula between its forms (settings values, display name,
 * report words, library key) and computes differences by it. One table drives the conversions, so
 * its rows decide what is stored, named and parsed; CIE94's application, being no number, is
 * handled beside the table in each of them. A sample's standard is worked back from its stored
 * differences, and both L*a*b* values then go to the chosen formula, except that the meter's own
 * total is taken as stored.
 */
#include "color/formula.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <iterator>
#include <vector>

#include "color/statistics.h"
#include "store/number_text.h"

namespace color {
namespace {

// The formulas, one row each: how the settings line marks the one chosen (its code in the
// first spare value, its factors in the next ones), the library file's word for it, how people
// read it, and its factors with their defaults. CIE94's one setting, its application, is no
// number: it is kept in the fifth spare value and named apart.
struct FormulaRow {
    Formula formula;
    double code;              // 0: the meter's own, the settings line's plain state
    const char* key;          // "de00"
    const char* name;         // "ΔE00"
    const char* factorsText;  // the report's words before the factors
    // The order here is the order of extra2 to extra4 in the settings and of the numbers in names
    // and keys, so reordering a row changes what stored values mean.
    std::array<double FormulaChoice::*, 3> factors;
    int factorCount;
    bool namesDefaults;  // named with its factors even when they are the defaults
};

// The meter's row must stay first, because rowOf falls back to it for a formula it does not find.
constexpr FormulaRow kFormulaRows[] = {
    {Formula::MeterDE, 0, "meter", "dE*", "CIE 1976", {}, 0, false},
    {Formula::Cie76, 1976, "de76", "ΔE*ab", "CIE 1976 (L*a*b*)", {}, 0, false},
    {Formula::Ciede2000,
     2000,
     "de00",
     "ΔE00",
     "CIEDE2000 kL:kC:kH = ",
     {&FormulaChoice::kL, &FormulaChoice::kC, &FormulaChoice::kH},
     3,
     false},
    {Formula::Cmc,
     1984,
     "cmc",
     "CMC",
     "CMC l:c = ",
     {&FormulaChoice::l, &FormulaChoice::c},
     2,
     true},
    {Formula::Cie94, 1994, "de94", "ΔE94", "", {}, 0, false},
};

const FormulaRow& rowOf(Formula formula) {
    for (const FormulaRow& row : kFormulaRows) {
        if (row.formula == formula) return row;
    }
    return kFormulaRows[0];
}

// A stored factor, or the default where none is stored (0, or a value that is no factor).
double factor(double stored, double fallback) {
    // Both bounds are exclusive, and a NaN fails the first comparison, so it too gives the
    // fallback.
    return stored > 0 && stored < 100 ? stored : fallback;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

// The choice's factors "2:1", as its row lists them.
std::string factorsOf(const FormulaChoice& choice, const FormulaRow& row) {
    std::string text;
    for (int i = 0; i < row.factorCount; ++i)
        text += (i > 0 ? ":" : "") + number(choice.*row.factors[static_cast<std::size_t>(i)]);
    return text;
}

// Whether the choice is named with its factors.
bool factorsNamed(const FormulaChoice& choice, const FormulaRow& row) {
    if (row.factorCount == 0) return false;
    if (row.namesDefaults) return true;
    const FormulaChoice defaults;
    for (int i = 0; i < row.factorCount; ++i) {
        // One changed factor is enough to show them all: kL 2 with the other two left at 1 reads
        // "2:1:1".
        const auto factorOf = row.factors[static_cast<std::size_t>(i)];
        if (choice.*factorOf != defaults.*factorOf) return true;
    }
    return false;
}

bool textiles(const FormulaChoice& choice) {
    return choice.formula == Formula::Cie94 && choice.cie94 == Cie94Application::Textiles;
}

}  // namespace

FormulaChoice formulaChoice(const CtrlRecord& ctrl) {
    FormulaChoice choice;
    const double stored[] = {ctrl.extra2, ctrl.extra3, ctrl.extra4};
    for (const FormulaRow& row : kFormulaRows) {
        // The meter's row is skipped because its code 0 means no choice was stored; a code
        // matching no other row also leaves the default choice, the meter's dE*.
        if (row.code == 0 || ctrl.extra1 != row.code) continue;
        choice.formula = row.formula;
        for (int i = 0; i < row.factorCount; ++i) {
            const auto factorOf = row.factors[static_cast<std::size_t>(i)];
            // The fallback is the choice's own initial value, so a stored 0 for CMC's l leaves 2
            // and a stored 1.5 replaces it.
            choice.*factorOf = factor(stored[i], choice.*factorOf);
        }
        if (row.formula == Formula::Cie94 && ctrl.extra5 == 1)
            choice.cie94 = Cie94Application::Textiles;
    }
    return choice;
}

void setFormulaChoice(CtrlRecord& ctrl, const FormulaChoice& choice) {
    const FormulaRow& row = rowOf(choice.formula);
    ctrl.extra1 = row.code;
    double* stored[] = {&ctrl.extra2, &ctrl.extra3, &ctrl.extra4};
    // All three slots are cleared before the row's factors go in. Going from CIEDE2000 to CMC
    // would otherwise leave the old kH in extra4, which CMC with its two factors does not
    // overwrite.
    ctrl.extra2 = ctrl.extra3 = ctrl.extra4 = 0;
    for (int i = 0; i < row.factorCount; ++i)
        *stored[i] = choice.*row.factors[static_cast<std::size_t>(i)];
    ctrl.extra5 = textiles(choice) ? 1 : 0;
}

std::string formulaName(const FormulaChoice& choice) {
    const FormulaRow& row = rowOf(choice.formula);
    // Textiles is asked first because CIE94's row has no factors, so factorsNamed would be false
    // and the name would come out as the graphic-arts one.
    if (textiles(choice)) return std::string(row.name) + "(纺织)";
    if (factorsNamed(choice, row))
        return std::string(row.name) + "(" + factorsOf(choice, row) + ")";
    return row.name;
}

std::string formulaFactors(const FormulaChoice& choice) {
    // CIE94's factors are fixed by its application and not held in the choice, so their words are
    // written out here and must agree with what cie94 computes with.
    if (choice.formula == Formula::Cie94) {
        return textiles(choice) ? "CIE94 纺织 kL:K1:K2 = 2:0.048:0.014"
                                : "CIE94 图文 kL:K1:K2 = 1:0.045:0.015";
    }
    const FormulaRow& row = rowOf(choice.formula);
    return row.factorsText + factorsOf(choice, row);
}

// Default CIEDE2000 gives "de00", with kL 2 it gives "de00:2:1:1", and CMC always carries its
// factors, as "cmc:2:1". formulaFromKey reads each of these back, so the two must change together.
std::string formulaKey(const FormulaChoice& choice) {
    const FormulaRow& row = rowOf(choice.formula);
    if (textiles(choice)) return std::string(row.key) + ":textiles";
    if (factorsNamed(choice, row)) return std::string(row.key) + ":" + factorsOf(choice, row);
    return row.key;
}

std::optional<FormulaChoice> formulaFromKey(std::string_view key) {
    std::vector<std::string_view> parts;
    for (std::size_t at = 0;;) {
        const std::size_t colon = key.find(':', at);
        // After the last colon the length is npos, which takes the rest of the key. There is
        // therefore always at least one part, even for an empty key, and parts[0] below is valid.
        parts.push_back(key.substr(at, colon == std::string_view::npos ? colon : colon - at));
        if (colon == std::string_view::npos) break;
        at = colon + 1;
    }
    for (const FormulaRow& row : kFormulaRows) {
        if (parts[0] != row.key) continue;
        FormulaChoice choice;
        choice.formula = row.formula;
        // For "cmc:2:1" this is 2, matching the row's count; "cmc:2" and "meter:1" are refused
        // because a partial or surplus list names no choice.
        const std::size_t given = parts.size() - 1;
        if (row.formula == Formula::Cie94 && given == 1 && parts[1] == "textiles") {
            choice.cie94 = Cie94Application::Textiles;
            return choice;
        }
        // Without factors, or all of them: each above 0 and below 100.
        if (given != 0 && given != static_cast<std::size_t>(row.factorCount)) return std::nullopt;
        for (std::size_t i = 0; i < given; ++i) {
            const std::optional<double> value = store::wholeNumber(parts[i + 1]);
            if (!value || !(*value > 0) || *value >= 100) return std::nullopt;
            choice.*row.factors[i] = *value;
        }
        return choice;
    }
    return std::nullopt;
}

Lab sampleLab(const store::Sample& s) {
    return {s.Lstar, s.astar, s.bstar};
}

Lab standardLab(const store::Sample& s) {
    // Differences are sample minus standard, so L* 92.50 with dL* -0.60 gives a standard of 93.10.
    return {s.Lstar - s.dLstar, s.astar - s.dastar, s.bstar - s.dbstar};
}

std::string standardText(const Lab& standard) {
    return "L* " + fixedText(standard.L, 2) + "  a* " + fixedText(standard.a, 2) + "  b* " +
           fixedText(standard.b, 2);
}

bool sameStandard(const Lab& one, const Lab& other) {
    // Comparing the texts and not the numbers ties equality to what is shown: 93.104 and 93.096
    // both read 93.10, while 93.104 and 93.106 read differently although they lie closer together.
    return standardText(one) == standardText(other);
}

bool judgedAgainst(const Lab& ofSample, const Lab& standard) {
    // Two values each rounded to 0.005 at most; the margin covers the binary's last bits.
    constexpr double kRounding = 0.01 + 1e-9;
    return std::abs(ofSample.L - standard.L) <= kRounding &&
           std::abs(ofSample.a - standard.a) <= kRounding &&
           std::abs(ofSample.b - standard.b) <= kRounding;
}

// Only the factors are used, not which formula is chosen. A choice read by formulaChoice holds
// stored factors for its own formula alone, so the others are computed with their defaults.
SampleDifferences sampleDifferences(const store::Sample& s, const FormulaChoice& factors) {
    const Lab standard = standardLab(s), sample = sampleLab(s);
    return {cie76(standard, sample).total,
            ciede2000(standard, sample, factors.kL, factors.kC, factors.kH).total,
            cmc(standard, sample, factors.l, factors.c).total,
            cie94(standard, sample, factors.cie94).total};
}

double formulaDifference(const Lab& standard, const Lab& sample, const FormulaChoice& choice) {
    switch (choice.formula) {
        // With L*a*b* alone there is no stored dE* to return, so the meter's choice shares the CIE
        // 1976 result.
        case Formula::MeterDE:
        case Formula::Cie76: return cie76(standard, sample).total;
        case Formula::Ciede2000:
            return ciede2000(standard, sample, choice.kL, choice.kC, choice.kH).total;
        case Formula::Cmc: return cmc(standard, sample, choice.l, choice.c).total;
        case Formula::Cie94: return cie94(standard, sample, choice.cie94).total;
    }
    return cie76(standard, sample).total;
}

double totalDifference(const store::Sample& s, const FormulaChoice& choice) {
    // The stored value must be returned before any computing: one recomputed from rounded L*a*b*
    // could fall on the other side of a limit from the meter's.
    if (choice.formula == Formula::MeterDE) return s.dEstar;
    return formulaDifference(standardLab(s), sampleLab(s), choice);
}

std::string differencesRow(const SampleDifferences& d, const char* between, Formula inForce) {
    const struct {
        const char* name;
        double value;
    } values[] = {{"ΔE*ab", d.de76}, {"ΔE00", d.de00}, {"CMC", d.decmc}, {"ΔE94", d.de94}};
    std::string row;
    // Starting at 1 skips ΔE*ab, which must therefore stay first in the list above.
    for (std::size_t i = inForce == Formula::MeterDE ? 1 : 0; i < std::size(values); ++i) {
        const auto& v = values[i];
        if (!row.empty()) row += "   ";
        row += std::string(v.name) + between;
        store::appendFixed(row, v.value, 2);
    }
    return row;
}

}  // namespace color
