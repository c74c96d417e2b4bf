/*
 * Pairs two sets of readings in one pass over A against an index of B by name, then goes over B
 * for what was left out, and last averages the pairs. The index points into the caller's own
 * elements and lives no longer than the call.
 */
#include "color/agreement.h"

#include <algorithm>
#include <map>
#include <set>

namespace color {

Agreement meterAgreement(std::span<const NamedLab> a, std::span<const NamedLab> b) {
    Agreement result;
    std::map<std::string, const NamedLab*> onB;
    for (const NamedLab& s : b)
        onB.emplace(s.name, &s);  // the first of a name
    std::set<std::string> pairedNames;
    for (const NamedLab& s : a) {
        const auto other = onB.find(s.name);
        // A name B lacks does not enter pairedNames, because the lookup is tested first. With T1,
        // T1, T2 on A and T1 on B, the first T1 pairs; the second T1 and T2 go to unpaired.
        if (other == onB.end() || !pairedNames.insert(s.name).second) {
            result.unpaired.push_back(s.name);
            continue;
        }
        const Lab& B = other->second->lab;
        AgreementPair pair;
        pair.name = s.name;
        pair.deab = cie76(s.lab, B).total;
        pair.de00 = ciede2000(s.lab, B).total;
        pair.dL = B.L - s.lab.L, pair.da = B.a - s.lab.a, pair.db = B.b - s.lab.b;
        result.pairs.push_back(pair);
    }
    std::set<std::string> seenOnB;
    for (const NamedLab& s : b) {
        const bool first = seenOnB.insert(s.name).second;
        if (!first || !pairedNames.contains(s.name)) result.unpaired.push_back(s.name);
    }
    // Leaves the figures at 0 instead of dividing 0 by 0 below.
    if (result.pairs.empty()) return result;
    for (const AgreementPair& p : result.pairs) {
        result.meanDe00 += p.de00, result.meanDeab += p.deab;
        result.maxDe00 = std::max(result.maxDe00, p.de00);
        result.maxDeab = std::max(result.maxDeab, p.deab);
        result.biasL += p.dL, result.biasA += p.da, result.biasB += p.db;
    }
    const double n = static_cast<double>(result.pairs.size());
    result.meanDe00 /= n, result.meanDeab /= n;
    result.biasL /= n, result.biasA /= n, result.biasB /= n;
    return result;
}

}  // namespace color
