#include "app/startup.h"

#include "app/handles.h"
#include "app/resources.h"
#include "app/ui_constants.h"
#include "commands/project_commands.h"
#include "commands/settings.h"
#include "runtime/dialogs.h"
#include "runtime/user_interface.h"

namespace app {

int panelHandle = 0;
int panel2Handle = 0;
int panel3Handle = 0;
int popupMenuBar = 0;

int startUp(const QString& definitionFile) {
    registerCallbacks();
    if ((panelHandle = runtime::LoadPanel(0, definitionFile, PANEL)) < 0) return -1;
    if ((panel2Handle = runtime::LoadPanel(0, definitionFile, PANEL_2)) < 0) return -1;
    if ((panel3Handle = runtime::LoadPanel(0, definitionFile, PANEL_3)) < 0) return -1;
    commands::ReadCtrl();
    popupMenuBar = runtime::LoadMenuBar(panelHandle, definitionFile, TREEPOP);
    runtime::LoadMenuBar(panelHandle, definitionFile, MAINBAR);
    runtime::setDialogParent(runtime::panelWindow(panelHandle));
    // A project file dropped on the window opens as 打开工程 would open it.
    runtime::SetPanelFileDropHandler(panelHandle, "*.col", commands::openProject);
    return 0;
}

int runProgram(int argc, char** argv) {
    if (runtime::InitUserInterface(argc, argv) < 0) return -1;
    if (startUp(definitionPath()) < 0) return -1;
    runtime::DisplayPanel(panelHandle);
    runtime::RunUserInterface();
    runtime::DiscardPanel(panelHandle);
    runtime::DiscardPanel(panel2Handle);
    return 0;
}

}  // namespace app
