// The program's entry and exit.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QString>

namespace app {

// Binds every callback name of the user-interface definition to its function.
void registerCallbacks();

// Start-up steps after the run time is up: the main panel, the settings, the popup menu bar,
// the main menu bar, and (unless `secondaryLater`) the windows opened from the main one. Returns
// 0, or -1 as soon as a panel cannot be loaded (nothing shown).
int startUp(const QString& definitionFile, bool secondaryLater = false);
// The windows opened from the main one (the graph's choice, the reading progress, the history,
// process control, a measurement's events), loaded once; the program loads them as soon as its
// main window shows. Returns 0, or -1 when one cannot be loaded.
int loadSecondaryPanels(const QString& definitionFile);

// The whole program: start-up, the main panel, the event loop, the panels discarded. Returns 0
// after a normal shutdown, -1 when start-up fails.
int runProgram(int argc, char** argv);

// Shutdown: offers to save a modified project, releases the table, ends the event loop. When the
// save fails the operator is told and the program stays open.
void allexit();

// The program's state as at a fresh start: no project, the settings record zeroed, no current
// sample. For a new session in the same process (the tests start the program many times).
void resetProgramState();

int PANEL_Ctrl(int panel, int event, void* callbackData, int eventData1, int eventData2);
void QUIT(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace app
