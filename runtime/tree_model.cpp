/*
 * Presents a root and one level of items below it to Qt views, with the size of the mark array as
 * the number of items. Labels come from a source function asked on demand or from a stored list
 * parallel to the marks; appending, inserting or removing items first turns the source into stored
 * labels. A running count of set marks gives the root its state without a scan, so code that
 * writes a mark must adjust the count too. Mark changes end in one shared routine that tells the
 * views about the items and then the root.
 */
#include "runtime/tree_model.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>

#include <algorithm>

namespace runtime {
namespace {

// The root's index has id 0, its items id 1: one level below the root is all this tree has.
constexpr quintptr kRootId = 0;
constexpr quintptr kItemId = 1;

}  // namespace

TreeItemModel::TreeItemModel(QObject* parent) : QAbstractItemModel(parent) {}

// A negative count is taken as 0. The badge source is left in place, so it is asked about the new
// items by their numbers.
void TreeItemModel::resetItems(const QString& rootLabel, int count, LabelSource labelOf) {
    beginResetModel();
    hasRoot_ = true;
    rootLabel_ = rootLabel;
    labels_.clear();
    source_ = std::move(labelOf);
    marks_.assign(static_cast<std::size_t>(std::max(0, count)), 0);
    checked_ = 0;
    endResetModel();
}

void TreeItemModel::removeAll() {
    beginResetModel();
    hasRoot_ = false;
    rootLabel_.clear();
    labels_.clear();
    source_ = nullptr;
    marks_.clear();
    checked_ = 0;
    endResetModel();
}

int TreeItemModel::appendRoot(const QString& label) {
    if (hasRoot_) return -1;
    beginInsertRows({}, 0, 0);
    hasRoot_ = true;
    rootLabel_ = label;
    endInsertRows();
    return 0;
}

// Must run before marks_ changes size: it asks the source for the current items 1..children() and
// puts item k in slot k - 1. Afterwards labels_ and marks_ have the same length, which the inserts
// and erases by row rely on.
void TreeItemModel::storeLabels() {
    if (!source_) return;
    labels_.resize(marks_.size());
    for (int k = 1; k <= children(); ++k)
        labels_[static_cast<std::size_t>(k - 1)] = source_(k);
    source_ = nullptr;
}

// With 3 items present, two labels become rows 3 and 4 and the result is 4, the number of the
// first. An empty list changes nothing and returns the number the next item would get.
int TreeItemModel::appendItems(const std::vector<QString>& labels) {
    if (!hasRoot_) return -1;
    if (labels.empty()) return itemCount();
    storeLabels();
    const int first = children();
    beginInsertRows(modelIndex(0), first, first + static_cast<int>(labels.size()) - 1);
    labels_.insert(labels_.end(), labels.begin(), labels.end());
    marks_.resize(labels_.size(), 0);
    endInsertRows();
    return first + 1;
}

// Position 0 puts the item first and position children() puts it last. Items from that position on
// move up by one number, and their marks move with them.
int TreeItemModel::insertItem(int position, const QString& label) {
    if (!hasRoot_ || position < 0 || position > children()) return -1;
    storeLabels();
    beginInsertRows(modelIndex(0), position, position);
    labels_.insert(labels_.begin() + position, label);
    marks_.insert(marks_.begin() + position, 0);
    endInsertRows();
    return position + 1;
}

bool TreeItemModel::removeItem(int item) {
    if (item < 1 || item > children()) return false;
    storeLabels();
    const int row = item - 1;
    beginRemoveRows(modelIndex(0), row, row);
    // A mark is 0 or 1, so it can be subtracted as it stands; this has to happen before the erase,
    // while the row still holds the removed item's mark.
    checked_ -= marks_[static_cast<std::size_t>(row)];
    labels_.erase(labels_.begin() + row);
    marks_.erase(marks_.begin() + row);
    endRemoveRows();
    marksChanged(0, 0);  // the root's mark follows
    return true;
}

int TreeItemModel::itemCount() const {
    return hasRoot_ ? 1 + children() : 0;
}

QModelIndex TreeItemModel::modelIndex(int item) const {
    if (!hasRoot_ || item < 0 || item > children()) return {};
    return item == 0 ? createIndex(0, 0, kRootId) : createIndex(item - 1, 0, kItemId);
}

// An index of another model, such as a proxy's, gives -1 just like an invalid one.
int TreeItemModel::itemOf(const QModelIndex& index) const {
    if (!index.isValid() || index.model() != this) return -1;
    return index.internalId() == kRootId ? 0 : index.row() + 1;
}

QString TreeItemModel::label(int item) const {
    if (item == 0) return hasRoot_ ? rootLabel_ : QString();
    if (item < 1 || item > children()) return {};
    return source_ ? source_(item) : labels_[static_cast<std::size_t>(item - 1)];
}

Qt::CheckState TreeItemModel::markOf(int item) const {
    if (item == 0) {
        // Testing for 0 first matters for a root without items: there 0 of 0 are checked, and the
        // root shows unchecked, not checked.
        return checked_ == 0            ? Qt::Unchecked
               : checked_ == children() ? Qt::Checked
                                        : Qt::PartiallyChecked;
    }
    if (item < 1 || item > children()) return Qt::Unchecked;
    return marks_[static_cast<std::size_t>(item - 1)] ? Qt::Checked : Qt::Unchecked;
}

std::vector<int> TreeItemModel::checkedItems() const {
    std::vector<int> items;
    items.reserve(static_cast<std::size_t>(checked_));
    for (std::size_t i = 0; i < marks_.size(); ++i) {
        if (marks_[i]) items.push_back(static_cast<int>(i) + 1);
    }
    return items;
}

void TreeItemModel::setBadgeSource(BadgeSource badgeOf) {
    badges_ = std::move(badgeOf);
    labelsChanged();
}

// Draws a dot on the first request for a colour and keeps it in dots_, so repaints reuse the icon.
// The search is linear, which suits a small set of colours.
QVariant TreeItemModel::badgeDot(int rgb) const {
    for (const auto& [colour, dot] : dots_) {
        if (colour == rgb) return dot;
    }
    QPixmap pixmap(10, 10);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor::fromRgb(static_cast<QRgb>(rgb)));
    painter.drawEllipse(QRectF(1, 1, 8, 8));
    // The painter has to let go of the pixmap before an icon is made from it.
    painter.end();
    dots_.emplace_back(rgb, QIcon(pixmap));
    return dots_.back().second;
}

void TreeItemModel::labelsChanged() {
    if (!hasRoot_) return;
    const QList<int> roles{Qt::DisplayRole, Qt::ToolTipRole, Qt::DecorationRole,
                           Qt::AccessibleTextRole};
    // The root is left out because its label is stored in the model and it has no badge.
    if (children() > 0) emit dataChanged(modelIndex(1), modelIndex(children()), roles);
}

void TreeItemModel::setMark(int item, bool marked) {
    if (item == 0) {
        setMarks(1, children(), [marked](bool) { return marked; });
        return;
    }
    if (item < 1 || item > children()) return;
    unsigned char& mark = marks_[static_cast<std::size_t>(item - 1)];
    // An unchanged mark must stop here, or checked_ would be counted twice and views told of a
    // change that did not happen.
    if (mark == (marked ? 1 : 0)) return;
    mark = marked ? 1 : 0;
    checked_ += marked ? 1 : -1;
    marksChanged(item, item);
}

// Clamps the range to the existing items, so an empty tree or a range wholly outside returns
// without a signal. `next` is called once per item, in order, with the item's present mark.
void TreeItemModel::setMarks(int first, int last, const std::function<bool(bool)>& next) {
    first = std::max(first, 1);
    last = std::min(last, children());
    if (first > last) return;
    for (int k = first; k <= last; ++k) {
        unsigned char& mark = marks_[static_cast<std::size_t>(k - 1)];
        const unsigned char now = next(mark != 0) ? 1 : 0;
        // The subtraction is done in int, so clearing a set mark adds 0 - 1 = -1 and an unchanged
        // one adds 0.
        checked_ += now - mark;
        mark = now;
    }
    marksChanged(first, last);
}

// One change for the whole range and one for the root: a view repaints what it shows, once.
void TreeItemModel::marksChanged(int first, int last) {
    // A `first` below 1 announces the root alone, as removal does. checked_ must already be up to
    // date, since views read the root's state from it.
    const QList<int> roles{Qt::CheckStateRole};
    if (first >= 1) emit dataChanged(modelIndex(first), modelIndex(last), roles);
    emit dataChanged(modelIndex(0), modelIndex(0), roles);
}

QModelIndex TreeItemModel::index(int row, int column, const QModelIndex& parent) const {
    if (column != 0 || row < 0) return {};
    // An invalid parent stands for the top level, where the root is the single row.
    if (!parent.isValid()) return hasRoot_ && row == 0 ? createIndex(0, 0, kRootId) : QModelIndex();
    if (itemOf(parent) != 0 || row >= children()) return {};
    return createIndex(row, 0, kItemId);
}

QModelIndex TreeItemModel::parent(const QModelIndex& child) const {
    if (!child.isValid() || child.internalId() == kRootId) return {};
    return createIndex(0, 0, kRootId);
}

int TreeItemModel::rowCount(const QModelIndex& parent) const {
    if (!parent.isValid()) return hasRoot_ ? 1 : 0;
    // Items below the root report no rows, which keeps the tree at one level.
    return itemOf(parent) == 0 ? children() : 0;
}

int TreeItemModel::columnCount(const QModelIndex&) const {
    return 1;
}

QVariant TreeItemModel::data(const QModelIndex& index, int role) const {
    const int item = itemOf(index);
    if (item < 0) return {};
    switch (role) {
        case Qt::DisplayRole:
        case Qt::ToolTipRole:  // a name cut off by the tree's width shows whole
            return label(item);
        case Qt::CheckStateRole: return static_cast<int>(markOf(item));
        case Qt::DecorationRole:
        case Qt::AccessibleTextRole: {
            if (item == 0 || !badges_) return {};
            const ItemBadge badge = badges_(item);
            // Colour 0 is black and is drawn; a negative colour means no dot.
            if (role == Qt::DecorationRole) return badge.rgb < 0 ? QVariant() : badgeDot(badge.rgb);
            return badge.word.isEmpty() ? QVariant() : QVariant(label(item) + " " + badge.word);
        }
        default: return {};
    }
}

bool TreeItemModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    const int item = itemOf(index);
    if (item < 0 || role != Qt::CheckStateRole) return false;
    // A value other than Qt::Checked, partly checked included, clears the mark. On the root this
    // reaches the items below it through setMark.
    setMark(item, static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked);
    return true;
}

Qt::ItemFlags TreeItemModel::flags(const QModelIndex& index) const {
    if (itemOf(index) < 0) return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable;
}

}  // namespace runtime
