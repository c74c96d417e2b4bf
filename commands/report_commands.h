// The test report commands: print and preview the report of the current sample.
// Fixed names: the callbacks here are bound by name from VEXA-cm.uir; rename one there too.
#pragma once

#include <QString>

#include "store/sample.h"

class QPrinter;

namespace commands {

// 报表 > 打印 and 输出报告: the report of the current sample.
void Report(int menuBar, int menuItem, void* callbackData, int panel);
// 报表 > 预览: a print preview of the same report; it changes nothing.
void View(int menuBar, int menuItem, void* callbackData, int panel);

// 报表 > 批量报告 and 批量预览: the batch report of the checked samples (all when none is
// checked), printed after the print dialog (a PDF file too) or previewed.
void BatchReport(int menuBar, int menuItem, void* callbackData, int panel);
void BatchPreview(int menuBar, int menuItem, void* callbackData, int panel);

// Builds the report of `sample` and prints it after the print dialog; says whether it printed.
// Returns 0 once printing was attempted (or cancelled), -1 when no document could be made.
int ReportSample(const store::Sample& sample);

// What every printed document shares. Where a printed file goes by default: beside the project,
// named `name`.pdf; what the operator is told after printing (for a file, where it went); and
// whether the printer's file may be written (never the open project or a file the program
// keeps; refused: said under `title`).
QString besideTheProject(const QString& name);
QString printedMessage(const QPrinter& printer, bool printed);
bool mayPrintTo(const QPrinter& printer, const QString& title);

}  // namespace commands
