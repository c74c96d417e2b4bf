#include "runtime/table_operations.h"

#include <QHeaderView>
#include <QTableView>

#include "runtime/errors.h"
#include "runtime/table_model.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

QTableView* viewOf(int panel, int control) {
    ControlState* c = findControl(panel, control);
    return c ? qobject_cast<QTableView*>(c->widget) : nullptr;
}

TableModel* modelOf(int panel, int control) {
    QTableView* view = viewOf(panel, control);
    return view ? qobject_cast<TableModel*>(view->model()) : nullptr;
}

// Clamps a 1-based range [first, first + count) to `size`; count -1 runs to the end.
bool range(int size, int first, int count, int& at, int& n) {
    at = first - 1;
    n = count < 0 ? size - at : count;
    return at >= 0 && n >= 0 && at + n <= size;
}

void applyWidths(QTableView* view, const TableModel& model) {
    const auto& columns = model.columns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        view->setColumnWidth(i, columns[i].width > 0
                                    ? columns[i].width
                                    : view->horizontalHeader()->defaultSectionSize());
    }
}

}  // namespace

int GetNumTableColumns(int panel, int control, int& count) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    count = model->columnCount();
    return 0;
}

int GetNumTableRows(int panel, int control, int& count) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    count = model->rowCount();
    return 0;
}

int DeleteTableColumns(int panel, int control, int first, int count) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    int at = 0, n = 0;
    if (!range(model->columnCount(), first, count, at, n)) return kOutOfRange;
    if (n > 0) model->removeColumns(at, n);
    return 0;
}

int DeleteTableRows(int panel, int control, int first, int count) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    int at = 0, n = 0;
    if (!range(model->rowCount(), first, count, at, n)) return kOutOfRange;
    if (n > 0) model->removeRows(at, n);
    return 0;
}

int InsertTableColumns(int panel, int control, int at, int count) {
    TableModel* model = modelOf(panel, control);
    if (!model || count < 1) return kNotATable;
    const int position = at < 1 ? model->columnCount() : at - 1;
    if (position > model->columnCount()) return kOutOfRange;
    model->insertColumns(position, count);
    applyWidths(viewOf(panel, control), *model);
    return 0;
}

int InsertTableRows(int panel, int control, int at, int count) {
    TableModel* model = modelOf(panel, control);
    if (!model || count < 1) return kNotATable;
    const int position = at < 1 ? model->rowCount() : at - 1;
    if (position > model->rowCount()) return kOutOfRange;
    model->insertRows(position, count);
    return 0;
}

int SetTableColumnAttribute(int panel, int control, int column, ColumnAttribute attribute,
                            const QVariant& value) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    if (column < 1 || column > model->columnCount()) return kOutOfRange;
    TableModel::Column c = model->columns()[static_cast<std::size_t>(column - 1)];
    switch (attribute) {
        case ColumnAttribute::Title: c.title = value.toString(); break;
        case ColumnAttribute::Width: c.width = value.toInt(); break;
        case ColumnAttribute::TextCells: c.textCells = value.toBool(); break;
    }
    model->setColumn(column - 1, c);
    applyWidths(viewOf(panel, control), *model);
    return 0;
}

int SetTableCellVal(int panel, int control, int column, int row, const QVariant& value) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    if (column < 1 || column > model->columnCount() || row < 1 || row > model->rowCount()) {
        return kOutOfRange;
    }
    const bool text = model->columns()[static_cast<std::size_t>(column - 1)].textCells;
    model->setCell(column - 1, row - 1,
                   text ? QVariant(value.toString()) : QVariant(value.toDouble()));
    return 0;
}

int GetTableCellVal(int panel, int control, int column, int row, QVariant& value) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    if (column < 1 || column > model->columnCount() || row < 1 || row > model->rowCount()) {
        return kOutOfRange;
    }
    value = model->cell(column - 1, row - 1);
    return 0;
}

int GetTableColumnTitle(int panel, int control, int column, QString& title) {
    TableModel* model = modelOf(panel, control);
    if (!model) return kNotATable;
    if (column < 1 || column > model->columnCount()) return kOutOfRange;
    title = model->columns()[static_cast<std::size_t>(column - 1)].title;
    return 0;
}

TableUpdate::TableUpdate(int panel, int control) : panel_(panel), control_(control) {
    if (TableModel* model = modelOf(panel_, control_)) model->beginBulk();
}

TableUpdate::~TableUpdate() {
    if (TableModel* model = modelOf(panel_, control_)) {
        model->endBulk();
        applyWidths(viewOf(panel_, control_), *model);
    }
}

}  // namespace runtime
