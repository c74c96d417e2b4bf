#include "commands/history_recording.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <QThreadPool>

#include "color/settings_record.h"
#include "commands/command_state.h"
#include "history/history_row.h"
#include "history/recorder.h"
#include "history/save_recording.h"
#include "runtime/dialogs.h"
#include "runtime/long_action.h"
#include "runtime/user_interface.h"
#include "runtime/window_inbox.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "usecases/project_saving.h"
#include "views/view_area.h"

namespace commands {
namespace {

// One thread, so the recordings keep their order and never compete for the queue file.
QThreadPool& recorder() {
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool();
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return *pool;
}

// The recordings' results, on their way to the window's thread. Never destroyed: a result may
// still be on its way as the program ends.
runtime::WindowInbox& results() {
    static auto* inbox = new runtime::WindowInbox();
    return *inbox;
}

// What became of one recording, said once on the status bar (on the window's thread).
void showResult(const history::RecordResult& result, const QString& project) {
    // Samples neither the history nor the queue could take are not a line on the status bar:
    // the operator must know they are in the project file only.
    if (result.outcome == history::Outcome::Failed) {
        runtime::MessagePopup(
            QCoreApplication::translate("history_recording", "历史记录"),
            QCoreApplication::translate("history_recording",
                                        "历史记录未能写入，本地暂存也无法保存（%1）：\n%2\n"
                                        "样品已保存在工程文件中，可稍后用 vexa-cli history import "
                                        "补录。")
                .arg(project, result.problem));
        commandState().historyWaiting = true;
        return;
    }
    if (!result.queueSetAside.isEmpty()) {
        runtime::ShowStatusMessage(
            ui::panelHandle,
            QCoreApplication::translate("history_recording", "本地暂存文件已损坏，已改名保留为 ") +
                result.queueSetAside +
                QCoreApplication::translate("history_recording", "，并新建了暂存文件"),
            15000);
    }
    if (result.entriesSetAside > 0) {
        runtime::ShowStatusMessage(
            ui::panelHandle,
            QCoreApplication::translate(
                "history_recording",
                "本地暂存中有 %1 次保存无法读取（%2），已移至一旁（vexa-cli history queue "
                "可查）；其样品仍在工程文件中")
                .arg(result.entriesSetAside)
                .arg(result.entrySetAside),
            15000);
    }
    // Refused rows are never sent again: each refusal is said, with the database's reason.
    if (result.refused > 0) {
        runtime::ShowStatusMessage(
            ui::panelHandle,
            QCoreApplication::translate(
                "history_recording",
                "历史记录拒收 %1 条（%2）：%3；这些样品已留在本地，vexa-cli history queue 可查")
                .arg(result.refused)
                .arg(project, result.refusedReason),
            15000);
        if (result.outcome == history::Outcome::Recorded) {
            commandState().historyWaiting = false;
            return;
        }
    }
    bool& waiting = commandState().historyWaiting;
    switch (result.outcome) {
        case history::Outcome::Off: break;
        case history::Outcome::Recorded:
            if (waiting) {
                runtime::ShowStatusMessage(
                    ui::panelHandle,
                    QCoreApplication::translate("history_recording", "历史记录已补发"));
            } else if (result.added > 0) {
                runtime::ShowStatusMessage(
                    ui::panelHandle,
                    QCoreApplication::translate("history_recording", "历史记录新增 %1 条（%2）")
                        .arg(result.added)
                        .arg(project));
            }
            waiting = false;
            break;
        case history::Outcome::Queued:
            // Once, until the history is reached again.
            if (!waiting) {
                runtime::ShowStatusMessage(
                    ui::panelHandle,
                    result.waiting >= 0
                        ? QCoreApplication::translate(
                              "history_recording",
                              "历史记录数据库暂时无法写入：%1 条记录暂存本地，恢复后自动补发")
                              .arg(result.waiting)
                        : QCoreApplication::translate(
                              "history_recording",
                              "历史记录数据库暂时无法写入：记录暂存本地（暂存条数无法读取），"
                              "恢复后自动补发"));
            }
            waiting = true;
            break;
        case history::Outcome::Failed: break;  // said above
    }
}

}  // namespace

bool saveAndRecord(const std::string& path, std::string_view bytes, int samples,
                   const std::string& capturePath, int* handle) {
    // Everything the recording needs is taken now: the tolerances and the folder may change
    // before its turn comes.
    const history::Recording recording{color::Ctrl, text::fromPath(capturePath),
                                       QDir::currentPath(), history::Unchanged::Skip};
    history::Kept kept;
    if (!usecases::saveRecorded(path, bytes, samples, recording, kept, handle)) return false;
    // What the averages saved now were made of, noted once their samples are sent.
    std::vector<usecases::AverageNote> averages = std::move(commandState().averagesToNote);
    commandState().averagesToNote.clear();
    if (kept.state == history::Kept::State::Off) return true;
    const QString project = QFileInfo(text::fromPath(path)).fileName();
    const QString fullPath = QFileInfo(text::fromPath(path)).absoluteFilePath();
    recorder().start([kept, project, fullPath, averages, folder = recording.folder] {
        const history::RecordResult result = history::sendKept(kept);
        std::string problem;
        const bool noted = usecases::noteAverages(folder, fullPath, averages, problem);
        results().post([result, project, noted, problem] {
            showResult(result, project);
            if (!noted) {
                runtime::ShowStatusMessage(
                    ui::panelHandle,
                    QCoreApplication::translate("history_recording",
                                                "历史记录未能记下平均值由哪些读数得来：%1")
                        .arg(QString::fromStdString(problem)),
                    15000);
            }
        });
    });
    return true;
}

void finishHistoryRecording() {
    if (recorder().activeThreadCount() > 0) {
        runtime::BusyCursor busy;
        recorder().waitForDone();
    }
    recorder().waitForDone();
    // The results were posted to the window's thread: show them now.
    results().deliverPending();
}

std::vector<history::HistoryRow> openProjectRows(const std::vector<int>& records) {
    return history::rowsOf(text::fromPath(store::FileName), store::openSamples(), records,
                           color::Ctrl, {}, views::projectStandard());
}

QString historyProblemText(const usecases::HistoryFailure& failure) {
    return failure.off ? QCoreApplication::translate("history_recording",
                                                     "历史记录已关闭（vexa-cm.ini 中 history=off）")
                       : failure.problem;
}

}  // namespace commands
