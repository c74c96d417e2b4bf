// The project commands of both menus: open, rename, delete (saving is in save_commands.h).
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QString>
#include <string>

namespace commands {

void OpenPrj(int menuBar, int menuItem, void* callbackData, int panel);
void Rename(int menuBar, int menuItem, void* callbackData, int panel);
void Delete(int menuBar, int menuItem, void* callbackData, int panel);
void Deletes(int menuBar, int menuItem, void* callbackData, int panel);
// Bound to its menu item; it does nothing.
void Sample_Add(int menuBar, int menuItem, void* callbackData, int panel);

// Clears the names of the checked samples after asking, compacts the table and refreshes.
void DeleteSample();

// Opens the project at `path` (UTF-8) as 打开工程 does after its dialog: first the save question
// when the open project has unsaved changes. A file that is no project opens nothing ("不是工程
// 文件"); one with lines the reader does not take says so. Used for a file dropped on the window
// too.
void openProject(const std::string& path);

}  // namespace commands
