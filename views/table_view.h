// The table view: the samples checked in the tree as rows of name, date and the seven CIE values.
// A snapshot, filled when the operator clicks 统计表格.
#pragma once

#include "store/sample.h"

namespace views {

int CheckTABLE(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
// Rebuilds the table as nine titled columns and no rows.
int MapTableLAB();
// Fills the table with the checked samples, in table order.
void ViewTable();
// Appends one row for `record`.
int InstTableLAB(const store::Sample& record);

}  // namespace views
