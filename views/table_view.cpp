#include "views/table_view.h"

#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/table_operations.h"
#include "runtime/text.h"
#include "runtime/user_interface.h"
#include "store/sample_table.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace views {
namespace {

constexpr const char* kTitles[] = {"样品名称", "采集时间", "L*",  "a*", "b*",
                                   "dL*",      "da*",      "db*", "de*"};
constexpr int kColumns = 9;

}  // namespace

int CheckTABLE(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) showView(View::Table);
    return 0;
}

int MapTableLAB() {
    using namespace runtime;
    const int panel = ui::panelHandle;
    const TableUpdate update(panel, PANEL_TABLE);
    int columns = 0;
    int rows = 0;
    GetNumTableColumns(panel, PANEL_TABLE, columns);
    if (columns > 0) DeleteTableColumns(panel, PANEL_TABLE, 1, -1);
    GetNumTableRows(panel, PANEL_TABLE, rows);
    if (rows > 0) DeleteTableRows(panel, PANEL_TABLE, 1, -1);
    InsertTableColumns(panel, PANEL_TABLE, -1, kColumns);
    for (int column = 1; column <= kColumns; ++column) {
        SetTableColumnAttribute(panel, PANEL_TABLE, column, ColumnAttribute::Title,
                                QString(kTitles[column - 1]));
    }
    for (int column : {1, 2}) {
        SetTableColumnAttribute(panel, PANEL_TABLE, column, ColumnAttribute::TextCells, true);
        SetTableColumnAttribute(panel, PANEL_TABLE, column, ColumnAttribute::Width, 80);
    }
    return 0;
}

void ViewTable() {
    using runtime::Attribute;
    if (checkedItemCount() < 1) {
        runtime::MessagePopup("表格显示", "请选择数据");
        return;
    }
    if (!store::Lsample) {
        runtime::MessagePopup("表格显示", "请打开文件，并选择要显示的数据");
        return;
    }
    runtime::SetCtrlAttribute(ui::panelHandle, PANEL_TABLE, Attribute::Visible, 0);
    {
        const runtime::TableUpdate update(ui::panelHandle, PANEL_TABLE);
        for (int i = 1; i <= store::AllSample; ++i) {
            if (sampleChecked(i)) InstTableLAB(store::Lsample[i - 1]);
        }
    }
    runtime::SetCtrlAttribute(ui::panelHandle, PANEL_TABLE, Attribute::Visible, 1);
}

int InstTableLAB(const store::Sample& record) {
    using runtime::SetTableCellVal;
    const int panel = ui::panelHandle;
    int rows = 0;
    runtime::GetNumTableRows(panel, PANEL_TABLE, rows);
    const int row = rows + 1;
    runtime::InsertTableRows(panel, PANEL_TABLE, -1, 1);
    SetTableCellVal(panel, PANEL_TABLE, 1, row, runtime::fromGbk(record.name));
    SetTableCellVal(panel, PANEL_TABLE, 2, row,
                    QString::asprintf("%d-%02d-%02d", record.year, record.month, record.day));
    const double values[] = {record.Lstar,  record.astar,  record.bstar, record.dLstar,
                             record.dastar, record.dbstar, record.dEstar};
    for (int column = 3; column <= kColumns; ++column) {
        SetTableCellVal(panel, PANEL_TABLE, column, row, values[column - 3]);
    }
    return 0;
}

}  // namespace views
