// 编辑 > 合并平均…: the checked readings of one sample averaged into a sample of their own.
#pragma once

namespace commands {

void AverageReadings(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
