#include "commands/standard_commands.h"

#include "color/settings_record.h"
#include "color/standard.h"
#include "commands/settings.h"
#include "runtime/callbacks.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/view_area.h"

namespace commands {
namespace {

void recalculateAll() {
    const color::CieStandard standard{color::Ctrl.standardL, color::Ctrl.standardA,
                                      color::Ctrl.standardB};
    for (int i = 0; i < store::AllSample; ++i)
        color::recalculate(store::Lsample[i], standard);
}

}  // namespace

void SetStd(int, int, void*, int) {
    const int current = views::currentSample();
    if (!store::Lsample || current < 1 || current > store::AllSample) return;
    const store::Sample& s = store::Lsample[current - 1];
    color::Ctrl.standardL = s.Lstar;
    color::Ctrl.standardA = s.astar;
    color::Ctrl.standardB = s.bstar;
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
}

int RECACLE(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_7, color::Ctrl.standardL);
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_8, color::Ctrl.standardA);
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_9, color::Ctrl.standardB);
    if (store::Lsample) recalculateAll();
    views::refreshViews(views::TableChange::Values);
    store::Edit = 1;
    WriteCtrl();
    return 0;
}

}  // namespace commands
