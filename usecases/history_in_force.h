// The history in force in the working folder, opened once for one operation: found from the
// settings, refused when it is switched off, opened, then read. Each front end says a failure in
// its own words from the step that failed.
#pragma once

#include <QString>
#include <functional>
#include <optional>
#include <vector>

#include "history/history_database.h"

namespace usecases {

struct HistoryFailure {
    enum class Step {
        None,     // nothing failed
        Located,  // the settings name no history that can be used
        Opened,   // the history is off, or cannot be opened
        Read,     // the read itself failed
    };
    Step step = Step::None;
    bool off = false;  // the history is switched off (history=off)
    QString where;     // the history's address, once found
    QString problem;   // why, as the database or the settings said
};

// Opens the history in force in `folder` and gives it to `read` (a failure: the read failed);
// false with `failure` set when any step failed. `login`: a PostgreSQL history is opened as that
// login.
bool withHistoryInForce(const QString& folder,
                        const std::function<history::Result<void>(history::HistoryDatabase&)>& read,
                        HistoryFailure& failure, const history::Login* login = nullptr);

// The rows of the history in force that `filter` picks, as the history window and vexa-cli's
// listings read them, and as process control reads them.
std::optional<std::vector<history::HistoryRow>> findHistoryRows(const QString& folder,
                                                                const history::Filter& filter,
                                                                HistoryFailure& failure);
std::optional<std::vector<history::SeriesRow>> findHistorySeries(const QString& folder,
                                                                 const history::Filter& filter,
                                                                 HistoryFailure& failure);
// The statistics and verdict counts of the rows `filter` picks, answered by the database.
std::optional<history::HistoryStatistics> findHistoryStatistics(const QString& folder,
                                                                const history::Filter& filter,
                                                                HistoryFailure& failure);
std::optional<color::VerdictCounts> findHistoryVerdicts(const QString& folder,
                                                        const history::Filter& filter,
                                                        HistoryFailure& failure);

}  // namespace usecases
