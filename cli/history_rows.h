// The history's rows a command's filters pick (--name, --project, --from, --to, --verdict,
// --operator, --standard), for history query and stats and for spc --history.
#pragma once

#include <optional>
#include <vector>

#include "cli/arguments.h"
#include "history/history_database.h"
#include "history/history_row.h"

namespace cli {

// The filter the options give; nothing (said, status 2) for a bad date or verdict.
std::optional<history::Filter> historyFilterOf(const Arguments& args);
// The rows of the history in force (the working folder's) that match, in the order of their
// measurement; nothing (said) when it cannot be read.
std::optional<std::vector<history::HistoryRow>> findHistoryRows(const history::Filter& filter);
// The same rows as process control reads them.
std::optional<std::vector<history::SeriesRow>> findHistorySeries(const history::Filter& filter);
// Their statistics and verdict counts, answered by the database.
std::optional<history::HistoryStatistics> findHistoryStatistics(const history::Filter& filter);

}  // namespace cli
