/*
 * Turns mouse, keyboard and program calls into changes of a tree's items, marks and highlight, and
 * reports the operator's actions by signals. Appends made during a batch wait in `pending_`; calls
 * that depend on item numbers flush them first, so that waiting items can be reached. Mouse and
 * key events go through QTreeView first, and the handlers then compare the state before and after
 * to decide what to signal. Moving the highlight by code sends no highlightMoved.
 */
#include "runtime/tree_control.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionViewItem>

#include "runtime/tree_operations.h"

namespace runtime {

TreeControl::TreeControl(QWidget* parent) : QTreeView(parent) {
    setHeaderHidden(true);
    setUniformRowHeights(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    // The model is set before the connections below, so the view's own slots run first. On a reset
    // the view forgets what was expanded, and the root must be opened after that.
    setModel(&model_);
    // The root stays open: its items are the project's samples.
    connect(&model_, &QAbstractItemModel::modelReset, this,
            [this] { expand(model_.modelIndex(0)); });
    // Every change of marks ends with the root's mark told again: one signal per change.
    connect(&model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& first, const QModelIndex&, const QList<int>& roles) {
                if (model_.itemOf(first) == 0 && roles.contains(Qt::CheckStateRole))
                    emit marksChanged();
            });
    // An invalid parent means the root itself was just added; items added below it need no
    // expanding.
    connect(&model_, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex& parent) {
        if (!parent.isValid()) expand(model_.modelIndex(0));
    });
}

int TreeControl::itemCount() const {
    return model_.itemCount() + static_cast<int>(pending_.size());
}

void TreeControl::removeAllItems() {
    // A Shift+click range must not start from an item of the old contents, and labels still
    // waiting belong to those contents as well.
    lastMarkClicked_ = -1;
    pending_.clear();
    model_.removeAll();
}

void TreeControl::resetItems(const QString& rootLabel, int count,
                             TreeItemModel::LabelSource labelOf) {
    lastMarkClicked_ = -1;
    pending_.clear();
    model_.resetItems(rootLabel, count, std::move(labelOf));
}

int TreeControl::appendItem(int parentIndex, const QString& label) {
    if (parentIndex < 0) return model_.appendRoot(label);
    // The root has to be in the model before a batch can gather items, so waiting labels have a
    // parent when they are flushed.
    if (parentIndex != 0 || model_.itemCount() == 0) return -1;  // one root and items below it
    if (batchDepth_ > 0) {
        pending_.push_back(label);
        // This is the number the item will have after the flush: a root with 3 items and one
        // waiting label count 5, so the new item is 4.
        return itemCount() - 1;
    }
    return model_.appendItems({label});
}

int TreeControl::insertItem(int parentIndex, int position, const QString& label) {
    // `position` counts waiting items too, so they have to be in the model before the insertion.
    flush();
    if (parentIndex != 0) return -1;
    return model_.insertItem(position, label);
}

void TreeControl::beginBatch() {
    ++batchDepth_;
}

void TreeControl::endBatch() {
    // Batches nest, and the outermost end adds the items. An end without a begin is ignored.
    if (batchDepth_ > 0 && --batchDepth_ == 0) flush();
}

void TreeControl::flush() {
    if (pending_.empty()) return;
    model_.appendItems(pending_);
    pending_.clear();
}

void TreeControl::setAllMarks(bool marked) {
    flush();
    // Items run from 1 to itemCount() - 1, as the root takes number 0. With no items the range is
    // empty and setMarks() returns without a signal.
    model_.setMarks(1, model_.itemCount() - 1, [marked](bool) { return marked; });
}

void TreeControl::invertMarks() {
    flush();
    model_.setMarks(1, model_.itemCount() - 1, [](bool was) { return !was; });
}

int TreeControl::highlighted() const {
    return model_.itemOf(currentIndex());
}

bool TreeControl::highlight(int index) {
    // The item asked for may still be waiting in a batch, with no index yet.
    flush();
    const QModelIndex item = model_.modelIndex(index);
    if (!item.isValid()) return false;
    setCurrentIndex(item);
    scrollTo(item);
    return true;
}

QRect TreeControl::zoneRect(int index, int zone) const {
    const QModelIndex item = model_.modelIndex(index);
    if (!item.isValid()) return {};
    QStyleOptionViewItem option;
    const_cast<TreeControl*>(this)->initViewItemOption(&option);
    option.rect = visualRect(item);
    // The style works out the parts of a row from this option: without the check indicator feature
    // it would leave no room for the mark, and the label would start too far left.
    option.text = model_.label(index);
    option.features |= QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDisplay;
    switch (zone) {
        case VAL_MARK_AREA:
            return style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, this);
        case VAL_ITEM_LABEL_AREA: {
            // A text 40 pixels wide in a space of 200 gives a label of 48; a click further right
            // falls into VAL_ITEM_AREA.
            QRect text = style()->subElementRect(QStyle::SE_ItemViewItemText, &option, this);
            // The label is as wide as its text, not the whole row.
            text.setWidth(std::min(text.width(), fontMetrics().horizontalAdvance(option.text) + 8));
            return text;
        }
        default: return option.rect;
    }
}

int TreeControl::zoneAt(const QPoint& viewportPoint, int& index) const {
    const QModelIndex item = indexAt(viewportPoint);
    index = model_.itemOf(item);
    // `index` is -1 here, so callers can use it without looking at the zone.
    if (index < 0) return VAL_EMPTY_AREA;
    if (zoneRect(index, VAL_ITEM_LABEL_AREA).contains(viewportPoint)) return VAL_ITEM_LABEL_AREA;
    if (zoneRect(index, VAL_MARK_AREA).contains(viewportPoint)) return VAL_MARK_AREA;
    // Left of the row's rectangle is the indentation, where the expand arrow is drawn.
    if (viewportPoint.x() < visualRect(item).left()) return VAL_EXPAND_AREA;
    return VAL_ITEM_AREA;
}

void TreeControl::mouseReleaseEvent(QMouseEvent* event) {
    QTreeView::mouseReleaseEvent(event);  // a click on a mark has toggled it here
    int index = -1;
    // The release has to land on the mark that was pressed; dragging from one mark to another does
    // not count. The root's mark cannot start or end a range.
    if (event->button() != Qt::LeftButton ||
        zoneAt(event->position().toPoint(), index) != VAL_MARK_AREA || index != pressedMark_ ||
        index < 1) {
        return;
    }
    // Shift+click: every mark from the one clicked before takes this one's new state.
    if ((event->modifiers() & Qt::ShiftModifier) && lastMarkClicked_ >= 1 &&
        lastMarkClicked_ != index) {
        // The base class has already toggled this mark, so its present state is the one to spread.
        // With 3 clicked before and 7 now checked, 3 to 7 all become checked.
        const bool marked = model_.markOf(index) == Qt::Checked;
        model_.setMarks(std::min(index, lastMarkClicked_), std::max(index, lastMarkClicked_),
                        [marked](bool) { return marked; });
    }
    lastMarkClicked_ = index;
}

void TreeControl::mousePressEvent(QMouseEvent* event) {
    const QPersistentModelIndex before = currentIndex();
    int index = -1;
    // The zone is read before the base class handles the press, which may scroll the view and move
    // another row under the pointer.
    const bool onMark = zoneAt(event->position().toPoint(), index) == VAL_MARK_AREA;
    pressedMark_ = onMark ? index : -1;
    QTreeView::mousePressEvent(event);
    if (currentIndex() != before) {
        if (onMark && before.isValid()) {
            // The base class made the clicked row current. With no earlier highlight to return to,
            // the new one stays and is signalled instead.
            setCurrentIndex(before);  // the mark toggles; the highlight stays
        } else {
            emit highlightMoved(highlighted());
        }
    }
    if (event->button() != Qt::LeftButton && event->button() != Qt::RightButton) return;
    // Event positions are relative to the viewport, while listeners of clicked() expect the
    // panel's coordinates.
    const QPoint onPanel = viewport()->mapTo(parentWidget(), event->position().toPoint());
    emit clicked(event->button(), onPanel);
}

void TreeControl::keyPressEvent(QKeyEvent* event) {
    const QPersistentModelIndex before = currentIndex();
    QTreeView::keyPressEvent(event);
    // Keys that leave the current item alone, such as one that toggles its mark, send nothing.
    if (currentIndex() != before) emit highlightMoved(highlighted());
}

}  // namespace runtime
