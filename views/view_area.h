// The view area: the part of the main panel that the detail view, the table and the statistics
// graph share. Its top, left and width are those of PANEL_DECORATION_6; it reaches down to the
// top of PANEL_DECORATION_7. Read at the moment of placing.
#pragma once

namespace views {

// Moves and sizes a control of the main panel to cover the view area.
void placeOnViewArea(int control);

}  // namespace views
