#include "app/startup.h"
#include "commands/unsaved_changes.h"
#include "runtime/callbacks.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"

namespace app {

void allexit() {
    if (store::Lsample) {
        // A save that was wanted and failed keeps the program open, changes and all.
        if (!commands::offerToSaveChanges()) return;
        store::releaseTable();
    }
    runtime::QuitUserInterface(0);
}

int PANEL_Ctrl(int, int event, void*, int, int) {
    if (event == runtime::EVENT_CLOSE) allexit();
    return 0;
}

void QUIT(int, int, void*, int) {
    allexit();
}

}  // namespace app
