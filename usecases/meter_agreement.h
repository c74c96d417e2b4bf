// Two meters' agreement from two projects of the same tiles, as 报表 > 仪器一致性… and
// `vexa-cli agreement` both give it: the pairs by name and their figures, as a listing and as
// JSON.
#pragma once

#include <span>
#include <string>

#include "color/agreement.h"
#include "store/sample.h"

namespace usecases {

// The samples of A's and B's projects paired by name (their L*a*b* as the projects keep them).
color::Agreement projectsAgreement(std::span<const store::Sample> a,
                                   std::span<const store::Sample> b);

// One object: pairs (each name, deab, de00, dL, da, db), mean_de00, max_de00, mean_deab,
// max_deab, bias_L, bias_a, bias_b, unpaired.
std::string agreementJson(const color::Agreement& agreement);

// A title line and a line each pair, then the figures' lines (to four decimals) and the names
// left unpaired, tab-separated.
std::string agreementListing(const color::Agreement& agreement);

}  // namespace usecases
