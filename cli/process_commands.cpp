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
#include "process/spc_analysis.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "usecases/chart_series.h"

namespace cli {
namespace {

// The series and the names of its samples, from the project named or from the history.
using Source = usecases::NamedSeries;

// Fills work.samples() only on the project path; with --history the samples stay unloaded and the
// series comes from the rows found. Every failure, a bad filter included, comes back as nullopt,
// which spcCommand turns into status 1.
std::optional<Source> sourceOf(const Arguments& args, Work& work) {
    if (args.has("--history")) {
        const auto filter = historyFilterOf(args);
        if (!filter) return std::nullopt;
        const auto rows = findHistorySeries(*filter);
        if (!rows) return std::nullopt;
        return usecases::seriesOfHistory(*rows, work.ctrl);
    }
    // The first positional exists here because spcCommand has already refused a call with neither
    // a project nor --history.
    if (!loadProject(args.positional()[0], work)) return std::nullopt;
    return usecases::seriesOfProject(work.samples(), work.ctrl);
}

// Builds two tab-separated blocks parted by a blank line: the quantity with its figures, then the
// flagged points. The second block's header is written even when no point is flagged.
std::string spcListing(const process::Analysis& analysis, const Source& source,
                       const color::CtrlRecord& ctrl, CoreWords& words) {
    std::string out = words.say(QT_TRANSLATE_NOOP("cli", "量")) + "\t" +
                      process::quantityName(analysis.quantity, color::formulaChoice(ctrl)) + "\n";
    for (const process::Figure& figure : process::figuresOf(analysis))
        out += words(std::string(figure.label)) + "\t" + process::figureText(figure) + "\n";
    if (const std::string caveat = process::capabilityCaveat(analysis); !caveat.empty())
        out += words(caveat) + "\n";
    out += "\n" + words.say(QT_TRANSLATE_NOOP("cli", "规则")) + "\t" +
           words.say(QT_TRANSLATE_NOOP("cli", "样品")) + "\t" +
           words.say(QT_TRANSLATE_NOOP("cli", "名称")) + "\t" +
           words.say(QT_TRANSLATE_NOOP("cli", "说明")) + "\n";
    for (const process::Violation& v : process::flaggedPoints(analysis)) {
        // v.index counts from 0 and picks the name too, so source.names must run parallel to the
        // analysed series. Index 4 is listed as 5 and named by names[4].
        out += process::ruleLabel(v.rule) + "\t" + std::to_string(v.index + 1) + "\t" +
               visibleText(source.names[v.index]) + "\t" + words(process::ruleText(v.rule)) + "\n";
    }
    return out;
}

}  // namespace

int spcCommand(const Arguments& args) {
    // The two sides are equal exactly when both sources or neither are given: --history with a
    // project is true == true, no argument at all is false == false.
    if (args.has("--history") == !args.positional().empty())
        return fail("spc takes a project or --history (not both)", 2);
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    if (!applyStandard(args, work.ctrl)) return 1;
    // Settings, standard and --formula all work on the same ctrl, so the order decides which one
    // has the last word: an explicit formula must come after the standard.
    if (!applyFormula(args.value("--formula"), work.ctrl)) return 2;
    const std::string key = args.value("--quantity").value_or("dL");
    const auto quantity = process::quantityFromKey(key);
    if (!quantity) return fail("--quantity takes dL, da, db or de", 2);
    const std::optional<text::Wording> wording = chosenWording(args);
    if (!wording) return 2;
    const auto source = sourceOf(args, work);
    if (!source) return 1;
    const process::Analysis analysis = process::analyse(source->series, *quantity, work.ctrl);
    // JSON takes no translated words, so it leaves before CoreWords is made; a bad wording option
    // has still been refused above.
    if (args.has("--json")) return writeListing(process::analysisJson(analysis) + "\n");
    CoreWords words(*wording);
    return writeListing(spcListing(analysis, *source, work.ctrl, words));
}

int shadeCommand(const Arguments& args) {
    Work work;
    if (!loadSettings(args.value("--settings"), work)) return 2;
    if (!applyStandard(args, work.ctrl)) return 1;
    // Taken once the settings and standard are in ctrl; --block and --cmc then replace only their
    // own fields, and the rest stays as set.
    color::ShadeSorting sorting = color::shadeSorting(work.ctrl, work.shadeBlock);
    if (const auto block = args.value("--block")) {
        const auto size = number(*block);
        // Written as a negated comparison so that NaN is refused too; *size <= 0 would let it
        // through.
        if (!size || !(*size > 0)) return fail("--block takes a positive number", 2);
        sorting.block = *size;
    }
    if (const auto factors = args.value("--cmc")) {
        const auto lc = ratio(*factors);
        if (!lc) return fail("--cmc takes l:c, two numbers above 0 (2:1)", 2);
        sorting.l = lc->first;
        sorting.c = lc->second;
    }
    if (!loadProject(args.positional()[0], work)) return 1;
    std::vector<std::string> codes;
    std::string out;
    int index = 0;
    for (const store::Sample& s : work.samples()) {
        // The codes are kept beside the printed text because the groups below can only be formed
        // once every sample has one.
        codes.push_back(color::shadeCodeOf(s, sorting));
        out += std::to_string(++index) + "\t" + visibleText(text::fromGbk(s.name)) + "\t" +
               codes.back() + "\n";
    }
    out += "\n";
    // One line per group, its code and how many samples fell in it, counted from the very codes
    // listed above.
    for (const color::ShadeGroup& group : color::shadeGroups(codes))
        out += group.code + "\t" + std::to_string(group.members.size()) + "\n";
    return writeListing(out);
}

}  // namespace cli
