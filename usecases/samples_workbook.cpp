/*
 * Writes a request's samples to a workbook in a single pass: each sample becomes a row of the
 * first sheet and is added to running totals at the same moment. The second sheet is built from
 * those totals once the last sample is through, so no sample has to be kept or read twice. Cells
 * come from the same SampleRowMaker and ChosenSamples as the CSV export and are only converted
 * here, which keeps the two outputs alike.
 */
#include "usecases/samples_workbook.h"

#include <charconv>

#include "color/batch_statistics.h"
#include "color/formula.h"
#include "color/limits.h"
#include "color/shade_sort.h"
#include "color/verdicts.h"
#include "exchange/xlsx_workbook.h"
#include "usecases/sample_columns.h"

namespace usecases {
namespace {

using exchange::WorkbookCell;

WorkbookCell textCell(std::string text, bool bold = false) {
    WorkbookCell cell;
    cell.kind = WorkbookCell::Kind::Text;
    cell.text = std::move(text);
    cell.bold = bold;
    return cell;
}

WorkbookCell numberCell(double value, int decimals) {
    WorkbookCell cell;
    cell.kind = WorkbookCell::Kind::Number;
    cell.number = value;
    cell.decimals = decimals;
    return cell;
}

// A sample's cell as the workbook keeps it: a number is the value shown (the CSV's text read
// back), so the sheet and the CSV file hold the same values.
void toWorkbook(const SampleCell& from, WorkbookCell& to) {
    // The target cell still holds what the previous sample left in it, so colour and weight are
    // set every time; -1 stands for no verdict colour.
    to.fontRgb = from.verdict ? color::verdictRgb(*from.verdict) : -1;
    to.bold = false;
    switch (from.kind) {
        case SampleCell::Kind::Number: {
            double value = 0;
            const auto [end, ec] =
                std::from_chars(from.text.data(), from.text.data() + from.text.size(), value);
            // Only a text that parses to its very end becomes a number: "12.30" is stored as 12.3
            // with its decimals, while "12x" stays text and an empty one gives an empty cell.
            if (from.text.empty() || ec != std::errc() ||
                end != from.text.data() + from.text.size()) {
                to.kind = from.text.empty() ? WorkbookCell::Kind::Empty : WorkbookCell::Kind::Text;
                to.text = from.text;
            } else {
                to.kind = WorkbookCell::Kind::Number;
                to.number = value;
                to.text = from.text;
                to.decimals = from.decimals;
            }
            break;
        }
        case SampleCell::Kind::Date:
            to.kind = WorkbookCell::Kind::Date;
            to.text = from.text;
            break;
        default:
            to.kind = WorkbookCell::Kind::Text;
            to.text = from.text;
            break;
    }
}

// Formats the value and reads it back, so the sheet holds exactly what is displayed and no hidden
// digits: where valueText gives "1.23" for 1.2345, 1.23 is stored.
double shown(double value, int decimals) {
    const std::string text = color::valueText(value, decimals);
    double v = 0;
    std::from_chars(text.data(), text.data() + text.size(), v);
    return v;
}

// What the statistics sheet says of the samples written, gathered as they are written.
struct Gathered {
    color::BatchAccumulator batch;
    // The standard the samples' differences are from (each sample keeps its own): one to two
    // decimals for all of them, else said to differ.
    std::optional<color::Lab> standard;
    bool differ = false;

    // The first sample sets the standard and each one is compared with it. Once differ is true it
    // stays true, so one deviating sample is enough to stop a single standard from being printed
    // for the whole batch.
    void add(const store::Sample& sample) {
        batch.add(sample);
        const color::Lab lab = color::standardLab(sample);
        if (!standard) standard = lab;
        differ = differ || !color::sameStandard(*standard, lab);
    }
};

// The statistics rows of the samples' space, the verdict counts, then what judged them.
void statisticsSheet(exchange::XlsxWorkbook& book, const SamplesCsv& r, const Gathered& gathered) {
    const color::BatchStatistics batch = gathered.batch.result();
    const std::optional<color::Lab>& standard = gathered.standard;
    const bool differ = gathered.differ;
    std::vector<WorkbookCell> row = {textCell("统计", true)};
    for (const color::ListColumn& column : batch.columns)
        row.push_back(textCell(column.name, true));
    book.writeRow(row);
    for (const color::StatisticRow& statistic : color::kStatisticRows) {
        row = {textCell(statistic.title)};
        // The quantities must come in the order of batch.columns, because a value finds its
        // heading by position alone. A statistic that is not defined for a quantity still takes a
        // cell, "-", so later values do not slide left.
        for (const color::Statistics& s : batch.quantities) {
            row.push_back(
                statistic.definedFor(s)
                    ? numberCell(shown(statistic.of(s), statistic.decimals), statistic.decimals)
                    : textCell("-"));
        }
        book.writeRow(row);
    }
    book.writeRow({});
    book.writeRow({textCell("样品数"), numberCell(static_cast<double>(batch.verdicts.total), 0)});
    for (const color::Verdict v : color::kTotalVerdicts) {
        WorkbookCell word = textCell(std::string(color::verdictUtf8(v)));
        word.fontRgb = color::verdictRgb(v);
        book.writeRow({word, numberCell(static_cast<double>(batch.verdicts.of(v)), 0)});
    }
    book.writeRow({textCell(color::kPassRateTitle), textCell(color::passRateText(batch.verdicts))});
    book.writeRow({});

    const color::CtrlRecord& c = *r.ctrl;
    const std::string formula = color::formulaName(color::formulaChoice(c));
    book.writeRow({textCell("判定依据", true)});
    if (r.named) book.writeRow({textCell("标准"), textCell(color::standardVersionName(*r.named))});
    // With no samples written there is no standard and differ is false, so neither branch adds a
    // row.
    if (standard && !differ) {
        book.writeRow({textCell("标准 L*"), numberCell(shown(standard->L, 2), 2)});
        book.writeRow({textCell("标准 a*"), numberCell(shown(standard->a, 2), 2)});
        book.writeRow({textCell("标准 b*"), numberCell(shown(standard->b, 2), 2)});
    } else if (differ) {
        book.writeRow({textCell("标准 L*a*b*"), textCell("各样品的标准不同")});
    }
    book.writeRow({textCell("判定公式"), textCell(formula)});
    // Each pair is the pass limit, then the cast limit, matching the two verdict headings written
    // below.
    const std::pair<const char*, std::pair<double, double>> limits[] = {
        {"dE", {c.dEPass, c.dECast}},
        {"dL*", {c.dLTol, c.dLCast}},
        {"da*", {c.daTol, c.daCast}},
        {"db*", {c.dbTol, c.dbCast}}};
    book.writeRow({textCell("容差"),
                   textCell(std::string(color::verdictUtf8(color::Verdict::Pass))),
                   textCell(std::string(color::verdictUtf8(color::Verdict::Cast)))});
    for (const auto& [name, pair] : limits) {
        // The dE row is titled with the formula in force, since its limits apply to that formula's
        // difference; the other rows keep their own names. The std::string makes this a comparison
        // of characters, not of pointers.
        book.writeRow({textCell(name == std::string("dE") ? formula : name),
                       numberCell(shown(pair.first, 2), 2), numberCell(shown(pair.second, 2), 2)});
    }
    // One limit above zero is enough for the row; it is left out when neither is set.
    if (c.whitenessPass > 0 || c.whitenessCast > 0) {
        book.writeRow({textCell("白度"), numberCell(shown(c.whitenessPass, 2), 2),
                       numberCell(shown(c.whitenessCast, 2), 2)});
    }
    book.writeRow({textCell("判定限"), textCell(color::limitsSentence(c, formula))});
    book.writeRow({textCell(color::kShadeTitle),
                   textCell(color::shadeSortingText(color::shadeSorting(c, r.shadeBlock)))});
}

}  // namespace

bool writeSamplesWorkbook(const std::string& path, const SamplesCsv& r, std::string& problem) {
    if (!r.ctrl) {
        problem = "no tolerances";
        return false;
    }
    const auto book = exchange::XlsxWorkbook::begin(path, problem);
    if (!book || !book->addSheet("样品", 1, /*streamRows=*/true)) {
        // A reason already given by begin is kept; the general text only fills an empty one.
        if (problem.empty()) problem = "the workbook cannot be begun";
        return false;
    }
    const std::vector<std::string> titles = sampleColumnTitles(r);
    std::vector<WorkbookCell> row;
    for (const std::string& title : titles)
        row.push_back(textCell(title, true));
    book->writeRow(row);
    book->setColumnWidth(1, 1, 16);
    book->setColumnWidth(2, 2, 11);
    book->printAcross();
    const SampleRowMaker maker(r);
    std::vector<SampleCell> cells;
    ChosenSamples chosen(r);
    // Without a colour space in the request the statistics are taken in CIE 1976. The accumulator
    // needs the tolerances, which is why a null ctrl is refused at the top.
    Gathered gathered{
        color::BatchAccumulator(*r.ctrl, r.space.value_or(color::ColourSpace::Cie1976)), {}, false};
    for (;;) {
        const store::Sample* sample = nullptr;
        int k = 0;
        // A false return means reading failed, whereas a null sample is the normal end. Mixing
        // them up would pass off a cut-short list as a complete workbook.
        if (!chosen.next(sample, k)) {
            problem = "the project cannot be read";
            return false;
        }
        if (!sample) break;
        gathered.add(*sample);
        maker.cells(*sample, k, cells);
        // row, last used for the titles, is reused for every sample and takes the size of its
        // cells, so toWorkbook has a target for each one.
        row.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            toWorkbook(cells[i], row[i]);
        book->writeRow(row);
    }
    if (!book->addSheet("统计")) {
        problem = "the statistics sheet cannot be added";
        return false;
    }
    book->setColumnWidth(0, 0, 12);
    statisticsSheet(*book, r, gathered);
    // finish comes last, after both sheets are filled; every earlier return leaves without calling
    // it.
    return book->finish(problem);
}

}  // namespace usecases
