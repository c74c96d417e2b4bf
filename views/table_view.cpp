#include "views/table_view.h"

#include <vector>

#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/table_operations.h"
#include "store/sample_table.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/sample_table_model.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace views {
namespace {

// The ten columns fit the view area at the definition's size without scrolling; a formula's
// column after dE* takes the width of a value.
constexpr int kNameWidth = 96, kDateWidth = 84, kValueWidth = 62, kVerdictWidth = 56;

void showRecords(std::vector<int> records) {
    auto* model = new SampleTableModel(std::move(records));
    const int verdict = model->verdictColumn();
    runtime::SetTableModel(ui::panelHandle, PANEL_TABLE, model, /*sortable=*/true);
    for (int column = 0; column <= verdict; ++column) {
        const int width = column == verdict                        ? kVerdictWidth
                          : column == SampleTableModel::NameColumn ? kNameWidth
                          : column == SampleTableModel::DateColumn ? kDateWidth
                                                                   : kValueWidth;
        runtime::SetTableColumnWidth(ui::panelHandle, PANEL_TABLE, column + 1, width);
    }
}

}  // namespace

int CheckTABLE(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) showView(View::Table);
    return 0;
}

int MapTableLAB() {
    showRecords({});
    return 0;
}

void ViewTable() {
    if (checkedItemCount() < 1) {
        runtime::MessagePopup("表格显示", "请选择数据");
        return;
    }
    if (!store::Lsample) {
        runtime::MessagePopup("表格显示", "请打开文件，并选择要显示的数据");
        return;
    }
    std::vector<int> records = checkedSamples();
    for (int& k : records)
        --k;  // records count from 0
    showRecords(std::move(records));
}

SampleTableModel* shownTable() {
    return qobject_cast<SampleTableModel*>(runtime::tableModel(ui::panelHandle, PANEL_TABLE));
}

}  // namespace views
