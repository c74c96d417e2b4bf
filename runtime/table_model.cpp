/*
 * Keeps a grid of values in step with its column descriptions and tells attached views about
 * changes. A row holds as many values as there are columns, so column changes touch `columns_` and
 * all rows together. Outside a bulk, a change sends its own Qt notification; inside one it is
 * silent, and the outermost endBulk() resets the views. The data itself changes at once either
 * way, so sizes read during a bulk are already the new ones.
 */
#include "runtime/table_model.h"

namespace runtime {

int TableModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int TableModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(columns_.size());
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
    if (!index.isValid()) return {};
    const QVariant& value = rows_[index.row()][index.column()];
    if (role == Qt::DisplayRole) {
        // Rounding is for display: 3.14159 shows as "3.14", while Qt::UserRole and cell() still
        // give the full double.
        if (value.typeId() == QMetaType::Double) return QString::number(value.toDouble(), 'f', 2);
        return value;
    }
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignLeft | Qt::AlignVCenter);
    if (role == Qt::UserRole) return value;
    return {};
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Horizontal) {
        return section < static_cast<int>(columns_.size()) ? columns_[section].title : QVariant();
    }
    return section + 1;
}

void TableModel::beginBulk() {
    // Bulks nest: the first one opens the reset, and inner ones just raise the depth.
    if (bulkDepth_++ == 0) beginResetModel();
}

void TableModel::endBulk() {
    // An end without a matching begin does nothing, so endResetModel() stays paired with
    // beginResetModel().
    if (bulkDepth_ > 0 && --bulkDepth_ == 0) endResetModel();
}

void TableModel::insertColumns(int at, int count) {
    // Qt wants the last new column, not a count: 3 columns at 2 are 2 to 4. `count` must be at
    // least 1, or the range would end before it starts.
    if (bulkDepth_ == 0) beginInsertColumns({}, at, at + count - 1);
    columns_.insert(columns_.begin() + at, static_cast<std::size_t>(count), Column{});
    for (auto& row : rows_)
        row.insert(row.begin() + at, static_cast<std::size_t>(count), {});
    if (bulkDepth_ == 0) endInsertColumns();
}

void TableModel::removeColumns(int at, int count) {
    if (bulkDepth_ == 0) beginRemoveColumns({}, at, at + count - 1);
    columns_.erase(columns_.begin() + at, columns_.begin() + at + count);
    for (auto& row : rows_)
        row.erase(row.begin() + at, row.begin() + at + count);
    if (bulkDepth_ == 0) endRemoveColumns();
}

void TableModel::setColumn(int column, const Column& value) {
    columns_[static_cast<std::size_t>(column)] = value;
    if (bulkDepth_ == 0) emit headerDataChanged(Qt::Horizontal, column, column);
}

void TableModel::insertRows(int at, int count) {
    if (bulkDepth_ == 0) beginInsertRows({}, at, at + count - 1);
    // New cells are invalid QVariants until setCell() fills them, and show as blank.
    rows_.insert(rows_.begin() + at, static_cast<std::size_t>(count),
                 std::vector<QVariant>(columns_.size()));
    if (bulkDepth_ == 0) endInsertRows();
}

void TableModel::removeRows(int at, int count) {
    if (bulkDepth_ == 0) beginRemoveRows({}, at, at + count - 1);
    rows_.erase(rows_.begin() + at, rows_.begin() + at + count);
    if (bulkDepth_ == 0) endRemoveRows();
}

void TableModel::setCell(int column, int row, const QVariant& value) {
    rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = value;
    if (bulkDepth_ == 0) emit dataChanged(index(row, column), index(row, column));
}

QVariant TableModel::cell(int column, int row) const {
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

}  // namespace runtime
