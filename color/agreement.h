// Two meters' agreement: the same samples (tiles) measured on meter A and on meter B, paired by
// name; for each pair ΔE*ab and ΔE00 of B against A, and over the pairs the mean and the largest
// of each and the mean bias of L*, a*, b* (B − A). Pure functions.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "color/differences.h"

namespace color {

struct NamedLab {
    std::string name;
    Lab lab;
};

struct AgreementPair {
    std::string name;
    double deab = 0, de00 = 0;
    double dL = 0, da = 0, db = 0;  // B − A
};

struct Agreement {
    std::vector<AgreementPair> pairs;  // in A's order
    double meanDe00 = 0, maxDe00 = 0, meanDeab = 0, maxDeab = 0;
    double biasL = 0, biasA = 0, biasB = 0;
    std::vector<std::string> unpaired;  // A's names B lacks, then B's names A lacks
};

// The pairs of `a` and `b` by name (a name twice on one side pairs its first reading; the
// others are unpaired); the figures are 0 without a pair.
Agreement meterAgreement(std::span<const NamedLab> a, std::span<const NamedLab> b);

}  // namespace color
