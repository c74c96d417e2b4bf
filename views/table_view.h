// The table view (统计表格): the samples checked in the tree as rows of name, date, the seven CIE
// values and the verdict, with statistics rows under them. A snapshot, made when the operator
// clicks 统计表格; a click on a column title sorts it, Ctrl+C copies the selected cells. A click
// on a sample's row makes it the current sample (highlighted in the tree, shown in the detail
// view behind); a double click shows it in the detail view.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QString>

namespace views {

class SampleTableModel;

int CheckTABLE(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int sampleTable(int panel, int control, int event, void* callbackData, int row, int column);
// Empties the table: its titles, no rows.
int MapTableLAB();
// Fills the table with the checked samples, in table order; a table still current is left as it
// is.
void ViewTable();
// Whether the table shows the checked samples as they are now, under the tolerances in force.
bool tableIsCurrent();
// 查找 in the table: the next row after the current one (in the order shown, from the top
// again) whose sample's name contains `text`, selected and scrolled to, and made the current
// sample. False when no row's sample has such a name.
bool findInTable(const QString& text);
// The rows the table shows now (for the commands and tests).
SampleTableModel* shownTable();

}  // namespace views
