/*
 * Builds a model from the checked samples, hands it to the table control and sizes its columns,
 * then turns clicks and searches on the rows into a choice of the current sample. ViewTable
 * gathers the records and leaves a table alone that still matches; otherwise showRecords replaces
 * the whole model. Nothing is remembered between calls: shownTable asks the control for its model
 * each time, so callers must expect null. Records in the model count from 0 while samples in the
 * tree and the document count from 1, hence the steps of one wherever the two meet.
 */
#include "views/table_view.h"
#include <QCoreApplication>

#include <QWidget>
#include <algorithm>
#include <vector>

#include "color/verdicts.h"
#include "runtime/callbacks.h"
#include "runtime/dialogs.h"
#include "runtime/table_operations.h"
#include "runtime/user_interface.h"
#include "text/core_words.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/document.h"
#include "views/sample_table_model.h"
#include "views/tree_view.h"
#include "views/view_area.h"

namespace views {
namespace {

// The columns fit the view area at the definition's size without scrolling, the shade code
// after the verdict too; the verdict column is as wide as its widest statistics cell
// ("合格率 100.0%").
constexpr int kNameWidth = 88, kDateWidth = 84, kValueWidth = 52;

// Measured in the table's own font with 14 pixels to spare, and never under 56. Without a control
// to measure, 90 is used.
int verdictWidth() {
    const QWidget* table = runtime::controlWidget(ui::panelHandle, PANEL_TABLE);
    if (!table) return 90;
    const QString widest = QString("%1 100.0%").arg(text::coreWord(color::kPassRateTitle));
    return std::max(56, table->fontMetrics().horizontalAdvance(widest) + 14);
}

// The shade code's column as wide as its title.
int shadeWidth() {
    const QWidget* table = runtime::controlWidget(ui::panelHandle, PANEL_TABLE);
    if (!table) return kValueWidth;
    return table->fontMetrics().horizontalAdvance(text::coreWord(color::kShadeTitle)) + 16;
}

// A value column as wide as its title, and a column that can carry the out-of-range mark as
// wide as a marked value.
int valueWidth(const QString& title, bool marked) {
    // The widest of three needs wins: a title of 60 pixels asks for 76 and beats the minimum of
    // 52. An unmarked column has a mark width of 0, which can't win.
    const QWidget* table = runtime::controlWidget(ui::panelHandle, PANEL_TABLE);
    if (!table) return kValueWidth;
    const QFontMetrics metrics = table->fontMetrics();
    const int titleWidth = metrics.horizontalAdvance(title) + 16;
    const int markWidth =
        marked ? metrics.horizontalAdvance("-100.00 " + text::coreWord(color::kOutOfRangeMark)) + 12
               : 0;
    return std::max({kValueWidth, titleWidth, markWidth});
}

void showRecords(std::vector<int> records) {
    // The model takes the space shown at this moment, so a later change of space needs a new
    // model.
    auto* model = new SampleTableModel(std::move(records), shownSpace());
    const int verdict = model->verdictColumn();
    runtime::SetTableModel(ui::panelHandle, PANEL_TABLE, model, /*sortable=*/true);
    const int verdictColumnWidth = verdictWidth();
    const bool whiteness = model->space() == color::ColourSpace::Whiteness;
    for (int column = 0; column <= model->shadeColumn(); ++column) {
        int width = column == verdict                        ? verdictColumnWidth
                    : column == model->shadeColumn()         ? shadeWidth()
                    : column == SampleTableModel::NameColumn ? kNameWidth
                    : column == SampleTableModel::DateColumn ? kDateWidth
                                                             : kValueWidth;
        // The width picked above is final for the name, date, verdict and shade columns only.
        // Value columns, which lie between the date and the verdict, are measured again by their
        // titles.
        if (column >= SampleTableModel::FirstValueColumn && column < verdict) {
            const color::ListColumn& shown =
                model->batch()
                    .columns[static_cast<std::size_t>(column - SampleTableModel::FirstValueColumn)];
            // W10 and T10 carry the mark where the CIE formula is not meant for a sample.
            width = valueWidth(text::coreText(shown.name),
                               whiteness && !shown.difference && shown.quantity <= 1);
        }
        // The control counts its columns from 1, the model from 0.
        runtime::SetTableColumnWidth(ui::panelHandle, PANEL_TABLE, column + 1, width);
    }
}

}  // namespace

// showView sets all three switches itself, so a click on the switch that is already on leaves it
// on.
int CheckTABLE(int, int, int event, void*, int, int) {
    if (event == runtime::EVENT_COMMIT) showView(View::Table);
    return 0;
}

// The row is translated through the model, as sorting moves samples away from their table order. A
// row without a record, or a record beyond the document's present count, is ignored.
int sampleTable(int, int, int event, void*, int row, int) {
    const SampleTableModel* model = shownTable();
    const int record = model ? model->recordAt(row) : -1;
    if (record < 0 || record >= document().count()) return 0;
    if (event == runtime::EVENT_LEFT_CLICK) chooseSample(record + 1);
    if (event == runtime::EVENT_LEFT_DOUBLE_CLICK) {
        chooseSample(record + 1);
        showView(View::Detail);
    }
    return 0;
}

// An empty list goes the same way as a full one, so the empty table also gets the columns of the
// shown space.
int MapTableLAB() {
    showRecords({});
    return 0;
}

namespace {

// The open table's records of the checked samples, counting from 0.
std::vector<int> checkedRecords() {
    // Samples 1 and 3 checked in the tree become records 0 and 2.
    std::vector<int> records = checkedSamples();
    for (int& k : records)
        --k;
    return records;
}

}  // namespace

// Either message ends the call with the table left as it was.
void ViewTable() {
    if (checkedItemCount() < 1) {
        runtime::MessagePopup(QCoreApplication::translate("views", "表格显示"),
                              QCoreApplication::translate("views", "请选择数据"));
        return;
    }
    if (!document().loaded()) {
        runtime::MessagePopup(
            QCoreApplication::translate("views", "表格显示"),
            QCoreApplication::translate("views", "请打开文件，并选择要显示的数据"));
        return;
    }
    std::vector<int> records = checkedRecords();
    // This comparison has to come before the call below, which moves the records away.
    if (const SampleTableModel* shown = shownTable(); shown && shown->shows(records, shownSpace()))
        return;
    showRecords(std::move(records));
}

// showView asks this before the table becomes visible, to decide whether the old rows may stay.
bool tableIsCurrent() {
    const SampleTableModel* shown = shownTable();
    return shown && document().loaded() && shown->shows(checkedRecords(), shownSpace());
}

bool findInTable(const QString& text) {
    const SampleTableModel* model = shownTable();
    if (!model || !document().loaded() || text.isEmpty()) return false;
    const int rows = model->sampleRows();
    const int from = runtime::currentTableRow(ui::panelHandle, PANEL_TABLE);
    for (int step = 1; step <= rows; ++step) {
        // With 5 rows and row 3 current, the steps visit 4, 0, 1, 2 and finally 3 itself, so a
        // sole match is found again. Without a current row the search starts at row 0. With no
        // rows the loop doesn't run, and the remainder is never taken by zero.
        const int row = ((from < 0 ? -1 : from) + step) % rows;
        const int record = model->recordAt(row);
        const store::Sample* sample = document().sample(record + 1);
        // The stored name is GBK bytes and is decoded first, so that the search compares
        // characters. A record whose sample is gone from the document is passed over.
        if (!sample || !text::fromGbk(sample->name).contains(text, Qt::CaseInsensitive)) continue;
        runtime::SelectTableRow(ui::panelHandle, PANEL_TABLE, row);
        chooseSample(record + 1);
        return true;
    }
    return false;
}

// The cast gives null when the control has no model or one of another type.
SampleTableModel* shownTable() {
    return qobject_cast<SampleTableModel*>(runtime::tableModel(ui::panelHandle, PANEL_TABLE));
}

}  // namespace views
