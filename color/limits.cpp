/*
 * Checks pairs of pass and colour-cast limits, and puts the limits of a settings record into
 * words. The sentence for the total difference is built once and extended with the component
 * tolerances, so both texts state the same bands.
 */
#include "color/limits.h"

#include <cmath>

#include "color/verdicts.h"
#include "store/number_text.h"

namespace color {
namespace {

// As printf's "%.2f" (a limit below zero that rounds to it keeps its sign, as it always read).
std::string fixed2(double value) {
    std::string text;
    store::appendFixed(text, value, 2);
    return text;
}

std::string word(Verdict verdict) {
    return std::string(verdictUtf8(verdict));
}

}  // namespace

// Reports the first faulty pair in the order given, or nothing when all hold; an empty list has no
// fault.
std::optional<LimitProblem> limitProblem(std::span<const LimitPair> pairs, ZeroLimit zero) {
    for (const LimitPair& pair : pairs) {
        // Finiteness is tested explicitly because NaN compares false with everything and would
        // slip past the other tests.
        if (!std::isfinite(pair.pass) || !std::isfinite(pair.cast) || pair.pass < 0 ||
            pair.cast < 0) {
            return LimitProblem{LimitFault::NotANumberOrNegative, pair};
        }
        // With pass 0.50 and cast 0, the pair is a fault when zero is a limit, but is accepted
        // otherwise, because the zero then leaves the order unchecked. Equal limits are accepted
        // either way.
        const bool bothSet = zero == ZeroLimit::IsALimit || (pair.pass > 0 && pair.cast > 0);
        if (bothSet && pair.pass > pair.cast) return LimitProblem{LimitFault::PassAboveCast, pair};
    }
    return std::nullopt;
}

// Each bound belongs to the better band: with limits 0.50 and 1.00, a difference of 0.50 still
// passes and 1.00 is still a cast.
std::string totalLimitsText(const CtrlRecord& ctrl, const std::string& name, const char* gap) {
    const std::string pass = fixed2(ctrl.dEPass), cast = fixed2(ctrl.dECast);
    return word(Verdict::Pass) + "(" + name + "≤" + pass + ")" + gap + word(Verdict::Cast) + "(" +
           pass + "<" + name + "≤" + cast + ")" + gap + word(Verdict::OutOfTolerance) + "(" +
           name + ">" + cast + ")";
}

std::string limitsSentence(const CtrlRecord& ctrl, const std::string& name) {
    return totalLimitsText(ctrl, name, "  ") + "   dL* ±" + fixed2(ctrl.dLTol) + "  da* ±" +
           fixed2(ctrl.daTol) + "  db* ±" + fixed2(ctrl.dbTol);
}

}  // namespace color
