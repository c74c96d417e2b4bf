// Table operations on a table control. Rows and columns are numbered from 1.
#pragma once

#include <QString>
#include <QVariant>

class QAbstractItemModel;

namespace runtime {

enum class ColumnAttribute { Title, Width, TextCells };

int GetNumTableColumns(int panel, int control, int& count);
int GetNumTableRows(int panel, int control, int& count);
// Deletes `count` columns or rows from `first` on (count -1: all from there).
int DeleteTableColumns(int panel, int control, int first, int count);
int DeleteTableRows(int panel, int control, int first, int count);
// Inserts `count` columns or rows before `at` (-1: at the end).
int InsertTableColumns(int panel, int control, int at, int count);
int InsertTableRows(int panel, int control, int at, int count);
int SetTableColumnAttribute(int panel, int control, int column, ColumnAttribute attribute,
                            const QVariant& value);
// Text for text cells, a double for number cells.
int SetTableCellVal(int panel, int control, int column, int row, const QVariant& value);
int GetTableCellVal(int panel, int control, int column, int row, QVariant& value);
int GetTableColumnTitle(int panel, int control, int column, QString& title);

// Puts a model of the program's own behind a table control (the view takes it, and when there is
// no such table the model is deleted: it is taken either way); the table
// operations above then no longer apply to it. The view sorts by a click on a column title
// (the model's sort) when `sortable`.
int SetTableModel(int panel, int control, QAbstractItemModel* model, bool sortable);
QAbstractItemModel* tableModel(int panel, int control);
int SetTableColumnWidth(int panel, int control, int column, int width);
// Selects row `row` (0-based, as shown) whole, makes it current and scrolls it into view; -1
// when the table has no such row.
int SelectTableRow(int panel, int control, int row);
// The row of the current cell (0-based), -1 for none.
int currentTableRow(int panel, int control);
// The selected cells as tab-separated text, titles first, as a spreadsheet pastes it.
QString selectedCellsText(int panel, int control);

// Changes made while an update is open reach the screen in one step when it closes.
class TableUpdate {
  public:
    TableUpdate(int panel, int control);
    ~TableUpdate();
    TableUpdate(const TableUpdate&) = delete;
    TableUpdate& operator=(const TableUpdate&) = delete;

  private:
    int panel_;
    int control_;
};

}  // namespace runtime
