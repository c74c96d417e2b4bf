// 报表 > 过程控制: control charts of the open project's samples in their order, or of the
// history's rows (of one library standard, over a date range) by date: the individuals and
// moving-range charts with the points that break a rule, Hotelling's T² of dL*, da*, db*, the
// limits and the capability against the tolerances; the violations listed (a click shows the
// sample); printed like the batch report (a PDF file too).
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

namespace commands {

void ShowProcessControl(int menuBar, int menuItem, void* callbackData, int panel);
int processControlShow(int panel, int control, int event, void* callbackData, int eventData1,
                       int eventData2);
int processControlPrint(int panel, int control, int event, void* callbackData, int eventData1,
                        int eventData2);
int processControlViolations(int panel, int control, int event, void* callbackData, int eventData1,
                             int eventData2);
int processControlPanel(int panel, int event, void* callbackData, int eventData1, int eventData2);

// Forgets what was charted (a new start, in tests).
void forgetProcessControl();

}  // namespace commands
