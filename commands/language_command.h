// 帮助 > 语言 / Language: the operator's language, kept in vexa-cm.ini (language=zh|en) in the
// working folder and read when the program starts.
#pragma once

namespace commands {

void ChooseLanguage(int menuBar, int menuItem, void* callbackData, int panel);
// 报表 > 报告语言…: the test report's language, Chinese, English or both (report_language=).
void ChooseReportLanguage(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
