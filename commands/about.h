// 帮助 > 关于: the program's version, its licence and the working folder in use.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

namespace commands {

void About(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
