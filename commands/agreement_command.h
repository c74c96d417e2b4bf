// 报表 > 仪器一致性…: two meters' agreement over the same tiles, from a project of each.
#pragma once

namespace commands {

void ShowMeterAgreement(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
