#include "runtime/tree_control.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include "runtime/tree_operations.h"

namespace runtime {

// An item that tells its tree when its mark changes, so the tree knows how many are checked
// without counting (counting on every change made checking 100,000 items quadratic).
class MarkItem final : public QTreeWidgetItem {
  public:
    using QTreeWidgetItem::QTreeWidgetItem;
    void setData(int column, int role, const QVariant& value) override {
        if (role == Qt::CheckStateRole && column == 0 && parent()) {
            if (auto* tree = qobject_cast<TreeControl*>(treeWidget())) {
                const bool was = checkState(0) == Qt::Checked;
                const bool now = static_cast<Qt::CheckState>(value.toInt()) == Qt::Checked;
                if (was != now) tree->checkedChildren_ += now ? 1 : -1;
            }
        }
        QTreeWidgetItem::setData(column, role, value);
    }
};

TreeControl::TreeControl(QWidget* parent) : QTreeWidget(parent) {
    setHeaderHidden(true);
    setColumnCount(1);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    connect(this, &QTreeWidget::itemChanged, this,
            [this](QTreeWidgetItem* item, int) { markChanged(item); });
}

QTreeWidgetItem* TreeControl::makeItem(const QString& label) const {
    auto* item = new MarkItem(QStringList{label});
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(0, Qt::Unchecked);
    item->setToolTip(0, label);  // a name cut off by the tree's width shows whole
    return item;
}

// The root's mark checks or clears every item; an item's mark sets the root's.
void TreeControl::markChanged(QTreeWidgetItem* item) {
    QTreeWidgetItem* root = topLevelItem(0);
    if (syncing_ || !root) return;
    if (item == root) {
        setAllMarks(root->checkState(0) != Qt::Unchecked);
    } else {
        updateRootMark();
    }
}

void TreeControl::updateRootMark() {
    QTreeWidgetItem* root = topLevelItem(0);
    if (!root) return;
    const int checked = checkedChildren_;
    const int children = root->childCount();
    const Qt::CheckState state = checked == 0          ? Qt::Unchecked
                                 : checked == children ? Qt::Checked
                                                       : Qt::PartiallyChecked;
    const bool wasSyncing = syncing_;
    syncing_ = true;
    if (root->checkState(0) != state) root->setCheckState(0, state);
    syncing_ = wasSyncing;
}

void TreeControl::recountMarks() {
    checkedChildren_ = 0;
    if (QTreeWidgetItem* root = topLevelItem(0)) {
        for (int i = 0; i < root->childCount(); ++i)
            checkedChildren_ += root->child(i)->checkState(0) == Qt::Checked ? 1 : 0;
    }
    updateRootMark();
}

template <typename Next>
void TreeControl::setMarks(int first, int last, Next next) {
    syncing_ = true;
    for (int i = first; i <= last; ++i) {
        QTreeWidgetItem* item = itemAtIndex(i);
        if (!item) break;
        const Qt::CheckState state = next(item->checkState(0));
        if (item->checkState(0) != state) item->setCheckState(0, state);
    }
    syncing_ = false;
    updateRootMark();
}

void TreeControl::setAllMarks(bool marked) {
    const Qt::CheckState state = marked ? Qt::Checked : Qt::Unchecked;
    setMarks(1, itemCount() - 1, [state](Qt::CheckState) { return state; });
}

void TreeControl::invertMarks() {
    setMarks(1, itemCount() - 1, [](Qt::CheckState state) {
        return state == Qt::Checked ? Qt::Unchecked : Qt::Checked;
    });
}

int TreeControl::itemCount() const {
    const QTreeWidgetItem* root = topLevelItem(0);
    if (!root) return 0;
    return 1 + root->childCount() + static_cast<int>(pending_.size());
}

QTreeWidgetItem* TreeControl::itemAtIndex(int index) const {
    QTreeWidgetItem* root = topLevelItem(0);
    if (!root || index < 0) return nullptr;
    if (index == 0) return root;
    if (index - 1 < root->childCount()) return root->child(index - 1);
    const std::size_t pendingIndex = static_cast<std::size_t>(index - 1 - root->childCount());
    return pendingIndex < pending_.size() ? pending_[pendingIndex] : nullptr;
}

int TreeControl::indexOfItem(const QTreeWidgetItem* item) const {
    const QTreeWidgetItem* root = topLevelItem(0);
    if (!item || !root) return -1;
    if (item == root) return 0;
    const int child = root->indexOfChild(const_cast<QTreeWidgetItem*>(item));
    return child < 0 ? -1 : child + 1;
}

void TreeControl::removeAllItems() {
    lastMarkClicked_ = -1;
    checkedChildren_ = 0;
    for (QTreeWidgetItem* item : pending_)
        delete item;
    pending_.clear();
    clear();
}

int TreeControl::appendItem(int parentIndex, const QString& label) {
    if (parentIndex < 0 && topLevelItemCount() == 0) {
        addTopLevelItem(makeItem(label));
        return 0;
    }
    QTreeWidgetItem* root = topLevelItem(0);
    if (!root || parentIndex != 0) return -1;  // one root and the items below it
    if (batchDepth_ > 0) {
        pending_.push_back(makeItem(label));
    } else {
        root->addChild(makeItem(label));
    }
    return itemCount() - 1;
}

int TreeControl::insertItem(int parentIndex, int position, const QString& label) {
    flush();
    QTreeWidgetItem* root = topLevelItem(0);
    if (!root || parentIndex != 0 || position < 0 || position > root->childCount()) return -1;
    root->insertChild(position, makeItem(label));
    return position + 1;
}

void TreeControl::beginBatch() {
    ++batchDepth_;
}

void TreeControl::endBatch() {
    if (batchDepth_ > 0 && --batchDepth_ == 0) flush();
}

void TreeControl::flush() {
    QTreeWidgetItem* root = topLevelItem(0);
    if (pending_.empty() || !root) return;
    root->addChildren(QList<QTreeWidgetItem*>(pending_.begin(), pending_.end()));
    pending_.clear();
    root->setExpanded(true);
}

QRect TreeControl::zoneRect(int index, int zone) const {
    QTreeWidgetItem* item = itemAtIndex(index);
    if (!item) return {};
    const QModelIndex modelIndex = indexFromItem(item);
    QStyleOptionViewItem option;
    const_cast<TreeControl*>(this)->initViewItemOption(&option);
    option.rect = visualRect(modelIndex);
    option.text = item->text(0);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    switch (zone) {
        case VAL_MARK_AREA:
            return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
        case VAL_ITEM_LABEL_AREA: {
            QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
            // The label is as wide as its text, not the whole row.
            text.setWidth(std::min(text.width(), fontMetrics().horizontalAdvance(option.text) + 8));
            return text;
        }
        default: return option.rect;
    }
}

int TreeControl::zoneAt(const QPoint& viewportPoint, int& index) const {
    QTreeWidgetItem* item = itemAt(viewportPoint);
    index = indexOfItem(item);
    if (index < 0) return VAL_EMPTY_AREA;
    if (zoneRect(index, VAL_ITEM_LABEL_AREA).contains(viewportPoint)) return VAL_ITEM_LABEL_AREA;
    if (zoneRect(index, VAL_MARK_AREA).contains(viewportPoint)) return VAL_MARK_AREA;
    if (viewportPoint.x() < visualRect(indexFromItem(item)).left()) return VAL_EXPAND_AREA;
    return VAL_ITEM_AREA;
}

void TreeControl::mouseReleaseEvent(QMouseEvent* event) {
    QTreeWidget::mouseReleaseEvent(event);  // a click on a mark has toggled it here
    int index = -1;
    if (event->button() != Qt::LeftButton ||
        zoneAt(event->position().toPoint(), index) != VAL_MARK_AREA || index != pressedMark_ ||
        index < 1) {
        return;
    }
    // Shift+click: every mark from the one clicked before takes this one's new state.
    if ((event->modifiers() & Qt::ShiftModifier) && lastMarkClicked_ >= 1 &&
        lastMarkClicked_ != index) {
        const Qt::CheckState state = itemAtIndex(index)->checkState(0);
        setMarks(std::min(index, lastMarkClicked_), std::max(index, lastMarkClicked_),
                 [state](Qt::CheckState) { return state; });
    }
    lastMarkClicked_ = index;
}

void TreeControl::mousePressEvent(QMouseEvent* event) {
    QTreeWidgetItem* before = currentItem();
    int index = -1;
    const bool onMark = zoneAt(event->position().toPoint(), index) == VAL_MARK_AREA;
    pressedMark_ = onMark ? index : -1;
    QTreeWidget::mousePressEvent(event);
    if (currentItem() != before) {
        if (onMark && before) {
            setCurrentItem(before);  // the mark toggles; the highlight stays
        } else {
            emit highlightMoved(indexOfItem(currentItem()));
        }
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    const QPoint onPanel = viewport()->mapTo(parentWidget(), event->position().toPoint());
    emit clicked(event->button(), onPanel);
}

void TreeControl::keyPressEvent(QKeyEvent* event) {
    QTreeWidgetItem* before = currentItem();
    QTreeWidget::keyPressEvent(event);
    if (currentItem() != before) emit highlightMoved(indexOfItem(currentItem()));
}

}  // namespace runtime
