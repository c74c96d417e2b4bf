#include "color/formula.h"

#include <cstdio>

#include "color/statistics.h"

namespace color {
namespace {

constexpr double kCie76Code = 1976;
constexpr double kCiede2000Code = 2000;
constexpr double kCmcCode = 1984;
constexpr double kCie94Code = 1994;

// A stored factor, or the default where none is stored (0, or a value that is no factor).
double factor(double stored, double fallback) {
    return stored > 0 && stored < 100 ? stored : fallback;
}

std::string number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value);
    return text;
}

}  // namespace

FormulaChoice formulaChoice(const CtrlRecord& ctrl) {
    FormulaChoice choice;
    if (ctrl.extra1 == kCie76Code) {
        choice.formula = Formula::Cie76;
    } else if (ctrl.extra1 == kCiede2000Code) {
        choice.formula = Formula::Ciede2000;
        choice.kL = factor(ctrl.extra2, 1);
        choice.kC = factor(ctrl.extra3, 1);
        choice.kH = factor(ctrl.extra4, 1);
    } else if (ctrl.extra1 == kCmcCode) {
        choice.formula = Formula::Cmc;
        choice.l = factor(ctrl.extra2, 2);
        choice.c = factor(ctrl.extra3, 1);
    } else if (ctrl.extra1 == kCie94Code) {
        choice.formula = Formula::Cie94;
        choice.cie94 =
            ctrl.extra5 == 1 ? Cie94Application::Textiles : Cie94Application::GraphicArts;
    }
    return choice;
}

void setFormulaChoice(CtrlRecord& ctrl, const FormulaChoice& choice) {
    ctrl.extra1 = ctrl.extra2 = ctrl.extra3 = ctrl.extra4 = ctrl.extra5 = 0;
    switch (choice.formula) {
        case Formula::MeterDE: break;
        case Formula::Cie76: ctrl.extra1 = kCie76Code; break;
        case Formula::Ciede2000:
            ctrl.extra1 = kCiede2000Code;
            ctrl.extra2 = choice.kL;
            ctrl.extra3 = choice.kC;
            ctrl.extra4 = choice.kH;
            break;
        case Formula::Cmc:
            ctrl.extra1 = kCmcCode;
            ctrl.extra2 = choice.l;
            ctrl.extra3 = choice.c;
            break;
        case Formula::Cie94:
            ctrl.extra1 = kCie94Code;
            ctrl.extra5 = choice.cie94 == Cie94Application::Textiles ? 1 : 0;
            break;
    }
}

std::string formulaName(const FormulaChoice& choice) {
    switch (choice.formula) {
        case Formula::MeterDE: return "dE*";
        case Formula::Cie76: return "ΔE*ab";
        case Formula::Ciede2000:
            if (choice.kL == 1 && choice.kC == 1 && choice.kH == 1) return "ΔE00";
            return "ΔE00(" + number(choice.kL) + ":" + number(choice.kC) + ":" + number(choice.kH) +
                   ")";
        case Formula::Cmc: return "CMC(" + number(choice.l) + ":" + number(choice.c) + ")";
        case Formula::Cie94:
            return choice.cie94 == Cie94Application::Textiles ? "ΔE94(纺织)" : "ΔE94";
    }
    return "dE*";
}

std::string formulaFactors(const FormulaChoice& choice) {
    switch (choice.formula) {
        case Formula::MeterDE: return "CIE 1976";
        case Formula::Cie76: return "CIE 1976 (L*a*b*)";
        case Formula::Ciede2000:
            return "CIEDE2000 kL:kC:kH = " + number(choice.kL) + ":" + number(choice.kC) + ":" +
                   number(choice.kH);
        case Formula::Cmc: return "CMC l:c = " + number(choice.l) + ":" + number(choice.c);
        case Formula::Cie94:
            return choice.cie94 == Cie94Application::Textiles
                       ? "CIE94 纺织 kL:K1:K2 = 2:0.048:0.014"
                       : "CIE94 图文 kL:K1:K2 = 1:0.045:0.015";
    }
    return {};
}

Lab sampleLab(const store::Sample& s) {
    return {s.Lstar, s.astar, s.bstar};
}

Lab standardLab(const store::Sample& s) {
    return {s.Lstar - s.dLstar, s.astar - s.dastar, s.bstar - s.dbstar};
}

std::string standardText(const Lab& standard) {
    return "L* " + fixedText(standard.L, 2) + "  a* " + fixedText(standard.a, 2) + "  b* " +
           fixedText(standard.b, 2);
}

bool sameStandard(const Lab& one, const Lab& other) {
    return standardText(one) == standardText(other);
}

SampleDifferences sampleDifferences(const store::Sample& s, const FormulaChoice& factors) {
    const Lab standard = standardLab(s), sample = sampleLab(s);
    return {cie76(standard, sample).total,
            ciede2000(standard, sample, factors.kL, factors.kC, factors.kH).total,
            cmc(standard, sample, factors.l, factors.c).total,
            cie94(standard, sample, factors.cie94).total};
}

double formulaDifference(const Lab& standard, const Lab& sample, const FormulaChoice& choice) {
    switch (choice.formula) {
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
    if (choice.formula == Formula::MeterDE) return s.dEstar;
    return formulaDifference(standardLab(s), sampleLab(s), choice);
}

}  // namespace color
