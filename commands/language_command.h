// 帮助 > 语言 / Language: the operator's language, kept in vexa-cm.ini (language=zh|en) in the
// working folder and read when the program starts.
#pragma once

namespace commands {

void ChooseLanguage(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
