// Tree operations on a tree control: item 0 is the first top-level item, the items below it
// follow in order (1, 2, ...). Every item carries a check mark.
#pragma once

#include <QPoint>
#include <QString>
#include <functional>
#include <vector>

#include "runtime/tree_model.h"

namespace runtime {

inline constexpr int VAL_SIBLING = 0;
inline constexpr int VAL_CHILD = 1;
inline constexpr int VAL_FIRST = 0;
inline constexpr int VAL_NEXT = 1;
inline constexpr int VAL_LAST = -1;

// Zones of an item that a point can hit.
inline constexpr int VAL_EMPTY_AREA = 0;
inline constexpr int VAL_EXPAND_AREA = 1;
inline constexpr int VAL_MARK_AREA = 2;
inline constexpr int VAL_ITEM_AREA = 3;        // the row beside its label
inline constexpr int VAL_ITEM_LABEL_AREA = 4;  // the label: a click here chooses the item

int GetNumTreeItems(int panel, int control, int& count);
// Deletes `count` items from `index` on (count -1: all of them).
int DeleteListItem(int panel, int control, int index, int count);
// Inserts an item with `label` relative to item `relativeIndex`: as its child (first or last)
// or as its next sibling. Returns the new item's index, or a negative value.
int InsertTreeItem(int panel, int control, int relation, int relativeIndex, int position,
                   const QString& label);
// Every item anew: the root labelled `rootLabel` and `count` items below it, item k labelled
// labelOf(k) when it is shown. No object per item: a tree of 100,000 is built at once.
int SetTreeItems(int panel, int control, const QString& rootLabel, int count,
                 std::function<QString(int item)> labelOf);
// The labels read again from their source (names changed; items and marks stay).
int RefreshTreeLabels(int panel, int control);
// Each item's badge (a coloured dot and the word a screen reader adds) from `badgeOf`, asked
// for as items are shown; RefreshTreeLabels shows them anew.
int SetTreeItemBadges(int panel, int control, std::function<ItemBadge(int item)> badgeOf);
int GetNumCheckedItems(int panel, int control, int& count);
// The checked items below the root, in order (one pass over the marks).
int GetCheckedTreeItems(int panel, int control, std::vector<int>& items);
int GetTreeItemMark(int panel, int control, int index, int& marked);
int SetTreeItemMark(int panel, int control, int index, int marked);
// The marks of every item below the root set (1) or cleared (0), or each turned over.
int SetAllTreeItemMarks(int panel, int control, int marked);
int InvertTreeItemMarks(int panel, int control);
int GetTreeItemLabel(int panel, int control, int index, QString& label);
// The highlighted item, -1 when there is none.
int GetCtrlIndex(int panel, int control, int& index);
int SetCtrlIndex(int panel, int control, int index);
// Which item and which zone of it a point of the panel lies on (index -1: none).
int GetIndexFromPoint(int panel, int control, QPoint panelPoint, int& index, int& area);
// The point of the panel at the middle of an item's label or mark (for tests and scripts).
QPoint treeItemPoint(int panel, int control, int index, int area);

// Insertions made while a batch is open are gathered and added in one step when it closes, so
// a tree of 100,000 items fills in a few tens of milliseconds.
class TreeBatch {
  public:
    TreeBatch(int panel, int control);
    ~TreeBatch();
    TreeBatch(const TreeBatch&) = delete;
    TreeBatch& operator=(const TreeBatch&) = delete;

  private:
    int panel_;
    int control_;
};

}  // namespace runtime
