// Rows into an SQLite history through SQLite's own prepared statements, every value bound by
// its index straight from the row: Qt's binding makes a QVariant of each value and finds each
// placeholder by name, a quarter of an import's time.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "history/event_log.h"
#include "history/failure.h"
#include "history/history_row.h"

namespace history {

// Adds `rows` within the transaction open on `db` (an SQLite connection of Qt's). The measurements
// added, or nothing with `problem` (SQLite's message) and `kind` (Busy: the file was locked by
// another; Rejected: a row's value was refused) set; the caller then undoes the transaction.
std::optional<int> addRowsToSqlite(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                                   QString& problem, FailureKind& kind);

// The rows into the session's table of incoming rows (vexa_incoming: `ord`, the row's place in
// `rows`, then the measurements' columns), emptied first. False with `problem` and `kind` set.
bool stageRowsInSqlite(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                       QString& problem, FailureKind& kind);
// The linked events into the events table, within the transaction open on `db`.
bool appendEventsToSqlite(const QSqlDatabase& db, const std::vector<Event>& events,
                          QString& problem, FailureKind& kind);
// The rows of a query that selects kSeriesColumns, `values` (text) bound to its placeholders in
// turn, read straight into the rows by SQLite's own statements (Qt's reading makes a QVariant
// of each value, most of a large series' time), room made for `expected` rows at once. Nothing,
// with `problem`, when it fails.
std::optional<std::vector<SeriesRow>> readSeriesFromSqlite(const QSqlDatabase& db,
                                                           const QString& sql,
                                                           const QStringList& values,
                                                           std::size_t expected, QString& problem);

// The chain of events walked by SQLite's own statements, the stored bytes hashed as they are.
std::optional<Verification> verifyChainInSqlite(const QSqlDatabase& db, QString& problem);

}  // namespace history
