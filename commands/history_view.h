// 报表 > 历史记录: the measurement history in a window of its own: filters by name, dates and
// verdict, the matching rows (the first page at once, the rest and the count after), the trend
// of every row by the chosen formula with the tolerance limits; a double click on a row opens
// the project file it came from and shows that sample.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include "history/history_row.h"

namespace commands {

// Opens the project a history row came from (where it is not the open one) and shows its sample
// (the same name, date and X, Y, Z) in the detail view.
void showHistoryRow(const history::HistoryRow& row);

void ShowHistory(int menuBar, int menuItem, void* callbackData, int panel);
int historySearch(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int historyTable(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int historyPanel(int panel, int event, void* callbackData, int eventData1, int eventData2);

// Waits until the rows a search reads after its first page are shown (tests).
void finishHistorySearch();

}  // namespace commands
