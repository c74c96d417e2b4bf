// Handles of the panels and of the tree's popup menu bar, set once at start-up.
#pragma once

namespace app {

extern int panelHandle;   // the main panel PANEL
extern int panel2Handle;  // graph selection PANEL_2
extern int panel3Handle;  // reading progress PANEL_3
extern int popupMenuBar;  // TREEPOP, shown only as the tree's popup menu

}  // namespace app
