// The detail view's fields that show text, with what each means: a screen reader hears the text
// as its name and the meaning as its description. Shared by the in-process and the bus tests.
#pragma once

#include "ui/ui_constants.h"

namespace testsupport {

struct TextField {
    int control;
    const char* meaning;
};

inline constexpr TextField kDetailTextFields[] = {
    {PANEL_TEXTMSG_5, "样品名称"}, {PANEL_TEXTMSG_10, "样品采集时间"},
    {PANEL_TEXTMSG_6, "dL* 判定"}, {PANEL_TEXTMSG_8, "da* 判定"},
    {PANEL_TEXTMSG_7, "db* 判定"}, {PANEL_TEXTMSG_11, "色差判定"}};

}  // namespace testsupport
