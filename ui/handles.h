// Handles of the program's panels and of the tree's popup menu bar, set once at start-up and read
// by the views and the commands.
#pragma once

namespace ui {

extern int panelHandle;   // the main panel PANEL
extern int panel2Handle;  // graph selection PANEL_2
extern int panel3Handle;  // reading progress PANEL_3
extern int panel4Handle;  // the measurement history PANEL_4
extern int panel5Handle;  // process control PANEL_5
extern int panel6Handle;  // a measurement's events PANEL_6
extern int popupMenuBar;  // TREEPOP, shown only as the tree's popup menu

}  // namespace ui
