#include "commands/unsaved_changes.h"

#include "runtime/dialogs.h"
#include "runtime/text.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "ui/handles.h"

namespace commands {

QString saveFailedText(const std::string& path) {
    return "文件保存失败\n" + runtime::fromPath(path);
}

namespace {

QString unread;

}  // namespace

void setUnreadLines(const QString& text) {
    unread = text;
}

const QString& unreadLines() {
    return unread;
}

bool saveProject() {
    if (!store::Lsample || store::FileName.empty()) return true;
    if (!unread.isEmpty() &&
        runtime::ConfirmPopup("保存", unread + "，保存将删去这些内容。是否保存?") != 1) {
        return false;
    }
    if (store::SaveCacheToFile(store::FileName) != 0) {
        runtime::MessagePopup("保存", saveFailedText(store::FileName));
        return false;
    }
    store::Edit = 0;
    unread.clear();  // the file now holds what the program holds
    runtime::ShowStatusMessage(ui::panelHandle, "已保存 " + runtime::fromPath(store::FileName));
    return true;
}

bool offerToSaveChanges() {
    if (!store::Lsample || store::Edit != 1) return true;
    // Escape and closing the question cancel: a stray key never discards the changes.
    enum { kSave, kDiscard, kCancel };
    switch (
        runtime::ChoicePopup("文件已经更改？", "是否保存?", {"保存", "不保存", "取消"}, kCancel)) {
        case kSave: return saveProject();
        case kDiscard: return true;
        default: return false;
    }
}

}  // namespace commands
