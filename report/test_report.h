// The test report of one sample: title, name and date, measured and derived values, the
// differences with the verdict and its direction words, the standard, the judgement condition,
// the test conditions, fields the tester fills in by hand, and the time it was made.
#pragma once

#include <QString>
#include <memory>

#include "color/settings_record.h"
#include "runtime/report_document.h"
#include "store/sample.h"

namespace report {

// The maker's web address for the page footer: the first line of "report.ini" in the working
// directory, empty when there is none.
QString makerWebAddress();

// The report document of `sample` judged by `ctrl`, ready to print.
std::unique_ptr<runtime::ReportDocument> buildReport(const store::Sample& sample,
                                                     const color::CtrlRecord& ctrl,
                                                     const QString& webAddress);

// 报表 > 打印 and 输出报告: the report of the current sample.
void Report(int menuBar, int menuItem, void* callbackData, int panel);
// 报表 > 预览: a print preview of the same report; it changes nothing.
void View(int menuBar, int menuItem, void* callbackData, int panel);

// Builds the report of `sample` and prints it after the print dialog; says whether it printed.
// Returns 0 once printing was attempted (or cancelled), -1 when no document could be made.
int ReportSample(const store::Sample& sample);

}  // namespace report
