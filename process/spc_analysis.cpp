/*
 * Turns samples into a Series, analyses one quantity of it and gives the result out as figures,
 * flagged points or JSON. analyse fills an Analysis that the functions after it only read. The
 * chart is made first there, because the capability calls take its sigma. T² comes from all three
 * differences whichever quantity is chosen. Values that are not defined stay empty optionals up to
 * the output, where they become "-" or null.
 */
#include "process/spc_analysis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "color/statistics.h"

namespace process {

std::string_view quantityKey(Quantity quantity) {
    switch (quantity) {
        case Quantity::DL: return "dL";
        case Quantity::Da: return "da";
        case Quantity::Db: return "db";
        case Quantity::Judged: return "de";
    }
    return "";
}

// Searches the words quantityKey writes, so both directions share one list. The match is exact:
// "dl" finds nothing.
std::optional<Quantity> quantityFromKey(std::string_view key) {
    for (Quantity q : kQuantities)
        if (quantityKey(q) == key) return q;
    return std::nullopt;
}

std::string quantityName(Quantity quantity, const color::FormulaChoice& choice) {
    switch (quantity) {
        case Quantity::DL: return "dL*";
        case Quantity::Da: return "da*";
        case Quantity::Db: return "db*";
        case Quantity::Judged: return color::formulaName(choice);
    }
    return "";
}

double toleranceOf(Quantity quantity, const color::CtrlRecord& ctrl) {
    switch (quantity) {
        case Quantity::DL: return ctrl.dLTol;
        case Quantity::Da: return ctrl.daTol;
        case Quantity::Db: return ctrl.dbTol;
        case Quantity::Judged: return ctrl.dEPass;
    }
    return 0;
}

std::vector<double> Series::valuesOf(Quantity quantity) const {
    if (quantity == Quantity::Judged) return judged;
    // These positions must match the order in which seriesOfSamples fills each triple.
    const std::size_t k = quantity == Quantity::DL ? 0 : quantity == Quantity::Da ? 1 : 2;
    std::vector<double> values;
    values.reserve(differences.size());
    for (const Triple& d : differences)
        values.push_back(d[k]);
    return values;
}

Series seriesOfSamples(std::span<const store::Sample> samples, const color::CtrlRecord& ctrl) {
    const color::FormulaChoice choice = color::formulaChoice(ctrl);
    Series series;
    // Both vectors get one entry a sample, so index i means the same sample in each. flaggedPoints
    // relies on that when it puts chart and T² points in one list.
    series.differences.reserve(samples.size());
    series.judged.reserve(samples.size());
    for (const store::Sample& s : samples) {
        series.differences.push_back({s.dLstar, s.dastar, s.dbstar});
        series.judged.push_back(color::totalDifference(s, choice));
    }
    return series;
}

Analysis analyse(const Series& series, Quantity quantity, const color::CtrlRecord& ctrl) {
    Analysis a;
    a.quantity = quantity;
    a.values = series.valuesOf(quantity);
    a.chart = individualsChart(a.values);
    // A colour difference is never below 0: its chart's lower limit stops there.
    if (quantity == Quantity::Judged && a.chart.lower && *a.chart.lower < 0) a.chart.lower = 0.0;
    const double tolerance = toleranceOf(quantity, ctrl);
    // The judged difference can only be too large, so it has one limit, while the signed
    // differences can miss on either side. The sigma passed on is empty for fewer than two values.
    a.capability = quantity == Quantity::Judged
                       ? upperCapability(a.values, a.chart.sigma, tolerance)
                       : twoSidedCapability(a.values, a.chart.sigma, tolerance);
    a.together = hotellingT2(series.differences);
    return a;
}

std::vector<Figure> figuresOf(const Analysis& a) {
    const IndividualsChart& c = a.chart;
    const Capability& k = a.capability;
    // analysisJson writes the entries in this order and picks out "n" by its key. Keys and labels
    // are literals, so their views outlast the Analysis.
    return {
        {"n", "n", static_cast<double>(c.n), 0},
        {"cl", "CL", c.centre, 4},
        {"sigma", "σ̂", c.sigma, 4},
        {"mr_bar", "MR平均", c.movingRangeMean, 4},
        {"ucl", "UCL", c.upper, 4},
        {"lcl", "LCL", c.lower, 4},
        {"mr_ucl", "MR UCL", c.movingRangeUpper, 4},
        {"cp", "Cp", k.cp, 2},
        {"cpk", "Cpk", k.cpk, 2},
        {"pp", "Pp", k.pp, 2},
        {"ppk", "Ppk", k.ppk, 2},
        {"t2_ucl", "T² UCL", a.together.upper, 2},
    };
}

std::string figureText(const Figure& figure) {
    if (!figure.value || !std::isfinite(*figure.value)) return "-";
    return color::fixedText(*figure.value, figure.decimals);
}

std::string capabilityCaveat(const Analysis& analysis) {
    if (!analysis.capability.tooFew) return "";
    return "少于 " + std::to_string(kFewestForCapability) + " 个数值，能力指数仅供参考";
}

std::vector<Violation> flaggedPoints(const Analysis& analysis) {
    std::vector<Violation> all = analysis.chart.violations;
    for (const std::size_t i : analysis.chart.movingRangeViolations)
        all.push_back({kRangeBreak, i});
    for (const std::size_t i : analysis.together.violations())
        all.push_back({kT2Break, i});
    // The lists were joined end to end, so a moving range at point 3 may stand after a rule 1
    // break at point 7. Sorting puts it first; at the same point the codes 5 and 6 follow the four
    // rules.
    std::stable_sort(all.begin(), all.end(), [](const Violation& a, const Violation& b) {
        return a.index != b.index ? a.index < b.index : a.rule < b.rule;
    });
    return all;
}

std::string analysisJson(const Analysis& analysis) {
    std::string json = "{";
    for (const Figure& f : figuresOf(analysis)) {
        // Keys go in unescaped, so they must hold no quote or backslash.
        json += "\"" + std::string(f.key) + "\": ";
        if (!f.value || !std::isfinite(*f.value)) {
            // JSON has no way to write NaN or an infinity.
            json += "null";
        } else if (f.key == "n") {
            // Taken from the integer count, since the shortest form of the double 100000 would be
            // "1e+05".
            json += std::to_string(analysis.chart.n);
        } else {
            // The shortest digits that read back as the very double the program computed
            // ("-0.048", not "-0.048000000000000001").
            char text[32];
            // The shortest form of a double takes at most 24 characters, so the buffer holds it.
            const auto written = std::to_chars(text, text + sizeof text, *f.value);
            json.append(text, written.ptr);
        }
        // A comma can follow each figure, the last too, because "violations" comes next.
        json += ", ";
    }
    json += "\"violations\": [";
    bool first = true;
    for (const Violation& v : analysis.chart.violations) {
        json += first ? "" : ", ";
        json += "{\"rule\": " + std::to_string(v.rule) +
                ", \"sample\": " + std::to_string(v.index + 1) + "}";
        first = false;
    }
    // Samples counted from 1, as the violations are.
    const auto samples = [](const std::vector<std::size_t>& points) {
        std::string list = "[";
        for (std::size_t i = 0; i < points.size(); ++i)
            list += (i ? ", " : "") + std::to_string(points[i] + 1);
        return list + "]";
    };
    json += "], \"mr_violations\": " + samples(analysis.chart.movingRangeViolations);
    // Each point's T², null where it is not defined.
    json += ", \"t2\": [";
    const HotellingSeries& t = analysis.together;
    // Runs over the values, not over t2, so the array has one entry a sample even when t2 is
    // empty: four samples give four nulls.
    for (std::size_t i = 0; i < analysis.values.size(); ++i) {
        json += i ? ", " : "";
        if (i < t.t2.size() && std::isfinite(t.t2[i])) {
            char text[32];
            const auto written = std::to_chars(text, text + sizeof text, t.t2[i]);
            json.append(text, written.ptr);
        } else {
            json += "null";
        }
    }
    json += "], \"t2_violations\": " + samples(t.violations());
    return json + "}";
}

}  // namespace process
