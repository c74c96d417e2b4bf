// Saving the open project, and the question asked before its changes would be lost.
#pragma once

#include <QString>
#include <string>

namespace commands {

// "文件保存失败" and the path, the text of every failed save.
QString saveFailedText(const std::string& path);

// What a save of the open project would drop: the lines of its file that opening did not read
// ("文件第 5 行后还有 7 行未读入"); empty when the file was read whole. Set when a project opens,
// cleared once the operator has agreed to a save that drops them.
void setUnreadLines(const QString& text);
const QString& unreadLines();

// The notes (备注) of the open project: shown in the 备注 box, kept beside the project file.
QString shownNotes();
void showNotes(const QString& notes);
// Callback of the 备注 box: a typed change is a change of the project.
int NotesChanged(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);

// Writes the table to FileName, and the notes beside it; clears the modified flag when that worked,
// tells the operator
// ("保存") when it did not. When the file holds lines that were not read, the operator is asked
// first, and a no writes nothing. Without an open project nothing is written and nothing is
// said. True when the project is saved (or there is none).
bool saveProject();

// When the open project has unsaved changes, asks "是否保存?" with 保存, 不保存 and 取消 (also
// Escape). False when the operator cancels or a save was wanted and failed: the caller then
// keeps the project open and goes no further.
bool offerToSaveChanges();

}  // namespace commands
