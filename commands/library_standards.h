// The standards library in the program: the choice of the library's standards beside
// 标准样品数据 (type to search), 编辑 > 存入标准库…, and the standard a project remembers: chosen
// again when it opens, kept beside it when it is saved.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <string>

namespace commands {

// Fills the choice with the library's standards (the local copy: no waiting for the lab).
void fillStandardChoice();

// After a project opened: the standard its side file names, chosen again (its limits and
// formula in force), and the status line says so, and whether the library has a newer version.
void adoptProjectStandard(const std::string& projectPath);
// Before a project is saved: its side file says the standard it is judged against now, and the
// settings it is judged with (marked changed where they are no longer the standard's).
bool keepProjectStandard(const std::string& projectPath);

// The choice shows the standard chosen, "漂白棉 A-12（已修改）" while the settings in force are
// no longer that version's; after any change of the standard box, the limits or the formula
// (the status line says so once, when it first changes).
void showStandardChoiceState();
void settingsChanged();

// After a reading opened as a project (judged as the meter judged it): where the library has
// standards, offers to judge it against one instead; yes opens the choice to pick it.
void offerLibraryStandard();

// 标准库 (the choice): the standard chosen fills the standard, the limits and the formula; the
// open project is judged against it when the operator says so.
int chooseLibraryStandard(int panel, int control, int event, void* callbackData, int eventData1,
                          int eventData2);
// 编辑 > 存入标准库…: the standard and limits in force kept as a new library standard (or, where
// they were changed from the one chosen, as its next version).
void SaveToLibrary(int menuBar, int menuItem, void* callbackData, int panel);
// 编辑 > 停用标准…: the standard chosen in the library's choice retired after a question (with
// an optional reason): its versions stay for the record and for the projects judged against
// them; it is offered no more.
void RetireStandard(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
