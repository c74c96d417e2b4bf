#include "color/verdicts.h"

#include "color/formula.h"

namespace color {
namespace {

Verdict componentVerdict(double difference, double tolerance, Verdict below, Verdict above) {
    if (difference < -tolerance) return below;
    if (difference > tolerance) return above;
    return Verdict::Pass;
}

}  // namespace

std::string_view verdictGbk(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass: return "\xBA\xCF\xB8\xF1";
        case Verdict::Cast: return "\xC6\xAB\xC9\xAB";
        case Verdict::OutOfTolerance: return "\xB3\xAC\xB2\xEE";
        case Verdict::Dark: return "\xC6\xAB\xB0\xB5";
        case Verdict::Light: return "\xC6\xAB\xC1\xC1";
        case Verdict::Green: return "\xC6\xAB\xC2\xCC";
        case Verdict::Red: return "\xC6\xAB\xBA\xEC";
        case Verdict::Blue: return "\xC6\xAB\xC0\xB6";
        case Verdict::Yellow: return "\xC6\xAB\xBB\xC6";
    }
    return {};
}

std::string_view verdictUtf8(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass: return "合格";
        case Verdict::Cast: return "偏色";
        case Verdict::OutOfTolerance: return "超差";
        case Verdict::Dark: return "偏暗";
        case Verdict::Light: return "偏亮";
        case Verdict::Green: return "偏绿";
        case Verdict::Red: return "偏红";
        case Verdict::Blue: return "偏蓝";
        case Verdict::Yellow: return "偏黄";
    }
    return {};
}

int verdictRgb(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass: return 0x1B7F3A;
        case Verdict::OutOfTolerance: return 0xC62828;
        default: return 0xB26A00;
    }
}

Verdict totalVerdict(const store::Sample& sample, const CtrlRecord& ctrl) {
    return colourDifferenceVerdict(totalDifference(sample, formulaChoice(ctrl)), ctrl);
}

Verdict colourDifferenceVerdict(double dEstar, const CtrlRecord& ctrl) {
    if (dEstar <= ctrl.dEPass) return Verdict::Pass;
    if (dEstar <= ctrl.dECast) return Verdict::Cast;
    return Verdict::OutOfTolerance;
}

Verdict lightnessVerdict(double dLstar, const CtrlRecord& ctrl) {
    return componentVerdict(dLstar, ctrl.dLTol, Verdict::Dark, Verdict::Light);
}

Verdict redGreenVerdict(double dastar, const CtrlRecord& ctrl) {
    return componentVerdict(dastar, ctrl.daTol, Verdict::Green, Verdict::Red);
}

Verdict yellowBlueVerdict(double dbstar, const CtrlRecord& ctrl) {
    return componentVerdict(dbstar, ctrl.dbTol, Verdict::Blue, Verdict::Yellow);
}

std::vector<Verdict> castDirections(const store::Sample& sample, const CtrlRecord& ctrl) {
    std::vector<Verdict> words;
    for (const Verdict word :
         {lightnessVerdict(sample.dLstar, ctrl), redGreenVerdict(sample.dastar, ctrl),
          yellowBlueVerdict(sample.dbstar, ctrl)}) {
        if (word != Verdict::Pass) words.push_back(word);
    }
    return words;
}

std::array<Verdict, 3> outOfToleranceDirections(const store::Sample& sample) {
    return {sample.dLstar < 0.0 ? Verdict::Dark : Verdict::Light,
            sample.dastar < 0.0 ? Verdict::Green : Verdict::Red,
            sample.dbstar < 0.0 ? Verdict::Blue : Verdict::Yellow};
}

}  // namespace color
