#include "commands/unsaved_changes.h"

#include "runtime/dialogs.h"
#include "runtime/text.h"
#include "store/sample_table.h"

namespace commands {

QString saveFailedText(const std::string& path) {
    return "文件保存失败\n" + runtime::fromPath(path);
}

bool saveProject() {
    if (!store::Lsample || store::FileName.empty()) return true;
    if (store::SaveCacheToFile(store::FileName) != 0) {
        runtime::MessagePopup("保存", saveFailedText(store::FileName));
        return false;
    }
    store::Edit = 0;
    return true;
}

bool offerToSaveChanges() {
    if (!store::Lsample || store::Edit != 1) return true;
    if (runtime::ConfirmPopup("文件已经更改？", "是否保存?") != 1) return true;
    return saveProject();
}

}  // namespace commands
