/*
 * Turns filter options into a checked history filter and runs it against the history of the
 * current folder. A command first calls historyFilterOf, then passes the result to one of three
 * finders for full rows, series rows or statistics. The finders share one pattern: the use case
 * fills a failure record, and a common helper prints it and hands the result on. Messages are thus
 * already printed when a caller receives nothing, and it has only to choose its exit status.
 */
#include "cli/history_rows.h"

#include <QDate>
#include <QDir>
#include <algorithm>

#include "cli/command_support.h"
#include "color/verdicts.h"
#include "history/history_database.h"
#include "usecases/history_in_force.h"

namespace cli {

// An option left out becomes an empty string in its field; neither check below objects to an empty
// one.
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
    // Two conditions are needed: the word must be a verdict at all, and one of the total verdicts.
    // A verdict known to verdictFromText but absent from kTotalVerdicts is refused as well.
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

// A failure to read the history in force, said; nothing for the command to use.
template <typename Rows>
Rows said(Rows rows, const usecases::HistoryFailure& failure) {
    using Step = usecases::HistoryFailure::Step;
    // The switch only prints. The rows are returned unchanged for every step, and the status given
    // by fail is dropped here.
    switch (failure.step) {
        case Step::None: break;
        case Step::Located: fail(failure.problem.toStdString(), 2); break;
        case Step::Opened:
            fail("cannot open the history " + failure.where.toStdString() + ": " +
                 failure.problem.toStdString());
            break;
        case Step::Read: fail("cannot read the history: " + failure.problem.toStdString()); break;
    }
    return rows;
}

}  // namespace

std::optional<std::vector<history::HistoryRow>> findHistoryRows(const history::Filter& filter) {
    usecases::HistoryFailure failure;
    // `failure` is passed by reference, so the helper sees what the search has written into it, in
    // whichever order the two arguments are evaluated.
    return said(usecases::findHistoryRows(QDir::currentPath(), filter, failure), failure);
}

std::optional<std::vector<history::SeriesRow>> findHistorySeries(const history::Filter& filter) {
    usecases::HistoryFailure failure;
    return said(usecases::findHistorySeries(QDir::currentPath(), filter, failure), failure);
}

std::optional<history::HistoryStatistics> findHistoryStatistics(const history::Filter& filter) {
    usecases::HistoryFailure failure;
    return said(usecases::findHistoryStatistics(QDir::currentPath(), filter, failure), failure);
}

}  // namespace cli
