// The meter checked on its tiles from the program: 接口 > 仪器校验… judges the sample on show
// (a reading of a tile) against the tile chosen and keeps the check; 读数 says, once a day,
// when a tile's check is due or its last check failed.
#pragma once

namespace commands {

void CheckMeter(int menuBar, int menuItem, void* callbackData, int panel);

// Before reading: once a day, what is due (none said when nothing is), with the offer to check
// the meter first on the tile's reading on show.
void warnOfDueTileChecks();

}  // namespace commands
