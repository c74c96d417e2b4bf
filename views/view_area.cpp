/*
 * Keeps the current sample, the shown colour space, the project's library standard and a count of
 * table changes, and passes each change of them on to the views that depend on it. The tree and
 * the table both report a choice through chooseSample, which updates the detail view and the
 * highlight together. refreshViews redraws what each kind of table change calls for, and showView
 * switches between the three views. The state is set before the views are called, because they
 * read it back through the functions here.
 */
#include "views/view_area.h"

#include "runtime/tree_operations.h"
#include "runtime/user_interface.h"
#include "store/key_value_settings.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/detail_view.h"
#include "views/document.h"
#include "views/graph_view.h"
#include "views/table_view.h"
#include "views/tolerance_plot.h"
#include "views/tree_view.h"

namespace views {
namespace {

// Counts from 1, with 0 for no sample. Only chooseSample sets it, after checking that the sample
// exists.
int current = 0;
unsigned revision = 0;
color::ColourSpace space = color::ColourSpace::Cie1976;
std::optional<color::NamedStandard> namedStandard;  // the open project's library standard
bool namedByLabOnly = false;                        // known by its L*a*b* alone

// The box of each space, in the order of color::kColourSpaces.
constexpr int kSpaceBoxes[] = {PANEL_CHECKBOX, PANEL_CHECKBOX_2, PANEL_CHECKBOX_3,
                               PANEL_CHECKBOX_5};

// Each box is written, not just the chosen one, so the boxes act as a single choice. The list of
// boxes is read by the position of the space, so a space added to color::kColourSpaces needs its
// box at the same place.
void setSpaceBoxes() {
    for (std::size_t k = 0; k < color::kColourSpaces.size(); ++k)
        runtime::SetCtrlVal(ui::panelHandle, kSpaceBoxes[k],
                            color::kColourSpaces[k] == space ? 1 : 0);
}

}  // namespace

namespace {

// The switch itself is the record of which view is on, since showView writes it on each change.
bool tableShown() {
    int shown = 0;
    runtime::GetCtrlVal(ui::panelHandle, PANEL_CHECKBOX_4, shown);
    return shown == 1;
}

}  // namespace

void showView(View view) {
    using runtime::Attribute;
    const int panel = ui::panelHandle;
    // The table or graph is fitted to the area before it becomes visible, so it doesn't appear at
    // its old place.
    if (view != View::Detail) placeOnViewArea(view == View::Table ? PANEL_TABLE : PANEL_GRAPH_2);
    runtime::SetCtrlVal(panel, PANEL_CHECKBOX_7, view == View::Detail ? 1 : 0);
    runtime::SetCtrlVal(panel, PANEL_CHECKBOX_4, view == View::Table ? 1 : 0);
    runtime::SetCtrlVal(panel, PANEL_CHECKBOX_6, view == View::Graph ? 1 : 0);
    runtime::SetCtrlAttribute(panel, PANEL_GRAPH_2, Attribute::Visible, view == View::Graph);
    setDetailViewVisible(view == View::Detail);
    // A table still current (the same samples, marks and tolerances) is shown as it is: its
    // statistics over all the samples are not computed again.
    if (view == View::Table && !tableIsCurrent()) MapTableLAB();
    // A stale table has been emptied by now. Its old rows are not seen while the new ones are
    // made, nor when ViewTable stops at a message.
    runtime::SetCtrlAttribute(panel, PANEL_TABLE, Attribute::Visible, view == View::Table);
    runtime::SetCtrlAttribute(panel, PANEL_EXPORT_TABLE, Attribute::Visible, view == View::Table);
    if (view == View::Table) ViewTable();
    if (view == View::Graph) runtime::DisplayPanel(ui::panel2Handle);
}

unsigned tableRevision() {
    return revision;
}

void refreshViews(TableChange change) {
    // Raised before any view is told, so that whatever a view builds during the refresh belongs to
    // the new count.
    ++revision;
    switch (change) {
        case TableChange::Replaced:
            // The tree comes first, because chooseSample below highlights an item in it.
            MapTree(document().path());
            MapTableLAB();
            chooseSample(0);  // nothing of the project before stays on show
            refreshGraph();
            break;
        case TableChange::Samples:
            MapTree(document().path());
            // With 3 samples left, a current index of 5 becomes 0, while 2 stays 2. It is the
            // position that is kept: once sample 1 is removed, index 2 stands for the former
            // sample 3.
            chooseSample(current > document().count() ? 0 : current);
            refreshGraph();
            break;
        case TableChange::Names:
            runtime::RefreshTreeLabels(ui::panelHandle, PANEL_TREE);
            MapLAB(current);
            break;
        case TableChange::Values:
            runtime::RefreshTreeLabels(ui::panelHandle, PANEL_TREE);  // the verdict marks
            MapLAB(current);                                          // with the tolerance plot
            if (current == 0) drawTolerancePlot(0);                   // the limits may have changed
            if (tableShown()) ViewTable();                            // judged anew
            refreshGraph();                                           // values and limits anew
            break;
    }
}

// The pointer leads into the variable kept here, so it holds only until the next
// setProjectStandard.
const color::NamedStandard* projectStandardChosen() {
    return namedStandard ? &*namedStandard : nullptr;
}

bool projectStandardModified() {
    // One known by its values alone is named where a sample's standard reads as them.
    if (!namedStandard || namedByLabOnly) return false;
    // Compared on each call and not remembered, so settings put back to the standard's own count
    // as unchanged again.
    return !color::judgesAsStandard(document().settings(), *namedStandard);
}

const color::NamedStandard* projectStandard() {
    // Null covers both no standard and a changed one; projectStandardChosen tells the two apart.
    return namedStandard && !projectStandardModified() ? &*namedStandard : nullptr;
}

void setProjectStandard(std::optional<color::NamedStandard> standard, bool labOnly) {
    namedStandard = std::move(standard);
    // Tests the stored value, because the parameter has been moved from and would still report a
    // value. Without a standard the flag is dropped.
    namedByLabOnly = labOnly && namedStandard;
    MapLAB(current);  // the shown sample's standard line names it, or no longer
}

color::ColourSpace shownSpace() {
    return space;
}

void startWithSpace(color::ColourSpace chosen) {
    // Set first, as the boxes are ticked by comparing with it.
    space = chosen;
    setSpaceBoxes();
    nameGraphChoices();
    placeFieldsOfShownSpace();
}

void showSpace(color::ColourSpace chosen) {
    // Taken before startWithSpace overwrites the old space. That call is made even without a
    // change, because a click on the box already on has to leave it ticked; the setting is then
    // not written and nothing is redrawn.
    const bool changed = chosen != space;
    startWithSpace(chosen);
    if (!changed) return;
    placeFieldsOfShownSpace();
    store::writeSetting(store::kProgramSettingsFileName, kSpaceSetting, color::spaceKey(space));
    MapLAB(current);
    // The open table was made for the old space, so ViewTable finds it no longer matching and
    // builds another.
    if (tableShown()) ViewTable();
    refreshGraph();
}

int currentSample() {
    return current;
}

void chooseSample(int index) {
    // An index without a sample, such as 7 among 5, is treated as no choice.
    if (!document().sample(index)) index = 0;
    current = index;
    if (index == 0) {
        clearDetailView();
    } else {
        MapLAB(index);
    }
    // During start the panel may not exist yet. Highlighting by code raises no event, so this
    // doesn't come back here through the tree's callback.
    if (ui::panelHandle > 0) highlightItem(index);
}

void placeOnViewArea(int control) {
    using runtime::Attribute;
    int top = 0, left = 0, height = 0, width = 0;
    runtime::GetCtrlBoundingRect(ui::panelHandle, PANEL_DECORATION_6, top, left, height, width);
    int bottomTop = 0, bottomLeft = 0, bottomHeight = 0, bottomWidth = 0;
    runtime::GetCtrlBoundingRect(ui::panelHandle, PANEL_DECORATION_7, bottomTop, bottomLeft,
                                 bottomHeight, bottomWidth);
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Top, top);
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Left, left);
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Width, width);
    // The height runs from one decoration's top to the other's: tops at 40 and 640 give 600. The
    // upper decoration's own height plays no part.
    runtime::SetCtrlAttribute(ui::panelHandle, control, Attribute::Height, bottomTop - top);
}

}  // namespace views
