#include "views/tree_view.h"

#include <QCoreApplication>
#include <algorithm>

#include "color/verdicts.h"

#include "runtime/callbacks.h"
#include "runtime/tree_operations.h"
#include "runtime/user_interface.h"
#include "text/text.h"
#include "text/verdict_word.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/detail_view.h"
#include "views/document.h"
#include "views/tolerance_plot.h"
#include "views/view_area.h"

namespace views {

namespace {

// Item k's label, read from the table when the tree shows it. A repaint between a change of the
// table and the refill that follows reads nothing outside the table.
QString sampleLabel(int k) {
    const store::Sample* sample = document().sample(k);
    if (!sample) return {};
    const char* name = sample->name;
    return name[0] == '\0' ? QCoreApplication::translate("views", "（无名称）")
                           : text::fromGbk(name);
}

// Item k's verdict as the table shows it: its colour's dot, its word for a screen reader.
runtime::ItemBadge sampleBadge(int k) {
    const store::Sample* sample = document().sample(k);
    if (!sample) return {};
    const color::Verdict verdict = color::totalVerdict(*sample, document().settings());
    return {verdictColour(verdict), text::verdictWord(verdict)};
}

}  // namespace

int MapTree(const std::string& path) {
    // Every sample has its item, a nameless one too, so item k is always sample k.
    const int result = runtime::SetTreeItems(ui::panelHandle, PANEL_TREE, text::fromPath(path),
                                             document().count(), sampleLabel);
    runtime::SetTreeItemBadges(ui::panelHandle, PANEL_TREE, sampleBadge);
    return result;
}

int tree(int panel, int control, int event, void*, int eventData1, int eventData2) {
    using namespace runtime;
    if (event == EVENT_MARK_STATE_CHANGE) {
        drawTolerancePlot(currentSample());  // its small points are the checked samples
    } else if (event == EVENT_VAL_CHANGED) {
        // The highlight moved (a click on a row, the arrow keys): that sample is the one shown
        // and the one the commands act on.
        if (eventData1 >= 0 && eventData1 <= document().count()) chooseSample(eventData1);
    } else if (event == EVENT_LEFT_CLICK || event == EVENT_RIGHT_CLICK) {
        int index = -1;
        int area = VAL_EMPTY_AREA;
        GetIndexFromPoint(panel, control, QPoint(eventData2, eventData1), index, area);
        // Anywhere on a row chooses it; the mark and the expand button do their own work.
        const bool onRow = area == VAL_ITEM_LABEL_AREA || area == VAL_ITEM_AREA;
        if (onRow && index >= 0 && index <= document().count()) {
            chooseSample(index);
        }
        if (event == EVENT_RIGHT_CLICK) {
            RunPopupMenu(ui::popupMenuBar, TREEPOP_DELETE, panel, eventData1, eventData2);
        }
    }
    return 0;
}

void highlightItem(int index) {
    int items = 0;
    runtime::GetNumTreeItems(ui::panelHandle, PANEL_TREE, items);
    if (index >= 0 && index < items) runtime::SetCtrlIndex(ui::panelHandle, PANEL_TREE, index);
}

int checkedItemCount() {
    int count = 0;
    runtime::GetNumCheckedItems(ui::panelHandle, PANEL_TREE, count);
    return count;
}

std::vector<int> checkedSamples() {
    std::vector<int> items;
    runtime::GetCheckedTreeItems(ui::panelHandle, PANEL_TREE, items);
    while (!items.empty() && items.back() > document().count())
        items.pop_back();  // a tree not yet refilled after the table shrank
    return items;
}

bool sampleChecked(int k) {
    int marked = 0;
    return runtime::GetTreeItemMark(ui::panelHandle, PANEL_TREE, k, marked) == 0 && marked == 1;
}

int highlightedItem() {
    int index = -1;
    runtime::GetCtrlIndex(ui::panelHandle, PANEL_TREE, index);
    return index;
}

}  // namespace views
