// The definition's texts in the language in force: every panel title, caption, accessible name,
// text, ring item, menu and menu item looked up by its place in the definition ("PANEL",
// "PANEL.PANEL_TABLE#name", "MAINBAR.MENU1.SAVE"), as ui/generate_definition_texts.cmake marks
// them for lupdate. Without a translation (Chinese) the definition stays as it is.
#pragma once

#include "runtime/ui_definition.h"

namespace runtime {

void translateDefinition(UiDefinition& definition);

}  // namespace runtime
