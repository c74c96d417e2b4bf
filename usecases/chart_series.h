// Process control's series with the names of its points, from a project's samples in their order
// or from the history's rows by measurement date: the same points for the program's window, its
// printed page and vexa-cli spc.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "color/settings_record.h"
#include "history/history_statistics.h"
#include "process/spc_analysis.h"
#include "store/sample.h"

namespace usecases {

struct NamedSeries {
    process::Series series;
    std::vector<QString> names;  // of each point, as the operator knows the sample
};

NamedSeries seriesOfProject(std::span<const store::Sample> samples, const color::CtrlRecord& ctrl);
NamedSeries seriesOfHistory(const std::vector<history::SeriesRow>& rows,
                            const color::CtrlRecord& ctrl);

}  // namespace usecases
