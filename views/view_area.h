// The view area: the part of the main panel that the detail view, the table and the statistics
// graph share, which of them is shown, the current sample, and the refresh after the sample
// table changed. Commands go through these calls, never through a view's internals.
// The area's top, left and width are those of PANEL_DECORATION_6; it reaches down to the top of
// PANEL_DECORATION_7. Read at the moment of placing.
#pragma once

namespace views {

enum class View { Detail, Table, Graph };

// Shows one view on the view area and hides the others; the three view switches follow.
// The table shows the checked samples, the graph opens its choice panel.
void showView(View view);

// How the sample table changed.
enum class TableChange {
    Replaced,  // another project was loaded: no current sample, tree refilled, table emptied
    Samples,   // samples were removed: tree refilled, current sample kept within
    Names,     // a sample was renamed: the tree's labels and the shown sample again, marks kept
    Values,    // the values were recalculated: the current sample shown again
};
void refreshViews(TableChange change);
// Counts the changes refreshViews was told of: a view made from the table at one count shows
// the table as it is while the count stays.
unsigned tableRevision();

// 1-based index of the sample last chosen from the tree; 0 for none. Kept within the table.
int currentSample();
// Makes sample `index` the current one, shows it in the detail view and highlights it in the
// tree; 0 (or an index outside the table) clears the view: no sample is current.
void chooseSample(int index);

// Moves and sizes a control of the main panel to cover the view area.
void placeOnViewArea(int control);

}  // namespace views
