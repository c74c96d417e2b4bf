/*
 * Takes a new standard, from the current sample or from the three typed fields, and judges the
 * samples against it. SetStd and RECACLE both put the standard into color::Ctrl first, because
 * recalculateAll reads it from there; then they refresh the views, mark the project modified and
 * save the settings through WriteCtrl.
 */
#include "commands/standard_commands.h"
#include <QCoreApplication>

#include "commands/library_standards.h"

#include <QStringList>

#include "color/formula.h"
#include "color/settings_record.h"
#include "color/standard.h"
#include "color/verdicts.h"
#include "commands/settings.h"
#include "runtime/callbacks.h"
#include "runtime/long_action.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/view_area.h"

namespace commands {

// Works in place on the sample table and needs the new standard already in color::Ctrl. It neither
// refreshes the views nor sets the modified flag; its callers do both.
void recalculateAll() {
    const color::CieStandard standard{color::Ctrl.standardL, color::Ctrl.standardA,
                                      color::Ctrl.standardB};
    runtime::BusyCursor busy;
    color::VerdictCounts before, after;
    int changed = 0, samples = 0;
    for (int i = 0; i < store::AllSample; ++i) {
        store::Sample& s = store::Lsample[i];
        if (s.name[0] == '\0') continue;  // a deleted slot
        // Has to be taken before recalculate changes the sample, or there would be no earlier
        // verdict to compare with.
        const color::Verdict was = color::totalVerdict(s, color::Ctrl);
        color::recalculate(s, standard);
        const color::Verdict is = color::totalVerdict(s, color::Ctrl);
        before.add(was);
        after.add(is);
        // Adds 1 for each sample whose verdict differs. The totals alone can hide this: if one
        // sample goes from pass to cast and another from cast to pass, both totals stay the same
        // but changed is 2.
        changed += was != is;
        ++samples;
    }
    QStringList counts;
    for (const color::Verdict v : color::kTotalVerdicts) {
        counts
            << QString("%1 %2 → %3").arg(text::verdictWord(v)).arg(before.of(v)).arg(after.of(v));
    }
    runtime::ShowStatusMessage(
        ui::panelHandle,
        QCoreApplication::translate("standard", "重新计算 %1 个样品：%2；判定改变 %3 个")
            .arg(samples)
            .arg(counts.join(QCoreApplication::translate("standard", "，")))
            .arg(changed),
        10000);
}

void SetStd(int, int, void*, int) {
    const int current = views::currentSample();
    if (!store::Lsample || current < 1 || current > store::AllSample) return;
    const store::Sample& s = store::Lsample[current - 1];
    color::Ctrl.standardL = s.Lstar;
    color::Ctrl.standardA = s.astar;
    color::Ctrl.standardB = s.bstar;
    views::setProjectStandard(std::nullopt);  // judged against a standard of no name now
    // The fields must show the new standard before WriteCtrl runs, because WriteCtrl reads them
    // back into Ctrl. If they still held the old numbers, those would replace the standard just
    // set and go into the settings file.
    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_7, color::Ctrl.standardL);
    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_8, color::Ctrl.standardA);
    runtime::SetCtrlVal(ui::panelHandle, PANEL_NUMERIC_9, color::Ctrl.standardB);
    runtime::SetCtrlVal(ui::panelHandle, PANEL_TEXTMSG_5, text::fromGbk(s.name));
    recalculateAll();
    views::refreshViews(views::TableChange::Values);
    // Every sample changed: the project is modified, and the standard in use is kept for the
    // next start like the tolerances.
    store::Edit = 1;
    WriteCtrl();
    showStandardChoiceState();
}

int RECACLE(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    // The typed standard goes into Ctrl before recalculateAll, which would otherwise judge by the
    // previous one. It is taken even when no sample table is loaded.
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_7, color::Ctrl.standardL);
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_8, color::Ctrl.standardA);
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_9, color::Ctrl.standardB);
    // Typed values other than the library standard's: the choice says it was changed from it,
    // and no text names it for these samples (views::projectStandard).
    if (store::Lsample) recalculateAll();
    views::refreshViews(views::TableChange::Values);
    store::Edit = 1;
    WriteCtrl();
    settingsChanged();
    return 0;
}

}  // namespace commands
