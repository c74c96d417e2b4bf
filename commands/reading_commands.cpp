#include "commands/reading_commands.h"
#include <QCoreApplication>

#include "commands/library_standards.h"

#include <algorithm>

#include "commands/history_recording.h"
#include "commands/meter_check.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <memory>

#include "commands/project_commands.h"
#include "commands/save_commands.h"
#include "instrument/capture_conversion.h"
#include "instrument/port_names.h"
#include "instrument/transfer.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/user_interface.h"
#include "serial/meter_transfer.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/view_area.h"

namespace commands {
namespace {

using Status = instrument::TransferStatus;

// The transfer under way, if any; one at a time. Its thread is stopped and waited for when the
// program ends with it still running.
std::unique_ptr<serial::MeterTransfer>& runningTransfer() {
    static std::unique_ptr<serial::MeterTransfer> transfer;
    return transfer;
}
// The last one that ended, kept until the next ends: its end is still being said when it is let
// go, so it cannot go at once.
std::unique_ptr<serial::MeterTransfer>& endedTransfer() {
    static std::unique_ptr<serial::MeterTransfer> transfer;
    return transfer;
}

void showProgressText(const QString& text) {
    runtime::SetCtrlVal(ui::panel3Handle, PANEL_3_TEXTMSG, text);
}

}  // namespace

void Rs232c(int, int, void*, int) {
    warnOfDueTileChecks();
    runtime::DisplayPanel(ui::panel3Handle);
}

int quxiaochushu(int, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    if (transferRunning()) {
        runningTransfer()->cancel();  // what was received is kept and offered for saving
        showProgressText(QCoreApplication::translate("reading", "正在取消…"));
        return 0;
    }
    runtime::HidePanel(ui::panel3Handle);
    return 0;
}

namespace {

// Where the readings are offered to go: the folder of the project last open (the working
// folder before any), under today's date, "2026-12-17.col", "2026-12-17-2.col", ... so an
// earlier day's file is never the one offered.
QString suggestedProjectPath() {
    const QDir folder = projectFolder();
    const QString day = QDate::currentDate().toString("yyyy-MM-dd");
    QString name = day + ".col";
    for (int n = 2; QFileInfo::exists(folder.filePath(name)); ++n)
        name = QString("%1-%2.col").arg(day).arg(n);
    return folder.absoluteFilePath(name);
}

// The samples of the project at `path` after those of the open project, unsaved; false (said)
// when they cannot be read.
bool addToOpenProject(const std::string& path) {
    int count = 0;
    store::SampleTable added;
    if (store::ChekSampleNumber(path, count) != 0 || store::MapCache(added, path, count) != 0 ||
        store::appendTable(store::openTable, added) != 0) {
        runtime::MessagePopup(QCoreApplication::translate("reading", "读数"),
                              QCoreApplication::translate("reading", "读数无法追加到当前工程：") +
                                  text::fromPath(path));
        return false;
    }
    store::Edit = 1;
    views::refreshViews(views::TableChange::Samples);
    runtime::ShowStatusMessage(
        ui::panelHandle,
        QCoreApplication::translate("reading", "已将 %1 个样品追加到 %2（尚未保存）")
            .arg(added.count)
            .arg(text::fromPath(store::FileName)),
        10000);
    return true;
}

// After the readings were saved: open them, add them to the open project, or leave both.
void offerTheReadings(const std::string& projectPath, int samples) {
    const QString saved = QCoreApplication::translate("reading", "读数已存为 %1（%2 个样品）。")
                              .arg(text::fromPath(projectPath))
                              .arg(samples);
    const bool projectOpen =
        store::Lsample && !store::FileName.empty() && store::FileName != projectPath;
    if (!projectOpen) {
        if (runtime::ChoicePopup(
                QCoreApplication::translate("reading", "读数"),
                saved + QCoreApplication::translate("reading", "\n是否打开这个工程？"),
                {QCoreApplication::translate("reading", "打开(&O)"),
                 QCoreApplication::translate("reading", "不打开")},
                1) == 0) {
            openProject(projectPath);
            offerLibraryStandard();
        }
        return;
    }
    enum { kOpen, kAdd, kLeave };
    const int choice = runtime::ChoicePopup(
        QCoreApplication::translate("reading", "读数"),
        saved +
            QCoreApplication::translate("reading", "\n打开这个新工程，还是把读数追加到当前工程 ") +
            text::fromPath(store::FileName) + QCoreApplication::translate("reading", "？"),
        {QCoreApplication::translate("reading", "打开新工程(&O)"),
         QCoreApplication::translate("reading", "追加到当前工程(&A)"),
         QCoreApplication::translate("reading", "都不")},
        kLeave);
    if (choice == kOpen) {
        openProject(projectPath);
        offerLibraryStandard();
    }
    if (choice == kAdd) addToOpenProject(projectPath);
}

}  // namespace

void saveCaptureAsProject(const std::string& capturePath,
                          const instrument::TransferResult* transfer) {
    const int announced = transfer ? transfer->count : -1;
    const std::vector<int> cut = transfer ? transfer->cut : std::vector<int>{};
    runtime::FileRequest request{suggestedProjectPath(), "*.col",
                                 QCoreApplication::translate("reading", "保存数据文件"),
                                 runtime::VAL_SAVE_BUTTON};
    const std::optional<QString> chosen = runtime::dialogService().selectFile(request);
    const std::string projectPath = chosen ? text::toPath(*chosen) : std::string();
    if (!chosen) {
        // Nothing is lost: the operator is told where the capture is and how to convert it.
        if (announced >= 0) {
            runtime::MessagePopup(QCoreApplication::translate("reading", "保存数据文件"),
                                  QCoreApplication::translate("reading", "采集文件保存在 ") +
                                      QFileInfo(text::fromPath(capturePath)).absoluteFilePath() +
                                      QCoreApplication::translate(
                                          "reading", "\n可用 接口 > 导入采集文件 转换为工程"));
        }
        return;
    }
    if (!mayWriteTo(projectPath, QCoreApplication::translate("reading", "保存数据文件"))) return;
    const std::optional<instrument::CaptureConversion> converted =
        instrument::projectFromCapture(capturePath, cut);
    if (!converted ||
        !saveAndRecord(projectPath, converted->bytes, converted->samples, capturePath)) {
        runtime::MessagePopup(QCoreApplication::translate("reading", "保存数据文件"),
                              saveFailedText(projectPath));
        return;
    }
    const instrument::CaptureConversion& conversion = *converted;
    // Every record that did not become a sample is said: the operator measures it again.
    QStringList lines;
    if (announced >= 0 && conversion.samples < announced) {
        lines << QCoreApplication::translate("reading", "仪器共有 %1 条记录，只有 %2 条存入工程")
                     .arg(announced)
                     .arg(conversion.samples);
    }
    const auto said = [&lines](const std::vector<int>& records, const QString& what) {
        if (!records.empty())
            lines << what.arg(QString::fromStdString(instrument::recordList(records)));
    };
    if (transfer)
        said(transfer->unanswered,
             QCoreApplication::translate("reading", "第 %1 条记录未及时应答，未存入工程"));
    said(cut, QCoreApplication::translate(
                  "reading", "第 %1 条记录传输中断，未存入工程（原样保留在采集文件中）"));
    std::vector<int> unreadable;
    for (const int record : conversion.skipped) {
        if (std::find(cut.begin(), cut.end(), record) == cut.end()) unreadable.push_back(record);
    }
    said(unreadable, QCoreApplication::translate(
                         "reading", "第 %1 条记录无法读取，未存入工程（原样保留在采集文件中）"));
    if (!lines.isEmpty())
        runtime::MessagePopup(QCoreApplication::translate("reading", "保存数据文件"),
                              lines.join('\n'));
    offerTheReadings(projectPath, conversion.samples);
}

namespace {

// What the transfer came to, said and offered for saving, back in the window's thread.
void transferEnded(const QString& where, const serial::TransferOutcome& outcome) {
    if (!outcome.opened) {
        runtime::MessagePopup(QCoreApplication::translate("reading", "读数"),
                              QCoreApplication::translate("reading", "串口 ") + where +
                                  QCoreApplication::translate("reading", " 无法打开"));
        return;
    }
    const instrument::TransferResult& result = outcome.result;
    runtime::HidePanel(ui::panel3Handle);
    const QString received = QCoreApplication::translate("reading", "已读取 %1 条，共 %2 条")
                                 .arg(result.received)
                                 .arg(result.count);
    showProgressText(received);

    switch (result.status) {
        case Status::NoAnswer:
            runtime::MessagePopup(QCoreApplication::translate("reading", "读数"),
                                  QCoreApplication::translate("reading", "仪器无应答：") + where);
            return;
        case Status::CaptureFailed:
            // Not made at all, or a line that could not be written (a full disk).
            if (result.capturePath.empty()) {
                runtime::MessagePopup(QCoreApplication::translate("reading", "读数"),
                                      QCoreApplication::translate("reading", "采集文件无法创建"));
                return;
            }
            runtime::MessagePopup(
                QCoreApplication::translate("reading", "读数"),
                QCoreApplication::translate("reading", "采集文件写入失败，") + received);
            break;
        case Status::Silent:
            runtime::MessagePopup(QCoreApplication::translate("reading", "读数"),
                                  QCoreApplication::translate("reading", "仪器无应答：") + where +
                                      QCoreApplication::translate("reading", "，") + received);
            break;
        case Status::HungUp:
            runtime::MessagePopup(QCoreApplication::translate("reading", "读数"),
                                  QCoreApplication::translate("reading", "仪器连接已断开：") +
                                      where + QCoreApplication::translate("reading", "，") +
                                      received);
            break;
        case Status::Flooded:
            runtime::MessagePopup(QCoreApplication::translate("reading", "读数"),
                                  QCoreApplication::translate("reading", "仪器数据异常：") + where +
                                      QCoreApplication::translate("reading", "，") + received);
            break;
        case Status::Cancelled:
        case Status::Completed: break;
    }
    // A transfer that broke off (or was stopped) still offers what it read.
    if (result.status == Status::Completed || result.received > 0) {
        saveCaptureAsProject(result.capturePath, &result);
    }
}

}  // namespace

bool transferRunning() {
    return runningTransfer() != nullptr;
}

int readformvexa(int panel, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT || transferRunning()) return 0;
    int port = 1;
    runtime::GetCtrlVal(panel, PANEL_3_COMPORT, port);
    const std::string device = instrument::portDevice(port);
    // Every message names the port and its device, so the operator knows which line to check.
    const QString where =
        QCoreApplication::translate("reading", "COM%1（%2）").arg(port).arg(text::fromPath(device));
    showProgressText(QCoreApplication::translate("reading", "正在连接仪器…"));

    // The meter is read on a thread of its own; its progress and its end come back here as
    // signals, so the window answers while the records come.
    auto& transfer = runningTransfer();
    transfer = std::make_unique<serial::MeterTransfer>(QString::fromStdString(device), "");
    serial::MeterTransfer* reading = transfer.get();
    QObject::connect(reading, &serial::MeterTransfer::recordStarts, reading, [](int j, int n) {
        showProgressText(
            QCoreApplication::translate("reading", "正在读取第 %1 条，共 %2 条").arg(j + 1).arg(n));
    });
    QObject::connect(reading, &serial::MeterTransfer::recordDone, reading, [](int j, int n) {
        runtime::SetCtrlVal(ui::panel3Handle, PANEL_3_NUMERICSLIDE, j * 100 / n);
    });
    QObject::connect(reading, &QThread::finished, reading, [where] {
        // The transfer is let go first: the save and its questions that follow may well start
        // the next one.
        endedTransfer() = std::move(runningTransfer());
        const serial::TransferOutcome outcome = endedTransfer()->outcome();
        transferEnded(where, outcome);
    });
    reading->start();
    return 0;
}

void stopReading() {
    // Each stops its thread and waits for it as it goes.
    runningTransfer().reset();
    endedTransfer().reset();
}

void ImportCapture(int, int, void*, int) {
    std::string capturePath;
    if (runtime::FileSelectPopup("", "*.dat",
                                 QCoreApplication::translate("reading", "导入采集文件"),
                                 runtime::VAL_LOAD_BUTTON, capturePath) == 0) {
        return;
    }
    saveCaptureAsProject(capturePath);
}

}  // namespace commands
