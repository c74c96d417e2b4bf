#include "runtime/tree_operations.h"

#include "runtime/errors.h"
#include "runtime/tree_control.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

TreeControl* treeOf(int panel, int control) {
    ControlState* c = findControl(panel, control);
    return c ? qobject_cast<TreeControl*>(c->widget) : nullptr;
}

}  // namespace

int GetNumTreeItems(int panel, int control, int& count) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    count = tree->itemCount();
    return 0;
}

int DeleteListItem(int panel, int control, int index, int count) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    if (index == 0 && count < 0) {
        tree->removeAllItems();
        return 0;
    }
    // Single items below the root.
    for (int n = 0; n < count || count < 0; ++n) {
        QTreeWidgetItem* item = tree->itemAtIndex(index);
        if (!item || index == 0) break;
        delete item;
    }
    tree->recountMarks();
    return 0;
}

int InsertTreeItem(int panel, int control, int relation, int relativeIndex, int position,
                   const QString& label) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    const int count = tree->itemCount();
    if (relation == VAL_SIBLING && count == 0) return tree->appendItem(-1, label);  // the root
    if (relation == VAL_CHILD && relativeIndex == 0) {
        if (position == VAL_LAST || count == 1) return tree->appendItem(0, label);
        return tree->insertItem(0, 0, label);
    }
    if (relation == VAL_SIBLING && relativeIndex >= 1 && relativeIndex < count) {
        if (relativeIndex == count - 1) return tree->appendItem(0, label);  // after the last
        return tree->insertItem(0, relativeIndex, label);
    }
    return kNoSuchItem;
}

int GetNumCheckedItems(int panel, int control, int& count) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    count = 0;
    const int items = tree->itemCount();
    for (int i = 0; i < items; ++i) {
        if (tree->itemAtIndex(i)->checkState(0) == Qt::Checked) ++count;
    }
    return 0;
}

int GetTreeItemMark(int panel, int control, int index, int& marked) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    QTreeWidgetItem* item = tree->itemAtIndex(index);
    if (!item) return kNoSuchItem;
    marked = item->checkState(0) == Qt::Checked ? 1 : 0;
    return 0;
}

int SetTreeItemMark(int panel, int control, int index, int marked) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    QTreeWidgetItem* item = tree->itemAtIndex(index);
    if (!item) return kNoSuchItem;
    item->setCheckState(0, marked ? Qt::Checked : Qt::Unchecked);
    return 0;
}

int SetAllTreeItemMarks(int panel, int control, int marked) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    tree->setAllMarks(marked != 0);
    return 0;
}

int InvertTreeItemMarks(int panel, int control) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    tree->invertMarks();
    return 0;
}

int GetTreeItemLabel(int panel, int control, int index, QString& label) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    QTreeWidgetItem* item = tree->itemAtIndex(index);
    if (!item) return kNoSuchItem;
    label = item->text(0);
    return 0;
}

int GetCtrlIndex(int panel, int control, int& index) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    index = tree->indexOfItem(tree->currentItem());
    return 0;
}

int SetCtrlIndex(int panel, int control, int index) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    QTreeWidgetItem* item = tree->itemAtIndex(index);
    if (!item) return kNoSuchItem;
    tree->setCurrentItem(item);
    tree->scrollToItem(item);
    return 0;
}

int GetIndexFromPoint(int panel, int control, QPoint panelPoint, int& index, int& area) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    const QPoint onViewport = tree->viewport()->mapFrom(tree->parentWidget(), panelPoint);
    if (!tree->viewport()->rect().contains(onViewport)) {
        index = -1;
        area = VAL_EMPTY_AREA;
        return 0;
    }
    area = tree->zoneAt(onViewport, index);
    return 0;
}

QPoint treeItemPoint(int panel, int control, int index, int area) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return {};
    const QRect zone = tree->zoneRect(index, area);
    return tree->viewport()->mapTo(tree->parentWidget(), zone.center());
}

TreeBatch::TreeBatch(int panel, int control) : panel_(panel), control_(control) {
    if (TreeControl* tree = treeOf(panel_, control_)) tree->beginBatch();
}

TreeBatch::~TreeBatch() {
    if (TreeControl* tree = treeOf(panel_, control_)) tree->endBatch();
}

}  // namespace runtime
