#include "usecases/history_in_force.h"

#include "history/location.h"

namespace usecases {

bool withHistoryInForce(const QString& folder,
                        const std::function<bool(history::HistoryDatabase&, QString&)>& read,
                        HistoryFailure& failure, const history::Login* login) {
    using Step = HistoryFailure::Step;
    failure = {};
    const auto location = history::locateHistory(folder, failure.problem);
    if (!location) {
        failure.step = Step::Located;
        return false;
    }
    failure.where = location->describe();
    failure.off = location->kind == history::Location::Kind::Off;
    auto database = history::HistoryDatabase::open(*location, failure.problem, login);
    if (!database) {
        failure.step = Step::Opened;
        return false;
    }
    if (!read(*database, failure.problem)) {
        failure.step = Step::Read;
        return false;
    }
    failure.problem.clear();
    return true;
}

namespace {

// What one of the database's queries gives of the history in force: nothing when a step failed.
template <typename Rows>
std::optional<Rows> query(const QString& folder, const history::Filter& filter,
                          std::optional<Rows> (history::HistoryDatabase::*read)(
                              const history::Filter&, QString&),
                          HistoryFailure& failure) {
    std::optional<Rows> rows;
    withHistoryInForce(
        folder,
        [&](history::HistoryDatabase& database, QString& problem) {
            rows = (database.*read)(filter, problem);
            return rows.has_value();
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

}  // namespace usecases
