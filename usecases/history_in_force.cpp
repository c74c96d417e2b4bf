/*
 * Finds, opens and reads the history in one pass, and notes in HistoryFailure which of the three
 * steps stopped it. withHistoryInForce does the work; the find functions hand it a database query
 * through one template and get back a result or nothing. Each call opens its own database and lets
 * go of it on return, so a callback has to move or copy its results out and must not keep the
 * reference it was given.
 */
#include "usecases/history_in_force.h"

#include "history/location.h"

namespace usecases {

bool withHistoryInForce(const QString& folder,
                        const std::function<history::Result<void>(history::HistoryDatabase&)>& read,
                        HistoryFailure& failure, const history::Login* login) {
    using Step = HistoryFailure::Step;
    // Clears what an earlier call left, so step stays None unless a step below fails.
    failure = {};
    const auto location = history::locateHistory(folder);
    if (!location) {
        failure.step = Step::Located;
        failure.problem = location.message();
        return false;
    }
    // Both are noted before the opening is tried, so after a failed open or read the caller can
    // still name the address and tell a history switched off from one that would not open.
    failure.where = location->describe();
    failure.off = location->kind == history::Location::Kind::Off;
    auto database = history::HistoryDatabase::open(*location, login);
    if (!database) {
        failure.step = Step::Opened;
        failure.problem = database.message();
        return false;
    }
    if (const auto done = read(*database); !done) {
        failure.step = Step::Read;
        failure.problem = done.message();
        return false;
    }
    failure.problem.clear();
    return true;
}

namespace {

// What one of the database's queries gives of the history in force: nothing when a step failed.
template <typename Rows>
std::optional<Rows> query(
    const QString& folder, const history::Filter& filter,
    history::Result<Rows> (history::HistoryDatabase::*read)(const history::Filter&),
    HistoryFailure& failure) {
    // Filled only when the query succeeded, so an empty optional itself reports the failure and
    // the bool result need not be looked at.
    std::optional<Rows> rows;
    withHistoryInForce(
        folder,
        [&](history::HistoryDatabase& database) -> history::Result<void> {
            auto found = (database.*read)(filter);
            if (!found) return found.failure();
            rows = std::move(*found);
            return {};
        },
        failure);
    return rows;
}

}  // namespace

std::optional<std::vector<history::HistoryRow>> findHistoryRows(const QString& folder,
                                                                const history::Filter& filter,
                                                                HistoryFailure& failure) {
    return query(folder, filter, &history::HistoryDatabase::find, failure);
}

std::optional<std::vector<history::SeriesRow>> findHistorySeries(const QString& folder,
                                                                 const history::Filter& filter,
                                                                 HistoryFailure& failure) {
    return query(folder, filter, &history::HistoryDatabase::findSeries, failure);
}

std::optional<history::HistoryStatistics> findHistoryStatistics(const QString& folder,
                                                                const history::Filter& filter,
                                                                HistoryFailure& failure) {
    return query(folder, filter, &history::HistoryDatabase::statistics, failure);
}

std::optional<color::VerdictCounts> findHistoryVerdicts(const QString& folder,
                                                        const history::Filter& filter,
                                                        HistoryFailure& failure) {
    return query(folder, filter, &history::HistoryDatabase::verdictCounts, failure);
}

}  // namespace usecases
