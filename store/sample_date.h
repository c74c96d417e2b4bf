// A sample's date as every screen, report, listing and the history show it: YYYY-MM-DD, the year
// in four digits as the project file keeps it.
#pragma once

#include <string>

#include "store/sample.h"

namespace store {

std::string sampleDate(const Sample& sample);

// Appends the same text to `out` (listings of many samples).
void appendSampleDate(std::string& out, const Sample& sample);

}  // namespace store
