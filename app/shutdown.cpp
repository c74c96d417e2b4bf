#include "app/startup.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/text.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"

namespace app {

void allexit() {
    if (store::Lsample) {
        if (store::Edit == 1 && runtime::ConfirmPopup("文件已经更改？", "是否保存?") == 1 &&
            store::SaveCacheToFile(store::FileName) != 0) {
            // The changes would be lost with the program: say so and stay open.
            runtime::MessagePopup("保存", "文件保存失败\n" + runtime::fromPath(store::FileName));
            return;
        }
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
