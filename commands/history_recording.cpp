#include "commands/history_recording.h"

#include <QDir>

#include "color/settings_record.h"
#include "commands/command_state.h"
#include "history/recorder.h"
#include "runtime/user_interface.h"
#include "text/text.h"
#include "ui/handles.h"

namespace commands {
void recordInHistory(const std::string& projectPath, const std::string& capturePath) {
    const history::RecordResult result = history::recordProjectFile(
        projectPath, color::Ctrl, text::fromPath(capturePath), QDir::currentPath());
    bool& waiting = commandState().historyWaiting;
    switch (result.outcome) {
        case history::Outcome::Off: break;
        case history::Outcome::Recorded:
            if (waiting) runtime::ShowStatusMessage(ui::panelHandle, "历史记录已补发");
            waiting = false;
            break;
        case history::Outcome::Queued:
        case history::Outcome::Failed:
            // Once, until the history is reached again.
            if (!waiting) {
                runtime::ShowStatusMessage(
                    ui::panelHandle,
                    result.outcome == history::Outcome::Queued
                        ? QString("历史记录数据库无法连接：%1 条记录暂存本地，恢复后自动补发")
                              .arg(result.waiting)
                        : QString("历史记录未能写入：") + result.problem);
            }
            waiting = true;
            break;
    }
}

}  // namespace commands
