// 工程 > 导入…: a CGATS.17 or CxF3 file from other colour software read into a new project, each
// colour a sample judged against the standard in force, and offered to open.
#pragma once

namespace commands {

void ImportExchange(int menuBar, int menuItem, void* callbackData, int panel);

}  // namespace commands
