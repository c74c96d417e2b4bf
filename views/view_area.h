// The view area: the part of the main panel that the detail view, the table and the statistics
// graph share, which of them is shown, the current sample, and the refresh after the sample
// table changed. Commands go through these calls, never through a view's internals.
// The area's top, left and width are those of PANEL_DECORATION_6; it reaches down to the top of
// PANEL_DECORATION_7. Read at the moment of placing.
#pragma once

#include <optional>

#include "color/colour_space.h"
#include "color/named_standard.h"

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

// The colour space the views show (色度空间选择), and choosing another: the boxes follow, the
// detail view, the table and the graph show the new space at once, and vexa-cm.ini keeps it for
// the next start.
color::ColourSpace shownSpace();
void showSpace(color::ColourSpace space);
// The space as the program starts with it: the boxes set, nothing written.
void startWithSpace(color::ColourSpace space);
// The key vexa-cm.ini keeps the choice under.
inline constexpr const char* kSpaceSetting = "colour-space";

// The library standard the open project is judged against (its side file, or the one chosen
// from the library since), while the settings in force are that version's own; null for a
// standard of no name, or for one whose values or limits were changed in the window since: a
// text names a library standard only where it is true of what it prints.
const color::NamedStandard* projectStandard();
// The version chosen, changed or not; and whether the settings in force are no longer its own.
const color::NamedStandard* projectStandardChosen();
bool projectStandardModified();
// `labOnly`: the standard is known by its L*a*b* alone (a side file of a version this library
// lacks, written before the settings were kept): it is named where a sample's standard reads as
// its values, and never shown as changed.
void setProjectStandard(std::optional<color::NamedStandard> standard, bool labOnly = false);

// 1-based index of the sample last chosen from the tree; 0 for none. Kept within the table.
int currentSample();
// Makes sample `index` the current one, shows it in the detail view and highlights it in the
// tree; 0 (or an index outside the table) clears the view: no sample is current.
void chooseSample(int index);

// Moves and sizes a control of the main panel to cover the view area.
void placeOnViewArea(int control);

}  // namespace views
