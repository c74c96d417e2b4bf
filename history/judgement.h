// What a sample was judged by and what it was judged, as one text: the standard's values (and
// the library standard's name and version where there is one), the formula with its factors,
// every limit, the total and component verdicts and the judged difference. Two judgements are
// the same exactly when their texts are; the lab's record keeps one with every *judged* event.
#pragma once

#include <QString>
#include <optional>

#include "history/history_row.h"

namespace history {

// The limits a row's columns do not keep: the cast limits of the components and the whiteness
// limits (0: not set, then left out of the text).
struct OtherLimits {
    std::optional<double> dLCast, daCast, dbCast;
    double whitenessPass = 0, whitenessCast = 0;
};

// The judgement of `row` (its standard, formula, limits, verdict and differences) as a compact
// JSON object with its keys in a fixed order and every number in the shortest digits that read
// back as the same double.
QString judgementText(const HistoryRow& row, const OtherLimits& other);

// A library standard's version as its event of the lab's record keeps it: name, version, L*a*b*,
// formula, every limit, note, who made it and when.
QString standardVersionText(const color::NamedStandard& standard);

}  // namespace history
