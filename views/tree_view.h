// The sample tree: the root item labelled with the project path, one item per sample below it,
// each with a check mark. Item k (k >= 1) stands for sample k, table record k - 1.
#pragma once

#include <string>

#include "store/sample.h"

namespace views {

// Refills the tree from the sample table, the root labelled with `path`.
int MapTree(const std::string& path);

// Inserts one record below the items inserted so far in this refill; -1 when its name is empty.
int InsertSample(const store::Sample& record, int& count);

// Callback of the tree: a left click on an item's label shows that sample and makes it the
// current one; a right click opens the popup menu at the mouse.
int tree(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// The operator's choice, for the commands and views.
int checkedItemCount();     // the root included when it is checked
bool sampleChecked(int k);  // sample k (1-based)
int highlightedItem();      // -1 none, 0 the root, k sample k

}  // namespace views
