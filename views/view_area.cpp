#include "views/view_area.h"

#include "app/handles.h"
#include "app/ui_constants.h"
#include "runtime/user_interface.h"

namespace views {

void placeOnViewArea(int control) {
    using runtime::Attribute;
    int top = 0, left = 0, height = 0, width = 0;
    runtime::GetCtrlBoundingRect(app::panelHandle, PANEL_DECORATION_6, top, left, height, width);
    int bottomTop = 0, bottomLeft = 0, bottomHeight = 0, bottomWidth = 0;
    runtime::GetCtrlBoundingRect(app::panelHandle, PANEL_DECORATION_7, bottomTop, bottomLeft,
                                 bottomHeight, bottomWidth);
    runtime::SetCtrlAttribute(app::panelHandle, control, Attribute::Top, top);
    runtime::SetCtrlAttribute(app::panelHandle, control, Attribute::Left, left);
    runtime::SetCtrlAttribute(app::panelHandle, control, Attribute::Width, width);
    runtime::SetCtrlAttribute(app::panelHandle, control, Attribute::Height, bottomTop - top);
}

}  // namespace views
