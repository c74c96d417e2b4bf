// The sample tree: the root item labelled with the project path, one item per sample below it,
// each with a check mark. Item k (k >= 1) stands for sample k, table record k - 1.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <string>
#include <vector>

namespace views {

// Refills the tree from the sample table, the root labelled with `path`. Labels are read from
// the table as items are shown.
int MapTree(const std::string& path);

// Callback of the tree: a click anywhere on a row, or moving the highlight with the keyboard,
// shows that sample and makes it the current one; a right click does the same and opens the
// popup menu at the mouse. A click on a check mark only toggles the mark.
int tree(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);

// Highlights item `index` (by code: no event).
void highlightItem(int index);

// The operator's choice, for the commands and views.
int checkedItemCount();     // the root included when it is checked
bool sampleChecked(int k);  // sample k (1-based)
// The checked samples (1-based), in table order, never beyond the table.
std::vector<int> checkedSamples();
int highlightedItem();  // -1 none, 0 the root, k sample k

}  // namespace views
