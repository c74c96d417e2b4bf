/*
 * Marks all tree items at once and finds samples by part of their name. serch asks for the text
 * and keeps it in commandState().lastSearch, where FindNext picks it up, so a repeated search
 * needs no prompt. Both end in findAndShow, which searches the table when the table checkbox is on
 * and otherwise walks the samples with findSample, starting from the one shown.
 */
#include "commands/selection_commands.h"
#include <QCoreApplication>

#include "commands/command_state.h"

#include "runtime/dialogs.h"
#include "runtime/tree_operations.h"
#include "runtime/user_interface.h"
#include "store/project_file.h"
#include "store/sample_table.h"
#include "text/text.h"
#include "ui/handles.h"
#include "ui/ui_constants.h"
#include "views/table_view.h"
#include "views/view_area.h"

namespace commands {
namespace {

// Finds in the view that is open: the table's rows when the table shows, else the tree.
void findAndShow(const QString& text) {
    int tableShown = 0;
    runtime::GetCtrlVal(ui::panelHandle, PANEL_CHECKBOX_4, tableShown);
    if (tableShown == 1) {
        if (!views::findInTable(text)) {
            runtime::MessagePopup(
                QCoreApplication::translate("selection", "查找"),
                QCoreApplication::translate("selection", "统计表格中找不到名称含“%1”的样品")
                    .arg(text));
        }
        return;
    }
    const int found = findSample(text, views::currentSample());
    if (found == 0) {
        runtime::MessagePopup(
            QCoreApplication::translate("selection", "查找"),
            QCoreApplication::translate("selection", "找不到名称含“%1”的样品").arg(text));
        return;
    }
    views::chooseSample(found);  // shown, highlighted and scrolled to
}

}  // namespace

void SelectAll(int, int, void*, int) {
    runtime::SetAllTreeItemMarks(ui::panelHandle, PANEL_TREE, 1);
}

void SelectNone(int, int, void*, int) {
    runtime::SetAllTreeItemMarks(ui::panelHandle, PANEL_TREE, 0);
}

void InvertSelection(int, int, void*, int) {
    runtime::InvertTreeItemMarks(ui::panelHandle, PANEL_TREE);
}

int findSample(const QString& text, int from) {
    if (!store::Lsample || text.isEmpty() || store::AllSample == 0) return 0;
    const int n = store::AllSample;
    // A start outside 0 to n counts as 0, so the search begins at sample 1.
    const int start = from >= 0 && from <= n ? from : 0;
    for (int step = 1; step <= n; ++step) {
        // Steps through the 1-based numbers and wraps. With n = 5 and start = 3 the order is 4, 5,
        // 1, 2, 3: the starting sample comes last, so it is found again when it is the sole match.
        const int k = (start + step - 1) % n + 1;
        // Names are stored as GBK bytes and converted first, so the comparison is by characters.
        // The empty name of a deleted slot never matches, since text is not empty here.
        if (text::fromGbk(store::Lsample[k - 1].name).contains(text, Qt::CaseInsensitive)) {
            return k;
        }
    }
    return 0;
}

void serch(int, int, void*, int) {
    if (!store::Lsample) return;
    const auto text = runtime::dialogService().prompt(
        QCoreApplication::translate("selection", "查找"),
        QCoreApplication::translate("selection", "样品名称（部分即可）:"),
        commandState().lastSearch, store::kNameMaxBytes);
    // Cancelling or an empty reply leaves the earlier search text in place for FindNext.
    if (!text || text->isEmpty()) return;
    commandState().lastSearch = *text;
    findAndShow(commandState().lastSearch);
}

void FindNext(int menuBar, int menuItem, void* callbackData, int panel) {
    if (commandState().lastSearch.isEmpty()) {
        serch(menuBar, menuItem, callbackData, panel);
        return;
    }
    findAndShow(commandState().lastSearch);
}

}  // namespace commands
