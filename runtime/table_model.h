// The cells of a table control: titled columns and rows of values. Text cells hold text,
// number cells the full double (shown with two decimals).
#pragma once

#include <QAbstractTableModel>
#include <QVariant>
#include <vector>

namespace runtime {

class TableModel : public QAbstractTableModel {
    Q_OBJECT
  public:
    struct Column {
        QString title;
        bool textCells = false;
        int width = -1;  // -1: the table's default
    };

    using QAbstractTableModel::QAbstractTableModel;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

    const std::vector<Column>& columns() const { return columns_; }
    void insertColumns(int at, int count);
    void removeColumns(int at, int count);
    void setColumn(int column, const Column& value);
    void insertRows(int at, int count);
    void removeRows(int at, int count);
    void setCell(int column, int row, const QVariant& value);
    QVariant cell(int column, int row) const;

    // Changes made between these two reach the view as one reset.
    void beginBulk();
    void endBulk();

  private:
    std::vector<Column> columns_;
    std::vector<std::vector<QVariant>> rows_;
    int bulkDepth_ = 0;
};

}  // namespace runtime
