/*
 * Offers the tree control as functions addressed by panel and control number. Calls look the
 * control up anew, return kNotATree when it is missing or of another kind, and otherwise pass the
 * work to the TreeControl or straight to its model. Results travel through reference parameters,
 * which are left untouched when an error is returned. Item numbers are those of the model, root 0
 * first, so inserting or deleting an item renumbers the ones after it.
 */
#include "runtime/tree_operations.h"

#include "runtime/errors.h"
#include "runtime/tree_control.h"
#include "runtime/ui_state.h"

namespace runtime {
namespace {

// The cast gives null for a control whose widget is not a tree, so callers have one test for both
// failures.
TreeControl* treeOf(int panel, int control) {
    ControlState* c = findControl(panel, control);
    return c ? qobject_cast<TreeControl*>(c->widget) : nullptr;
}

}  // namespace

// Counts the items still gathered in an open batch, while the mark and label functions below check
// against the model alone and answer kNoSuchItem for those.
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
    for (int n = 0; (n < count || count < 0) && index > 0; ++n) {
        // The index stays the same because the following items move up: deleting 2 items from
        // index 2 removes item 2 and then the former item 3. A negative count runs until
        // removeItem finds nothing at the index.
        if (!tree->items().removeItem(index)) break;
    }
    return 0;
}

// The tree has one root and one level, so the accepted places are the root of an empty tree, a
// child of item 0, or a sibling of an item below the root. Other requests give kNoSuchItem.
int InsertTreeItem(int panel, int control, int relation, int relativeIndex, int position,
                   const QString& label) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    const int count = tree->itemCount();
    if (relation == VAL_SIBLING && count == 0) return tree->appendItem(-1, label);  // the root
    if (relation == VAL_CHILD && relativeIndex == 0) {
        // Positions other than VAL_LAST put the child first. With the root alone, first and last
        // are the same place and the item is appended, so a batch can gather it.
        if (position == VAL_LAST || count == 1) return tree->appendItem(0, label);
        return tree->insertItem(0, 0, label);
    }
    if (relation == VAL_SIBLING && relativeIndex >= 1 && relativeIndex < count) {
        if (relativeIndex == count - 1) return tree->appendItem(0, label);  // after the last
        // Item k is row k - 1, so the row after it is k. In a tree of 4, a sibling of item 2 goes
        // in at position 2 and becomes item 3.
        return tree->insertItem(0, relativeIndex, label);
    }
    return kNoSuchItem;
}

// The function is kept and called later as labels are shown, so whatever it refers to must outlive
// its use by the tree.
int SetTreeItems(int panel, int control, const QString& rootLabel, int count,
                 std::function<QString(int item)> labelOf) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    tree->resetItems(rootLabel, count, std::move(labelOf));
    return 0;
}

int RefreshTreeLabels(int panel, int control) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    tree->items().labelsChanged();
    return 0;
}

int SetTreeItemBadges(int panel, int control, std::function<ItemBadge(int item)> badgeOf) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    tree->items().setBadgeSource(std::move(badgeOf));
    return 0;
}

int GetNumCheckedItems(int panel, int control, int& count) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    const TreeItemModel& items = tree->items();
    // The root counts as one more when all items below it are checked: 3 of 3 gives 4, 2 of 3
    // gives 2. GetCheckedTreeItems leaves the root out, so its list can be one shorter than this
    // count.
    count = items.checkedCount() + (items.itemCount() > 0 && items.markOf(0) == Qt::Checked);
    return 0;
}

int GetCheckedTreeItems(int panel, int control, std::vector<int>& items) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    items = tree->items().checkedItems();
    return 0;
}

int GetTreeItemMark(int panel, int control, int index, int& marked) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    if (index < 0 || index >= tree->items().itemCount()) return kNoSuchItem;
    // A partly checked root reports 0.
    marked = tree->items().markOf(index) == Qt::Checked ? 1 : 0;
    return 0;
}

int SetTreeItemMark(int panel, int control, int index, int marked) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    if (index < 0 || index >= tree->items().itemCount()) return kNoSuchItem;
    // Index 0 sets or clears the marks of the items below the root.
    tree->items().setMark(index, marked != 0);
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
    if (index < 0 || index >= tree->items().itemCount()) return kNoSuchItem;
    label = tree->items().label(index);
    return 0;
}

int GetCtrlIndex(int panel, int control, int& index) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    index = tree->highlighted();
    return 0;
}

int SetCtrlIndex(int panel, int control, int index) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    return tree->highlight(index) ? 0 : kNoSuchItem;
}

int GetIndexFromPoint(int panel, int control, QPoint panelPoint, int& index, int& area) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return kNotATree;
    const QPoint onViewport = tree->viewport()->mapFrom(tree->parentWidget(), panelPoint);
    // A point over the frame or a scroll bar lies outside the viewport. It is a valid question
    // with the answer "no item", hence 0 and not an error.
    if (!tree->viewport()->rect().contains(onViewport)) {
        index = -1;
        area = VAL_EMPTY_AREA;
        return 0;
    }
    area = tree->zoneAt(onViewport, index);
    return 0;
}

// The way back from GetIndexFromPoint: viewport coordinates become those of the tree's parent.
// Without a tree the result is the point (0, 0), which cannot be told from a real position.
QPoint treeItemPoint(int panel, int control, int index, int area) {
    TreeControl* tree = treeOf(panel, control);
    if (!tree) return {};
    const QRect zone = tree->zoneRect(index, area);
    return tree->viewport()->mapTo(tree->parentWidget(), zone.center());
}

TreeBatch::TreeBatch(int panel, int control) : panel_(panel), control_(control) {
    if (TreeControl* tree = treeOf(panel_, control_)) tree->beginBatch();
}

// Looks the tree up again instead of keeping a pointer, so a control that can no longer be found
// when the batch closes is passed over.
TreeBatch::~TreeBatch() {
    if (TreeControl* tree = treeOf(panel_, control_)) tree->endBatch();
}

}  // namespace runtime
