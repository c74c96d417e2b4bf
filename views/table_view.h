// The table view (统计表格): the samples checked in the tree as rows of name, date, the seven CIE
// values and the verdict, with statistics rows under them. A snapshot, made when the operator
// clicks 统计表格; a click on a column title sorts it, Ctrl+C copies the selected cells.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

namespace views {

class SampleTableModel;

int CheckTABLE(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
// Empties the table: its titles, no rows.
int MapTableLAB();
// Fills the table with the checked samples, in table order.
void ViewTable();
// The rows the table shows now (for the commands and tests).
SampleTableModel* shownTable();

}  // namespace views
