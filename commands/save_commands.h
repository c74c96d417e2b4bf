// Saving: 保存, 另存为 and 导出, the save of the open project they and the other commands use, and
// the question asked before changes would be lost.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QDir>
#include <QString>
#include <string>

namespace commands {

void Save(int menuBar, int menuItem, void* callbackData, int panel);
void SaveAs(int menuBar, int menuItem, void* callbackData, int panel);
void Export(int menuBar, int menuItem, void* callbackData, int panel);
// The table view's 导出表格: the checked samples as the table shows them, to an Excel workbook
// or a CSV file.
int ExportTable(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);

// The folder files written for the open project are offered in (another project, a reading, a
// printed report): the project's own, the working folder without one.
QDir projectFolder();

// "文件保存失败" and the path, the text of every failed save.
QString saveFailedText(const std::string& path);

// Whether a command titled `title` may write `target`: not when it is the open project (to
// write it is 保存's job) or a file the program keeps (the settings, the history and its
// queue), compared as files, not names; then the operator is told and false is returned.
bool mayWriteTo(const std::string& target, const QString& title);

// Writes the table to FileName, and the notes beside it; clears the modified flag when that
// worked, tells the operator ("保存") when it did not. When the file holds lines that were not
// read, the operator is asked first, and a no writes nothing. Without an open project nothing is
// written and nothing is said. True when the project is saved (or there is none).
bool saveProject();

// When the open project has unsaved changes, asks "是否保存?" with 保存, 不保存 and 取消 (also
// Escape). False when the operator cancels or a save was wanted and failed: the caller then
// keeps the project open and goes no further.
bool offerToSaveChanges();

}  // namespace commands
