/*
 * Shows one measurement's events in the log panel, reached from the current sample or from a
 * selected row of the history table. Both callbacks check their selection, obtain a HistoryRow and
 * pass it to showMeasurementLog. That function has readLog gather texts and entries inside a long
 * action, and touches the panel only after the action succeeds. Shown carries the result between
 * the two steps, and logTable turns its entries into a table model.
 */
#include "commands/record_log.h"
#include <QCoreApplication>

#include <QDir>
#include <QFileInfo>
#include <memory>

#include "commands/history_recording.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/long_action.h"
#include "runtime/table_model.h"
#include "runtime/table_operations.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "usecases/lab_record.h"
#include "views/history_table_model.h"
#include "views/view_area.h"

namespace commands {
namespace {

// The log's columns: title (translated when the table is made) and width.
struct LogColumn {
    const char* title;
    int width;
};
// QT_TRANSLATE_NOOP only marks the titles; logTable looks them up under the same "record_log"
// context, so the two contexts must match. The order here must also match the cells array in
// logTable, since values and headings are paired by index alone.
const LogColumn kLogColumns[] = {
    {QT_TRANSLATE_NOOP("record_log", "时间"), 140},
    {QT_TRANSLATE_NOOP("record_log", "事件"), 50},
    {QT_TRANSLATE_NOOP("record_log", "操作员"), 80},
    {QT_TRANSLATE_NOOP("record_log", "工作站"), 90},
    {QT_TRANSLATE_NOOP("record_log", "工程"), 160},
    {QT_TRANSLATE_NOOP("record_log", "样品"), 90},
    {QT_TRANSLATE_NOOP("record_log", "内容"), 260},
    {QT_TRANSLATE_NOOP("record_log", "原因"), 120},
};

// The log's rows as the table shows them.
runtime::TableModel* logTable(const std::vector<usecases::LogEntry>& entries) {
    auto* model = new runtime::TableModel();
    // Every beginBulk needs the endBulk below, so an early return added in between would leave the
    // model in its bulk state.
    model->beginBulk();
    const int columns = static_cast<int>(std::size(kLogColumns));
    model->insertColumns(0, columns);
    for (int c = 0; c < columns; ++c)
        model->setColumn(c, {QCoreApplication::translate("record_log", kLogColumns[c].title), true,
                             kLogColumns[c].width});
    model->insertRows(0, static_cast<int>(entries.size()));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const history::Event& e = entries[i].event;
        const int row = static_cast<int>(i);
        // One value per entry of kLogColumns: the loop below runs to that table's size, so a
        // column added there needs a value here. The project is cut to its file name, "lab/a.col"
        // becoming "a.col".
        const QString cells[] = {usecases::localTime(e.time),
                                 usecases::eventKindWord(e.kind),
                                 e.operatorName,
                                 e.workstation,
                                 QFileInfo(e.project).fileName(),
                                 e.sample,
                                 usecases::eventSummary(entries[i]),
                                 e.reason};
        for (int c = 0; c < columns; ++c)
            model->setCell(c, row, cells[c]);
    }
    model->endBulk();
    return model;
}

// What the log window's two lines say: whose events, and whether the record's chain holds.
struct Shown {
    // Stays empty when the log cannot be read or the measurement is not found, so the panel's
    // second line is then cleared of the previous log's text.
    QString what, chain;
    std::vector<usecases::LogEntry> entries;
};

Shown readLog(const history::HistoryRow& row, const QString& folder) {
    Shown shown;
    usecases::HistoryFailure failure;
    const auto log = usecases::measurementLog(folder, row, failure);
    if (!log) {
        shown.what = QCoreApplication::translate("record_log", "历史记录无法读取：") +
                     historyProblemText(failure);
        return shown;
    }
    // The read succeeded but found no such measurement, which gets its own message rather than a
    // failure text.
    if (!log->measurement) {
        shown.what = QCoreApplication::translate("record_log",
                                                 "样品 %1（%2）不在历史记录中：保存工程后才有记录")
                         .arg(row.sample, row.measured);
        return shown;
    }
    shown.what = QCoreApplication::translate("record_log", "样品 %1（测量 %2，%3）的事件：%4 条")
                     .arg(row.sample)
                     .arg(*log->measurement)
                     .arg(row.measured)
                     .arg(log->entries.size());
    shown.entries = log->entries;
    // Verification comes after the entries are stored, so when it cannot run the events are still
    // shown and only the chain line reports the failure.
    const auto verification = usecases::verifyLabRecord(folder, failure);
    shown.chain = verification ? QCoreApplication::translate("record_log", "记录校验 ") +
                                     usecases::verificationText(*verification)
                               : QCoreApplication::translate("record_log", "记录无法校验：") +
                                     historyProblemText(failure);
    return shown;
}

}  // namespace

void showMeasurementLog(const history::HistoryRow& row) {
    // The lambda shares ownership of the result and copies row and folder, so it relies on no
    // local of this function.
    const auto shown = std::make_shared<Shown>();
    const QString folder = QDir::currentPath();
    if (!runtime::runLongAction(QCoreApplication::translate("record_log", "事件记录"),
                                QCoreApplication::translate("record_log", "正在读取事件记录…"),
                                [shown, row, folder] { *shown = readLog(row, folder); }))
        return;
    const int panel = ui::panel6Handle;
    runtime::SetPanelTitle(panel,
                           QCoreApplication::translate("record_log", "事件记录 - ") + row.sample);
    runtime::SetCtrlVal(panel, PANEL_6_WHAT, shown->what);
    runtime::SetCtrlVal(panel, PANEL_6_CHAIN, shown->chain);
    runtime::SetTableModel(panel, PANEL_6_TABLE, logTable(shown->entries), false);
    // Widths are set once the model is in place; this call counts columns from 1, whereas the
    // model's setColumn counts from 0.
    for (std::size_t c = 0; c < std::size(kLogColumns); ++c)
        runtime::SetTableColumnWidth(panel, PANEL_6_TABLE, static_cast<int>(c) + 1,
                                     kLogColumns[c].width);
    runtime::DisplayPanel(panel);
}

int showSampleLog(int, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    const int current = views::currentSample();
    // Samples count from 1 here: with 10 in the table, 1 to 10 pass, and sample 10 becomes record
    // 9 for openProjectRows.
    if (!store::Lsample || current < 1 || current > store::AllSample) {
        runtime::MessagePopup(QCoreApplication::translate("record_log", "历史记录"),
                              QCoreApplication::translate("record_log", "请选择样品"));
        return 0;
    }
    // Saves go to the history on a thread of their own: the last one is in before reading.
    finishHistoryRecording();
    const auto rows = openProjectRows({current - 1});
    if (!rows.empty()) showMeasurementLog(rows.front());
    return 0;
}

int historyRowLog(int, int, int event, void*, int, int) {
    if (event != runtime::EVENT_COMMIT) return 0;
    // The cast gives null when the table holds no model or one of another type, and the test below
    // checks that before it asks for rows.
    const auto* model = qobject_cast<views::HistoryTableModel*>(
        runtime::tableModel(ui::panel4Handle, PANEL_4_TABLE));
    const int row = runtime::currentTableRow(ui::panel4Handle, PANEL_4_TABLE);
    if (!model || row < 0 || row >= static_cast<int>(model->rows().size())) {
        runtime::MessagePopup(QCoreApplication::translate("record_log", "事件记录"),
                              QCoreApplication::translate("record_log", "请先在表中选择一条记录"));
        return 0;
    }
    showMeasurementLog(model->rows()[static_cast<std::size_t>(row)]);
    return 0;
}

int eventLogPanel(int panel, int event, void*, int, int) {
    // Closing only hides the panel, so the same handle can be filled and displayed again for the
    // next log.
    if (event == runtime::EVENT_CLOSE) runtime::HidePanel(panel);
    return 0;
}

}  // namespace commands
