#include "cli/history_rows.h"

#include <QDate>
#include <QDir>
#include <algorithm>

#include "cli/command_support.h"
#include "color/verdicts.h"
#include "history/history_database.h"
#include "history/location.h"

namespace cli {

std::optional<history::Filter> historyFilterOf(const Arguments& args) {
    history::Filter filter;
    filter.namePattern = QString::fromStdString(args.value("--name").value_or(""));
    filter.projectPattern = QString::fromStdString(args.value("--project").value_or(""));
    filter.from = QString::fromStdString(args.value("--from").value_or(""));
    filter.to = QString::fromStdString(args.value("--to").value_or(""));
    filter.verdict = QString::fromStdString(args.value("--verdict").value_or(""));
    filter.operatorPattern = QString::fromStdString(args.value("--operator").value_or(""));
    filter.standard = QString::fromStdString(args.value("--standard").value_or(""));
    for (const QString& date : {filter.from, filter.to}) {
        if (!date.isEmpty() && !QDate::fromString(date, "yyyy-MM-dd").isValid()) {
            fail("a date is YYYY-MM-DD: " + date.toStdString(), 2);
            return std::nullopt;
        }
    }
    const auto verdict = color::verdictFromText(filter.verdict.toStdString());
    if (!filter.verdict.isEmpty() &&
        (!verdict || std::find(color::kTotalVerdicts.begin(), color::kTotalVerdicts.end(),
                               *verdict) == color::kTotalVerdicts.end())) {
        fail("--verdict takes " + color::totalVerdictWords(", ", " or "), 2);
        return std::nullopt;
    }
    return filter;
}

namespace {

// The history in force opened, then `read` from it; nothing (said) when either fails.
template <typename Read>
auto fromHistory(Read read)
    -> decltype(read(std::declval<history::HistoryDatabase&>(), std::declval<QString&>())) {
    QString problem;
    const auto location = history::locateHistory(QDir::currentPath(), problem);
    if (!location) {
        fail(problem.toStdString(), 2);
        return std::nullopt;
    }
    auto database = history::HistoryDatabase::open(*location, problem);
    if (!database) {
        fail("cannot open the history " + location->describe().toStdString() + ": " +
             problem.toStdString());
        return std::nullopt;
    }
    auto rows = read(*database, problem);
    if (!rows) fail("cannot read the history: " + problem.toStdString());
    return rows;
}

}  // namespace

std::optional<std::vector<history::HistoryRow>> findHistoryRows(const history::Filter& filter) {
    return fromHistory(
        [&](history::HistoryDatabase& db, QString& problem) { return db.find(filter, problem); });
}

std::optional<std::vector<history::SeriesRow>> findHistorySeries(const history::Filter& filter) {
    return fromHistory([&](history::HistoryDatabase& db, QString& problem) {
        return db.findSeries(filter, problem);
    });
}

}  // namespace cli
