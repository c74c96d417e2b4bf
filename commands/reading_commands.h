// The reading panel: 接口 > 读数 shows it, 读仪器内数据 reads the meter into a capture file and
// converts it into a project file the operator names, 取消读数 stops a running transfer (and
// otherwise hides the panel). 接口 > 导入采集文件 converts a capture file kept from an earlier
// transfer.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <string>

#include "instrument/transfer.h"

namespace commands {

void Rs232c(int menuBar, int menuItem, void* callbackData, int panel);
int readformvexa(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int quxiaochushu(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
void ImportCapture(int menuBar, int menuItem, void* callbackData, int panel);

// Whether a transfer is under way (a second 读仪器内数据 is then ignored).
bool transferRunning();
// Stops a transfer under way and waits for it, without saying anything: the program is ending.
void stopReading();

// Asks where to save the project ("保存数据文件") and converts the capture into it; says which
// records did not become samples (after a transfer: of how many the meter said it holds, and
// which did not answer in time or broke off).
// On cancel nothing is converted, and after a transfer the operator is told where the capture
// file is kept; the capture file stays either way.
void saveCaptureAsProject(const std::string& capturePath,
                          const instrument::TransferResult* transfer = nullptr);

}  // namespace commands
