// The 备注 box: the notes of the open project, shown below the views and kept beside the project
// file.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QString>

namespace commands {

QString shownNotes();
void showNotes(const QString& notes);
// Callback of the 备注 box: a typed change is a change of the project.
int NotesChanged(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);

}  // namespace commands
