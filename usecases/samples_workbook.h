// The samples of a project as an Excel workbook: the sheet 样品 with the same columns and values
// as the CSV export of the same request (numbers as numbers, shown with their decimals; verdicts
// in their colours; the header row frozen), and the sheet 统计 with the statistics rows, the
// verdict counts and the standard and limits the samples were judged by.
#pragma once

#include <string>

#include "usecases/samples_csv.h"

namespace usecases {

// Written to `path`, replacing what was there only once the workbook is whole; false, with
// `problem`, when it cannot be.
bool writeSamplesWorkbook(const std::string& path, const SamplesCsv& request, std::string& problem);

}  // namespace usecases
