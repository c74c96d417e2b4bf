#include "app/startup.h"
#include "app/window_state.h"
#include "color/settings_record.h"
#include "color/shade_sort.h"
#include "commands/command_state.h"
#include "commands/history_recording.h"
#include "commands/history_view.h"
#include "commands/process_control.h"
#include "commands/reading_commands.h"
#include "commands/save_commands.h"
#include "runtime/callbacks.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "views/view_area.h"

namespace app {

void allexit() {
    if (store::Lsample) {
        // A save that was wanted and failed keeps the program open, changes and all.
        if (!commands::offerToSaveChanges()) return;
        store::releaseTable();
    }
    keepWindowState();
    // A reading still under way is stopped: its capture file keeps what came.
    commands::stopReading();
    // The rows of the last saves reach the history (or its queue) before the program ends.
    commands::finishHistoryRecording();
    runtime::QuitUserInterface(0);
}

void resetProgramState() {
    commands::stopReading();
    commands::finishHistoryRecording();
    commands::finishHistorySearch();
    store::releaseTable();
    store::FileName.clear();
    store::Edit = 0;
    color::Ctrl = {};
    color::ShadeBlock = 0;
    commands::forgetProcessControl();
    commands::commandState().reset();
    views::chooseSample(0);
    views::setProjectStandard(std::nullopt);
}

int PANEL_Ctrl(int, int event, void*, int, int) {
    if (event == runtime::EVENT_CLOSE) allexit();
    return 0;
}

void QUIT(int, int, void*, int) {
    allexit();
}

}  // namespace app
