/*
 * Turns measured samples into rows for the history, each complete with its verdict and the text of
 * its judgement. What one call shares (project path, time, workstation, formula, limits) is worked
 * out once, and a lambda then fills a row per chosen sample. Within a row the order matters: the
 * standard, limits, formula and verdict go in first, because judgementText reads them back from
 * the row. The rows are returned, and nothing is stored here.
 */
#include "history/history_row.h"

#include <QDateTime>
#include <QFileInfo>
#include <QSysInfo>

#include "color/formula.h"
#include "color/verdicts.h"
#include "color/whiteness.h"
#include "history/judgement.h"
#include "store/sample_date.h"
#include "text/text.h"
#include "text/verdict_word.h"

namespace history {

// The limits stay 0 and the formula, verdict and judgement empty: the result finds and shows a
// measurement but cannot tell how it was judged.
HistoryRow SeriesRow::asHistoryRow() const {
    HistoryRow row;
    row.project = project;
    row.sample = sample;
    row.measured = measured;
    row.recorded = recorded;
    row.X = X, row.Y = Y, row.Z = Z;
    row.L = L, row.a = a, row.b = b;
    row.dL = dL, row.da = da, row.db = db, row.dE = dE;
    return row;
}

std::vector<HistoryRow> rowsOf(const QString& projectPath, std::span<const store::Sample> table,
                               std::span<const int> records, const color::CtrlRecord& ctrl,
                               const QString& capture, const color::NamedStandard* named) {
    const QFileInfo file(projectPath);
    // A relative path is resolved against the current directory, but symbolic links are not
    // followed, so one file reached through a link counts as another project.
    const QString project = file.absoluteFilePath();
    // Taken once, so every row of a call bears the same time, in whole seconds; it cannot order
    // the rows within a call.
    const QString now = QDateTime::currentDateTimeUtc().toString(Qt::ISODate);
    const QString workstation = QSysInfo::machineHostName();
    const color::FormulaChoice formula = color::formulaChoice(ctrl);
    const bool other = formula.formula != color::Formula::MeterDE;
    // The row has no fields for these limits, so they reach judgementText beside it.
    OtherLimits otherLimits;
    otherLimits.dLCast = ctrl.dLCast, otherLimits.daCast = ctrl.daCast;
    otherLimits.dbCast = ctrl.dbCast;
    otherLimits.whitenessPass = ctrl.whitenessPass, otherLimits.whitenessCast = ctrl.whitenessCast;
    std::vector<HistoryRow> rows;
    const auto add = [&](const store::Sample& s) {
        HistoryRow row;
        row.project = project;
        row.projectName = file.fileName();
        row.sample = text::fromGbk(s.name);
        row.measured = QString::fromStdString(store::sampleDate(s));
        row.X = s.X, row.Y = s.Y, row.Z = s.Z;
        row.L = s.Lstar, row.a = s.astar, row.b = s.bstar;
        row.dL = s.dLstar, row.da = s.dastar, row.db = s.dbstar, row.dE = s.dEstar;
        row.formula = QString::fromStdString(color::formulaName(formula));
        const double total = color::totalDifference(s, formula);  // once: value and verdict
        // Left unset for the meter's dE*; judgementText then takes row.dE as the judged
        // difference.
        if (other) row.formulaDE = total;
        // The standard this sample was judged against (its values less its differences), as
        // the detail view and the reports name it, not whichever the standard box holds now.
        const color::Lab standard = color::standardLab(s);
        // With L* 52.0 and dL* 1.5 the standard's L* is 50.5.
        row.standardL = standard.L, row.standardA = standard.a, row.standardB = standard.b;
        row.dEPass = ctrl.dEPass, row.dECast = ctrl.dECast;
        row.dLTol = ctrl.dLTol, row.daTol = ctrl.daTol, row.dbTol = ctrl.dbTol;
        // The total verdict as everywhere: the difference's and, where set, the whiteness'.
        // Kept in the history's own words (whatever language the program speaks), and shown in
        // the reader's.
        row.verdict = QString::fromUtf8(color::verdictUtf8(color::worseVerdict(
            color::colourDifferenceVerdict(total, ctrl), color::whitenessVerdict(s, ctrl))));
        row.workstation = workstation;
        row.recorded = now;
        row.capture = capture;
        // Checked for each sample, since one table may hold samples measured against different
        // standards. Where it fails, name and version both stay empty and the row keeps just the
        // standard's values.
        if (named && color::judgedAgainst(standard, named->lab)) {
            row.standard = QString::fromStdString(named->name);
            row.standardVersion = named->version;
        }
        // Must stay after every assignment the judgement reads, the standard's name and version
        // included; a field set later would be missing from the text.
        row.judgement = judgementText(row, otherLimits);
        rows.push_back(std::move(row));
    };
    // An empty list means the whole table, so a caller whose selection came out empty must not
    // pass it on expecting no rows.
    if (records.empty()) {
        rows.reserve(table.size());
        for (const store::Sample& s : table)
            add(s);
    } else {
        rows.reserve(records.size());
        for (const int r : records) {
            // Numbers outside the table are skipped silently and repeats are kept: with 3 samples,
            // {2, 2, 5} gives two rows, both of table[2]. So the result may be shorter than
            // `records` and must not be matched to it by index.
            if (r >= 0 && static_cast<std::size_t>(r) < table.size()) add(table[r]);
        }
    }
    return rows;
}

}  // namespace history
