// Process control of one quantity of a series of samples: its individuals and moving-range
// charts with the rule violations, its capability against the tolerance, and the three
// differences together (Hotelling's T²). One analysis for the window, the printed page and
// vexa-cli, and one list of figures they all show.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "color/formula.h"
#include "color/settings_record.h"
#include "process/capability.h"
#include "process/control_chart.h"
#include "process/hotelling.h"
#include "store/sample.h"

namespace process {

// The quantities charted: the three differences from the standard, and the difference the total
// verdict judges by (the chosen formula's).
enum class Quantity { DL, Da, Db, Judged };
inline constexpr Quantity kQuantities[] = {Quantity::DL, Quantity::Da, Quantity::Db,
                                           Quantity::Judged};

// The word vexa-cli takes: "dL", "da", "db", "de".
std::string_view quantityKey(Quantity quantity);
std::optional<Quantity> quantityFromKey(std::string_view key);
// The name a person reads (UTF-8): "dL*", "da*", "db*", or the formula's ("ΔE00", "CMC(2:1)").
std::string quantityName(Quantity quantity, const color::FormulaChoice& choice);
// Its tolerance: ± the pass limit of dL*, da*, db*; the total pass limit of the judged one.
double toleranceOf(Quantity quantity, const color::CtrlRecord& ctrl);

// A series in its order: each sample's dL*, da*, db* and its judged difference.
struct Series {
    std::vector<Triple> differences;
    std::vector<double> judged;
    std::size_t size() const { return judged.size(); }
    std::vector<double> valuesOf(Quantity quantity) const;
};
// The samples of a project in their order, judged by `ctrl`.
Series seriesOfSamples(std::span<const store::Sample> samples, const color::CtrlRecord& ctrl);

struct Analysis {
    Quantity quantity = Quantity::DL;
    std::vector<double> values;
    IndividualsChart chart;
    Capability capability;
    HotellingSeries together;
};
Analysis analyse(const Series& series, Quantity quantity, const color::CtrlRecord& ctrl);

// One figure of an analysis: the key vexa-cli's JSON gives it, the label a person reads, its
// value where defined, and the decimals it is shown to.
struct Figure {
    std::string_view key;
    std::string_view label;
    std::optional<double> value;
    int decimals;
};
// n, CL, σ̂, MR̄, UCL, LCL, MR UCL, Cp, Cpk, Pp, Ppk, T² UCL, in that order.
std::vector<Figure> figuresOf(const Analysis& analysis);
// A figure's value as shown: its decimals, "-" where not defined.
std::string figureText(const Figure& figure);
// The capability's caveat where it has one: "少于 20 个数值，能力指数仅供参考".
std::string capabilityCaveat(const Analysis& analysis);

// Every point flagged, by point then rule: the four rules' violations, the moving ranges above
// their limit (kRangeBreak) and the T² above theirs (kT2Break).
std::vector<Violation> flaggedPoints(const Analysis& analysis);

// The analysis as one JSON object: each figure by its key (null where not defined) and
// "violations": [{"rule": 1-4, "sample": from 1}, ...].
std::string analysisJson(const Analysis& analysis);

}  // namespace process
