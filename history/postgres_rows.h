// Rows into a PostgreSQL history through libpq's COPY: the values travel as data in the COPY
// stream, never as SQL text, and the server reads them at its bulk speed. They land in a
// temporary table of the session, from which the lab's record takes what is new to it. A series
// is read back the same way round: libpq's binary results, each number its eight bytes.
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

// The rows into the session's table of incoming rows (vexa_incoming: `ord`, the row's place in
// `rows`, then the measurements' columns) through COPY, emptied first.
bool stageRowsInPostgres(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                         QString& problem, FailureKind& kind);
// The linked events into the events table through COPY, within the transaction open on `db`.
bool appendEventsToPostgres(const QSqlDatabase& db, const std::vector<Event>& events,
                            QString& problem, FailureKind& kind);

// The rows of a query that selects kSeriesColumns, `values` (text) bound to its placeholders (?)
// in turn, read from the server's binary answer: no number goes through text, no value through a
// QVariant (Qt's reading does both, most of a large series' time). A NULL number reads 0 and a
// NULL text empty, as Qt reads them. Nothing, with `problem`, when it fails.
std::optional<std::vector<SeriesRow>> readSeriesFromPostgres(const QSqlDatabase& db,
                                                             const QString& sql,
                                                             const QStringList& values,
                                                             QString& problem);

}  // namespace history
