/*
 * Finds the table view behind a panel and control number and carries out operations on it or on
 * its model. Functions that read or change cells and columns need a TableModel and return
 * kNotATable for any other model; selection, column width in the view and copying as text work
 * with whatever model is set. Numbers from 1 are checked and turned into the model's numbers from
 * 0 here, since TableModel does no checks of its own. Column widths live in the model but are
 * shown by the view, so they are copied over after changes to columns.
 */
#include "runtime/table_operations.h"

#include <QHeaderView>
#include <QStringList>
#include <QTableView>
#include <algorithm>

#include "runtime/errors.h"
#include "runtime/table_model.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

QTableView* viewOf(int panel, int control) {
    ControlState* c = findControl(panel, control);
    return c ? qobject_cast<QTableView*>(c->widget) : nullptr;
}

// Gives null as well when the table shows a model other than TableModel, which is how the cell
// operations refuse such a table.
TableModel* modelOf(int panel, int control) {
    QTableView* view = viewOf(panel, control);
    return view ? qobject_cast<TableModel*>(view->model()) : nullptr;
}

// Clamps a 1-based range [first, first + count) to `size`; count -1 runs to the end.
bool range(int size, int first, int count, int& at, int& n) {
    // A range that does not fit is refused, not shortened. With size 5, first 4 and count -1 give
    // at 3, n 2; first 4 and count 3 fail because 3 + 3 > 5. First 6 with count -1 passes with n
    // 0, so callers must cope with an empty range.
    at = first - 1;
    n = count < 0 ? size - at : count;
    return at >= 0 && n >= 0 && at + n <= size;
}

// Sets all columns, not just a changed one. A width of 0 or less in the model means the header's
// default size.
void applyWidths(QTableView* view, const TableModel& model) {
    const auto& columns = model.columns();
    for (int i = 0; i < static_cast<int>(columns.size()); ++i) {
        view->setColumnWidth(i, columns[i].width > 0
                                    ? columns[i].width
                                    : view->horizontalHeader()->defaultSectionSize());
    }
}

}  // namespace

int SetTableModel(int panel, int control, QAbstractItemModel* model, bool sortable) {
    QTableView* view = viewOf(panel, control);
    if (!view || !model) {
        delete model;  // taken either way: a table gone (a panel discarded) leaks nothing
        return kNotATable;
    }
    QAbstractItemModel* old = view->model();
    // A view does not own the model it is given, so the parent link is what deletes the model
    // along with the view.
    model->setParent(view);
    view->setModel(model);
    // The old model goes after the view has let go of it, and deleteLater() waits until control is
    // back in the event loop. Setting the same model again must not delete it.
    if (old && old != model) old->deleteLater();
    view->setSortingEnabled(sortable);
    // Section -1 takes the sort arrow off the header, so no column is marked as sorted until a
    // title is clicked.
    if (sortable) view->horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    return 0;
}

int SetTableColumnWidth(int panel, int control, int column, int width) {
    QTableView* view = viewOf(panel, control);
    if (!view) return kNotATable;
    // This width reaches the view alone. On a TableModel, the next applyWidths() puts the model's
    // own width back; ColumnAttribute::Width is the one that lasts.
    view->setColumnWidth(column - 1, width);
    return 0;
}

QAbstractItemModel* tableModel(int panel, int control) {
    QTableView* view = viewOf(panel, control);
    return view ? view->model() : nullptr;
}

int SelectTableRow(int panel, int control, int row) {
    QTableView* view = viewOf(panel, control);
    // Unlike the cell operations, rows count from 0 here, so 0 is the first row and rowCount() is
    // already one too far.
    if (!view || !view->model() || row < 0 || row >= view->model()->rowCount()) return -1;
    const QModelIndex cell = view->model()->index(row, 0);
    view->selectionModel()->setCurrentIndex(
        cell, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    view->scrollTo(cell);
    return 0;
}

int currentTableRow(int panel, int control) {
    QTableView* view = viewOf(panel, control);
    if (!view || !view->selectionModel()) return -1;
    const QModelIndex current = view->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

QString selectedCellsText(int panel, int control) {
    QTableView* view = viewOf(panel, control);
    if (!view || !view->selectionModel()) return {};
    QModelIndexList cells = view->selectionModel()->selectedIndexes();
    if (cells.isEmpty()) return {};
    // The selection comes in no promised order. Sorting by row, then column, puts cells of a row
    // side by side, which the line building below relies on.
    std::sort(cells.begin(), cells.end(), [](const QModelIndex& a, const QModelIndex& b) {
        return a.row() != b.row() ? a.row() < b.row() : a.column() < b.column();
    });
    // The text covers the span from the leftmost to the rightmost selected column, so that lines
    // have equal numbers of fields. Cells at row 2, column 1 and row 3, column 3 give three
    // titles, then "x", blank, blank and blank, blank, "y".
    int firstColumn = cells.front().column(), lastColumn = firstColumn;
    for (const QModelIndex& cell : cells) {
        firstColumn = std::min(firstColumn, cell.column());
        lastColumn = std::max(lastColumn, cell.column());
    }
    const QAbstractItemModel* model = view->model();
    QStringList lines;
    QStringList titles;
    for (int c = firstColumn; c <= lastColumn; ++c)
        titles << model->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
    lines << titles.join('\t');
    int row = -1;
    QStringList fields;
    for (const QModelIndex& cell : cells) {
        if (cell.row() != row) {
            // A new row number closes the line before it. On the first cell `row` is still -1, so
            // no empty line is added.
            if (row >= 0) lines << fields.join('\t');
            row = cell.row();
            fields = QStringList();
            for (int c = firstColumn; c <= lastColumn; ++c)
                fields << QString();
        }
        fields[cell.column() - firstColumn] = cell.data(Qt::DisplayRole).toString();
    }
    // The last row has no following row to close it, so it is added here.
    lines << fields.join('\t');
    return lines.join("\r\n") + "\r\n";
}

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
    // An empty range succeeds without reaching the model, whose removal notice needs at least one
    // column.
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
    // Anything below 1 appends. With 4 columns, 5 also appends (position 4), while 6 is out of
    // range.
    const int position = at < 1 ? model->columnCount() : at - 1;
    if (position > model->columnCount()) return kOutOfRange;
    model->insertColumns(position, count);
    // Inserting shifts later columns, so the widths are set again by their new positions.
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
    // The column is changed as a copy and handed back through setColumn(), which tells the view.
    // Switching TextCells leaves values already stored as they are; it decides how later ones are
    // converted.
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
    // The column, not the caller, decides the stored type. In a number column, text that is no
    // number is stored as 0.0.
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
    // The numbers are kept rather than the model, so nothing dangles if the table goes away while
    // the update is open.
    if (TableModel* model = modelOf(panel_, control_)) model->beginBulk();
}

TableUpdate::~TableUpdate() {
    if (TableModel* model = modelOf(panel_, control_)) {
        model->endBulk();
        // After the reset, not before: during the bulk the header had not been told of new
        // columns, so their widths could not take hold yet.
        applyWidths(viewOf(panel_, control_), *model);
    }
}

}  // namespace runtime
