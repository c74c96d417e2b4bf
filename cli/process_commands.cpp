// vexa-cli spc and shade: process control of a project or of the history's rows, and the 555
// shade codes of a project's samples.
#include <QString>
#include <string>
#include <vector>

#include "cli/command_support.h"
#include "cli/commands.h"
#include "cli/history_rows.h"
#include "color/formula.h"
#include "color/shade_sort.h"
#include "history/history_statistics.h"
#include "process/spc_analysis.h"
#include "store/sample_table.h"
#include "text/text.h"

namespace cli {
namespace {

// The series and the names of its samples, from the project named or from the history.
struct Source {
    process::Series series;
    std::vector<QString> names;
};

std::optional<Source> sourceOf(const Arguments& args) {
    Source source;
    if (args.has("--history")) {
        const auto filter = historyFilterOf(args);
        if (!filter) return std::nullopt;
        const auto rows = findHistorySeries(*filter);
        if (!rows) return std::nullopt;
        source.series = history::seriesOfRows(*rows, color::formulaChoice(color::Ctrl));
        for (const history::SeriesRow& row : *rows)
            source.names.push_back(row.sample);
        return source;
    }
    if (!loadProject(args.positional()[0])) return std::nullopt;
    source.series = process::seriesOfSamples(store::openSamples(), color::Ctrl);
    for (const store::Sample& s : store::openSamples())
        source.names.push_back(text::fromGbk(s.name));
    return source;
}

std::string spcListing(const process::Analysis& analysis, const Source& source) {
    std::string out =
        "量\t" + process::quantityName(analysis.quantity, color::formulaChoice(color::Ctrl)) + "\n";
    for (const process::Figure& figure : process::figuresOf(analysis))
        out += std::string(figure.label) + "\t" + process::figureText(figure) + "\n";
    if (const std::string caveat = process::capabilityCaveat(analysis); !caveat.empty())
        out += caveat + "\n";
    out += "\n规则\t样品\t名称\t说明\n";
    for (const process::Violation& v : analysis.chart.violations) {
        out += std::to_string(v.rule) + "\t" + std::to_string(v.index + 1) + "\t" +
               visibleText(source.names[v.index]) + "\t" + process::ruleText(v.rule) + "\n";
    }
    return out;
}

}  // namespace

int spcCommand(const Arguments& args) {
    if (args.has("--history") == !args.positional().empty())
        return fail("spc takes a project or --history (not both)", 2);
    if (!loadSettings(args.value("--settings"))) return 2;
    if (!applyStandard(args)) return 1;
    if (!applyFormula(args.value("--formula"))) return 2;
    const std::string key = args.value("--quantity").value_or("dL");
    const auto quantity = process::quantityFromKey(key);
    if (!quantity) return fail("--quantity takes dL, da, db or de", 2);
    const auto source = sourceOf(args);
    if (!source) return 1;
    const process::Analysis analysis = process::analyse(source->series, *quantity, color::Ctrl);
    if (args.has("--json")) return writeListing(process::analysisJson(analysis) + "\n");
    return writeListing(spcListing(analysis, *source));
}

int shadeCommand(const Arguments& args) {
    if (!loadSettings(args.value("--settings"))) return 2;
    if (!applyStandard(args)) return 1;
    color::ShadeSorting sorting = color::shadeSorting(color::Ctrl, color::ShadeBlock);
    if (const auto block = args.value("--block")) {
        const auto size = number(*block);
        if (!size || !(*size > 0)) return fail("--block takes a positive number", 2);
        sorting.block = *size;
    }
    if (const auto factors = args.value("--cmc")) {
        const auto lc = ratio(*factors);
        if (!lc) return fail("--cmc takes l:c, two numbers above 0 (2:1)", 2);
        sorting.l = lc->first;
        sorting.c = lc->second;
    }
    if (!loadProject(args.positional()[0])) return 1;
    std::vector<std::string> codes;
    std::string out;
    int index = 0;
    for (const store::Sample& s : store::openSamples()) {
        codes.push_back(color::shadeCodeOf(s, sorting));
        out += std::to_string(++index) + "\t" + visibleText(text::fromGbk(s.name)) + "\t" +
               codes.back() + "\n";
    }
    out += "\n";
    for (const color::ShadeGroup& group : color::shadeGroups(codes))
        out += group.code + "\t" + std::to_string(group.members.size()) + "\n";
    return writeListing(out);
}

}  // namespace cli
