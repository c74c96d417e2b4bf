// The tolerance settings on the main panel: loaded from "vexa60.ini" in the working directory at
// start-up, written back whole on every change the operator makes to one of the eleven fields.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QString>

#include "color/settings_record.h"

namespace commands {

// Loads the settings into Ctrl (the missing-file values when there is no file), shows them in
// the eleven fields, draws the chromaticity picture and clears the modified flag.
void ReadCtrl();

// Reads the eleven fields into Ctrl and writes the settings file.
void WriteCtrl();
// Shows Ctrl in the eleven fields and the formula ring (after Ctrl changed by other means).
void showSettings();

// Why these tolerances cannot be meant (a negative limit, a pass limit above its cast limit),
// or empty.
QString toleranceProblem(const color::CtrlRecord& ctrl);

// Callback of the eleven settings fields: a tolerance that cannot be meant is refused with a
// message and the field goes back; otherwise the file is written and the shown sample judged
// again.
int ctrolde(int panel, int control, int event, void* callbackData, int eventData1, int eventData2);
// 判定公式: the formula the total verdict uses, saved with the tolerances.
int chooseFormula(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);

}  // namespace commands
