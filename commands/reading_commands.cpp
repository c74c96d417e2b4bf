#include "commands/reading_commands.h"

#include "commands/history_recording.h"

#include <QFileInfo>
#include <QStringList>
#include <ctime>

#include "commands/command_state.h"
#include "commands/save_commands.h"
#include "instrument/capture_conversion.h"
#include "instrument/capture_file.h"
#include "instrument/port_names.h"
#include "instrument/transfer.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/user_interface.h"
#include "serial/serial_port.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"

namespace commands {
namespace {

using Status = instrument::TransferStatus;

void showProgressText(const QString& text) {
    runtime::SetCtrlVal(ui::panel3Handle, PANEL_3_TEXTMSG, text);
}

}  // namespace

void Rs232c(int, int, void*, int) {
    runtime::DisplayPanel(ui::panel3Handle);
}

int quxiaochushu(int, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    if (commandState().transferRunning) {
        commandState().cancelRequested = true;  // what was received is kept and offered for saving
        showProgressText("正在取消…");
        return 0;
    }
    runtime::HidePanel(ui::panel3Handle);
    return 0;
}

void saveCaptureAsProject(const std::string& capturePath, int announced) {
    std::string projectPath;
    if (runtime::FileSelectPopup("", "*.col", "保存数据文件", runtime::VAL_SAVE_BUTTON,
                                 projectPath) == 0) {
        // Nothing is lost: the operator is told where the capture is and how to convert it.
        if (announced >= 0) {
            runtime::MessagePopup("保存数据文件",
                                  "采集文件保存在 " +
                                      QFileInfo(text::fromPath(capturePath)).absoluteFilePath() +
                                      "\n可用 接口 > 导入采集文件 转换为工程");
        }
        return;
    }
    instrument::CaptureConversion conversion;
    if (!instrument::convertCapture(capturePath, projectPath, &conversion)) {
        runtime::MessagePopup("保存数据文件", saveFailedText(projectPath));
        return;
    }
    recordInHistory(projectPath, capturePath);
    // Every record that did not become a sample is said: the operator measures it again.
    QStringList lines;
    if (announced >= 0 && conversion.samples < announced) {
        lines << QString("仪器共有 %1 条记录，只有 %2 条存入工程")
                     .arg(announced)
                     .arg(conversion.samples);
    }
    if (!conversion.skipped.empty()) {
        lines << QString("第 %1 条记录无法读取，未存入工程（原样保留在采集文件中）")
                     .arg(QString::fromStdString(instrument::recordList(conversion.skipped)));
    }
    if (!lines.isEmpty()) runtime::MessagePopup("保存数据文件", lines.join('\n'));
}

int readformvexa(int panel, int, int event, void*, int, int) {
    CommandState& state = commandState();
    if (event != runtime::EVENT_COMMIT || state.transferRunning) return 0;
    state.transferRunning = true;
    state.cancelRequested = false;
    struct Done {
        ~Done() { commandState().transferRunning = false; }
    } done;

    int port = 1;
    runtime::GetCtrlVal(panel, PANEL_3_COMPORT, port);
    const std::string device = instrument::portDevice(port);
    // Every message names the port and its device, so the operator knows which line to check.
    const QString where = QString("COM%1（%2）").arg(port).arg(text::fromPath(device));
    serial::QtSerialLine line;
    if (!line.open(QString::fromStdString(device))) {
        runtime::MessagePopup("读数", "串口 " + where + " 无法打开");
        return 0;
    }
    showProgressText("正在连接仪器…");
    instrument::TransferObserver observer;
    observer.processEvents = runtime::ProcessSystemEvents;
    observer.recordStarts = [](int j, int n) {
        showProgressText(QString("正在读取第 %1 条，共 %2 条").arg(j + 1).arg(n));
    };
    observer.recordDone = [](int j, int n) {
        runtime::SetCtrlVal(ui::panel3Handle, PANEL_3_NUMERICSLIDE, j * 100 / n);
    };
    observer.cancelled = [] { return commandState().cancelRequested; };
    const instrument::TransferResult result =
        instrument::runTransfer(line, "", instrument::localNow, observer);
    line.close();
    runtime::HidePanel(ui::panel3Handle);
    const QString received =
        QString("已读取 %1 条，共 %2 条").arg(result.received).arg(result.count);
    showProgressText(received);

    switch (result.status) {
        case Status::NoAnswer: runtime::MessagePopup("读数", "仪器无应答：" + where); return 0;
        case Status::CaptureFailed:
            // Not made at all, or a line that could not be written (a full disk).
            if (result.capturePath.empty()) {
                runtime::MessagePopup("读数", "采集文件无法创建");
                return 0;
            }
            runtime::MessagePopup("读数", "采集文件写入失败，" + received);
            break;
        case Status::Silent:
            runtime::MessagePopup("读数", "仪器无应答：" + where + "，" + received);
            break;
        case Status::HungUp:
            runtime::MessagePopup("读数", "仪器连接已断开：" + where + "，" + received);
            break;
        case Status::Flooded:
            runtime::MessagePopup("读数", "仪器数据异常：" + where + "，" + received);
            break;
        case Status::Cancelled:
        case Status::Completed: break;
    }
    // A transfer that broke off (or was stopped) still offers what it read.
    if (result.status == Status::Completed || result.received > 0) {
        saveCaptureAsProject(result.capturePath, result.count);
    }
    return 0;
}

void ImportCapture(int, int, void*, int) {
    std::string capturePath;
    if (runtime::FileSelectPopup("", "*.dat", "导入采集文件", runtime::VAL_LOAD_BUTTON,
                                 capturePath) == 0) {
        return;
    }
    saveCaptureAsProject(capturePath);
}

}  // namespace commands
