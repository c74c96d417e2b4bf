// Table operations on a table control. Rows and columns are numbered from 1.
#pragma once

#include <QString>
#include <QVariant>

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
