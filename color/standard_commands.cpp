/*
 * Replaces the standard in Ctrl, either with the current sample's L*a*b* or with the three numbers
 * in the panel's fields, and then recomputes the samples against it. Both callbacks fill Ctrl
 * first, run recalculateAll next and call MapLAB last, so the map is asked for only after the
 * table has been gone through.
 */
#include "color/standard_commands.h"

#include "app/handles.h"
#include "app/ui_constants.h"
#include "color/settings_record.h"
#include "color/standard.h"
#include "runtime/callbacks.h"
#include "runtime/text.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "views/detail_view.h"
#include "views/tree_view.h"

namespace color {
namespace {

void recalculateAll() {
    for (int i = 0; i < store::AllSample; ++i)
        cacleSTD(store::Lsample[i]);
}

}  // namespace

void SetStd(int, int, void*, int) {
    const int current = views::currentSample;
    // currentSample counts from 1, so sample 3 is Lsample[2]. With no table, or a number outside 1
    // to AllSample, the standard stays as it was.
    if (!store::Lsample || current < 1 || current > store::AllSample) return;
    const store::Sample& s = store::Lsample[current - 1];
    Ctrl.standardL = s.Lstar;
    Ctrl.standardA = s.astar;
    Ctrl.standardB = s.bstar;
    runtime::SetCtrlVal(app::panelHandle, PANEL_NUMERIC_7, Ctrl.standardL);
    runtime::SetCtrlVal(app::panelHandle, PANEL_NUMERIC_8, Ctrl.standardA);
    runtime::SetCtrlVal(app::panelHandle, PANEL_NUMERIC_9, Ctrl.standardB);
    runtime::SetCtrlVal(app::panelHandle, PANEL_TEXTMSG_5, runtime::fromGbk(s.name));
    recalculateAll();
    views::MapLAB(current);
}

int RECACLE(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_7, Ctrl.standardL);
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_8, Ctrl.standardA);
    runtime::GetCtrlVal(panel, PANEL_NUMERIC_9, Ctrl.standardB);
    // Without a table the typed standard is still kept in Ctrl; only the loop that indexes the
    // table is left out.
    if (store::Lsample) recalculateAll();
    views::MapLAB(views::currentSample);
    store::Edit = 1;
    return 0;
}

}  // namespace color
