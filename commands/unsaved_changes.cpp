/*
 * Saves the open project, table first and notes second, and lowers store::Edit only when both
 * writes have worked. NotesChanged raises that flag and offerToSaveChanges reads it to decide
 * whether to ask. The text given to setUnreadLines waits in a file-level variable until a
 * completed save empties it.
 */
#include "commands/unsaved_changes.h"

#include "commands/history_recording.h"

#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/user_interface.h"
#include "store/project_notes.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"

namespace commands {

QString saveFailedText(const std::string& path) {
    return "文件保存失败\n" + text::fromPath(path);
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

QString shownNotes() {
    QString notes;
    runtime::GetCtrlVal(ui::panelHandle, PANEL_TEXTBOX, notes);
    return notes;
}

void showNotes(const QString& notes) {
    runtime::SetCtrlVal(ui::panelHandle, PANEL_TEXTBOX, notes);
}

int NotesChanged(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_VAL_CHANGED && store::Lsample) store::Edit = 1;
    return 0;
}

bool saveProject() {
    if (!store::Lsample || store::FileName.empty()) return true;
    // Any answer but 1 leaves before either file is written, with Edit and the unread text
    // untouched, so the next save asks again.
    if (!unread.isEmpty() &&
        runtime::ConfirmPopup("保存", unread + "，保存将删去这些内容。是否保存?") != 1) {
        return false;
    }
    if (store::SaveCacheToFile(store::FileName) != 0) {
        runtime::MessagePopup("保存", saveFailedText(store::FileName));
        return false;
    }
    // The table is already written when this fails; Edit keeps its value, so a changed project
    // still counts as changed.
    if (!store::saveNotes(store::FileName, shownNotes().toStdString())) {
        runtime::MessagePopup("保存", saveFailedText(store::notesPath(store::FileName)));
        return false;
    }
    store::Edit = 0;
    unread.clear();  // the file now holds what the program holds
    runtime::ShowStatusMessage(ui::panelHandle, "已保存 " + text::fromPath(store::FileName));
    // Comes last, so a save that stopped at the table or the notes is not recorded.
    recordInHistory(store::FileName);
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
