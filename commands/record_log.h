// A measurement's events in a window of their own: what the lab's record holds of the current
// sample (the detail view's 历史记录) or of a row of the history window (事件记录), oldest
// first, with the old and new values of what changed, and the record's chain checked.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include "history/history_row.h"

namespace commands {

// Opens the log of the measurement `row` is (its name now, date and X, Y, Z).
void showMeasurementLog(const history::HistoryRow& row);

int showSampleLog(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int historyRowLog(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int eventLogPanel(int panel, int event, void* callbackData, int eventData1, int eventData2);

}  // namespace commands
