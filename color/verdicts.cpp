/*
 * Judges colour differences against the limits in CtrlRecord and turns the verdicts into words,
 * colours and counts. The total verdict is the worse of the colour-difference and whiteness
 * verdicts, while the direction words come from the signs of dL*, da* and db* through
 * componentVerdict and directionsOf. failedDirections builds on directionsOf and falls back to the
 * largest component when that finds no word. Nothing is kept between calls, but the order of the
 * Verdict enumerators matters: worseVerdict compares their numbers and verdictFromText walks from
 * the first to the last.
 */
#include "color/verdicts.h"

#include <cmath>

#include "color/formula.h"
#include "color/whiteness.h"
#include "store/number_text.h"

namespace color {
namespace {

// Both comparisons are strict, so a difference exactly at the limit passes: with a tolerance of
// 0.5, -0.5 passes and -0.6 gives `below`.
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
        case Verdict::LowWhiteness: return "\xB0\xD7\xB6\xC8\xB5\xCD";
    }
    // Reached only by a value outside the enumeration. Without a default case, a compiler can warn
    // when a new enumerator has no word.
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
        case Verdict::LowWhiteness: return "白度低";
    }
    return {};
}

int verdictRgb(Verdict verdict) {
    switch (verdict) {
        case Verdict::Pass: return 0x1B7F3A;
        case Verdict::OutOfTolerance: return 0xC62828;
        // Cast, the directions and low whiteness all land here, and so would a newly added
        // enumerator.
        default: return 0xB26A00;
    }
}

std::optional<Verdict> verdictFromText(std::string_view utf8) {
    // The bounds are the first and last enumerators, so one added after LowWhiteness would not be
    // found until the bound moves. The match is on exact bytes; surrounding blanks make it fail.
    for (int v = static_cast<int>(Verdict::Pass); v <= static_cast<int>(Verdict::LowWhiteness);
         ++v) {
        if (verdictUtf8(static_cast<Verdict>(v)) == utf8) return static_cast<Verdict>(v);
    }
    return std::nullopt;
}

std::string totalVerdictWords(std::string_view separator, std::string_view last) {
    std::string words;
    for (std::size_t i = 0; i < kTotalVerdicts.size(); ++i) {
        // With three verdicts, i = 1 puts `separator` before the second word and i = 2 puts `last`
        // before the third.
        if (i > 0) words += i + 1 == kTotalVerdicts.size() ? last : separator;
        words += verdictUtf8(kTotalVerdicts[i]);
    }
    return words;
}

void VerdictCounts::add(std::optional<Verdict> verdict, std::size_t times) {
    // Raised before the verdict is looked at, so 18 passes and 2 rows without a verdict give 18 of
    // 20, a rate of 90.
    total += times;
    if (!verdict) return;
    switch (*verdict) {
        case Verdict::Pass: passed += times; break;
        case Verdict::Cast: cast += times; break;
        case Verdict::OutOfTolerance: outOfTolerance += times; break;
        default: break;
    }
}

std::size_t VerdictCounts::of(Verdict verdict) const {
    switch (verdict) {
        case Verdict::Pass: return passed;
        case Verdict::Cast: return cast;
        case Verdict::OutOfTolerance: return outOfTolerance;
        // Directions are not tallied separately by add, so asking for one gives 0 even if some
        // were added.
        default: return 0;
    }
}

double VerdictCounts::passRate() const {
    return total ? 100.0 * static_cast<double>(passed) / static_cast<double>(total) : 0.0;
}

std::string passRateText(const VerdictCounts& counts) {
    // passRate gives 0.0 both for nothing counted and for nothing passed; this test keeps the two
    // apart in the text.
    if (counts.total == 0) return "-";
    std::string text;
    store::appendFixed(text, counts.passRate(), 1);
    return text + "%";
}

std::string verdictCountsLine(const VerdictCounts& counts) {
    std::string line;
    for (const Verdict v : kTotalVerdicts) {
        line += verdictUtf8(v);
        line += ' ' + std::to_string(counts.of(v)) + "   ";
    }
    return line + kPassRateTitle + " " + passRateText(counts);
}

Verdict worseVerdict(Verdict one, Verdict other) {
    // Relies on Pass, Cast and OutOfTolerance being declared in rising severity. Direction words
    // come after them and would outrank OutOfTolerance, so pass total verdicts only.
    return static_cast<int>(other) > static_cast<int>(one) ? other : one;
}

Verdict totalVerdict(const store::Sample& sample, const CtrlRecord& ctrl) {
    return worseVerdict(colourDifferenceVerdict(totalDifference(sample, formulaChoice(ctrl)), ctrl),
                        whitenessVerdict(sample, ctrl));
}

Verdict colourDifferenceVerdict(double dEstar, const CtrlRecord& ctrl) {
    // The pass limit is tested first: with limits 1.0 and 2.0, 1.0 passes, 1.5 is a cast and 2.1
    // is out of tolerance. A dE* that is not a number fails both tests and ends as out of
    // tolerance.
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

bool beyondCastLimit(double difference, double pass, double cast) {
    // Requiring cast >= pass means that whatever is beyond the cast limit is also outside the pass
    // limit. With pass 0.5 and cast 1.0, -1.2 is beyond and -1.0 is not.
    return cast > 0.0 && cast >= pass && std::abs(difference) > cast;
}

std::array<bool, 3> componentsBeyondCast(double dL, double da, double db, const CtrlRecord& ctrl) {
    return {beyondCastLimit(dL, ctrl.dLTol, ctrl.dLCast),
            beyondCastLimit(da, ctrl.daTol, ctrl.daCast),
            beyondCastLimit(db, ctrl.dbTol, ctrl.dbCast)};
}

std::string componentWordUtf8(Verdict word, bool beyondCast) {
    std::string text(verdictUtf8(word));
    if (beyondCast) text += std::string(" ") + std::string(verdictUtf8(Verdict::OutOfTolerance));
    return text;
}

int componentWordRgb(Verdict word, bool beyondCast) {
    return verdictRgb(beyondCast ? Verdict::OutOfTolerance : word);
}

std::vector<Verdict> castDirections(const store::Sample& sample, const CtrlRecord& ctrl) {
    // Whiteness is passed as false, so only component words can come back.
    return directionsOf(sample.dLstar, sample.dastar, sample.dbstar, false, ctrl).words;
}

Directions directionsOf(double dL, double da, double db, bool lowWhiteness,
                        const CtrlRecord& ctrl) {
    Directions directions;
    const Verdict words[] = {lightnessVerdict(dL, ctrl), redGreenVerdict(da, ctrl),
                             yellowBlueVerdict(db, ctrl)};
    const std::array<bool, 3> beyond = componentsBeyondCast(dL, da, db, ctrl);
    for (std::size_t i = 0; i < 3; ++i) {
        // A passing component is never beyond its cast limit, so skipping it loses no flag. Words
        // and flags are pushed in pairs to keep both vectors the same length.
        if (words[i] == Verdict::Pass) continue;
        directions.words.push_back(words[i]);
        directions.beyondCast.push_back(beyond[i]);
    }
    if (lowWhiteness) {
        directions.words.push_back(Verdict::LowWhiteness);
        directions.beyondCast.push_back(false);
    }
    return directions;
}

Directions failedDirections(const store::Sample& sample, const CtrlRecord& ctrl) {
    return failedDirections(sample.dLstar, sample.dastar, sample.dbstar,
                            whitenessVerdict(sample, ctrl) != Verdict::Pass, ctrl);
}

Directions failedDirections(double dL, double da, double db, bool lowWhiteness,
                            const CtrlRecord& ctrl) {
    Directions directions = directionsOf(dL, da, db, lowWhiteness, ctrl);
    // Low whiteness alone already fills `words`, so the fallback is then not used.
    if (!directions.words.empty()) return directions;
    const struct {
        double value;
        Verdict below, above;
    } components[] = {{dL, Verdict::Dark, Verdict::Light},
                      {da, Verdict::Green, Verdict::Red},
                      {db, Verdict::Blue, Verdict::Yellow}};
    const auto* largest = &components[0];
    for (const auto& c : components) {
        // The strict comparison keeps the earlier component on a tie: 0.1, 0.3, -0.3 picks da* and
        // gives Red. With all three at 0, dL* stays and gives Light.
        if (std::abs(c.value) > std::abs(largest->value)) largest = &c;
    }
    directions.words.push_back(largest->value < 0.0 ? largest->below : largest->above);
    directions.beyondCast.push_back(false);
    directions.largestOnly = true;
    return directions;
}

}  // namespace color
