/*
 * Passes the notes text between its box on the main panel and the callers, keeping no copy, and
 * flags typed changes.
 */
#include "commands/notes_box.h"

#include "runtime/callbacks.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"

namespace commands {

QString shownNotes() {
    QString notes;
    runtime::GetCtrlVal(ui::panelHandle, PANEL_TEXTBOX, notes);
    return notes;
}

void showNotes(const QString& notes) {
    runtime::SetCtrlVal(ui::panelHandle, PANEL_TEXTBOX, notes);
}

int NotesChanged(int, int, int event, void*, int, int) {
    // Typing while no project is open marks nothing.
    if (event == runtime::EVENT_VAL_CHANGED && store::Lsample) store::Edit = 1;
    return 0;
}

}  // namespace commands
