// Rows into a PostgreSQL history through libpq's COPY: the values travel as data in the COPY
// stream, never as SQL text, and the server reads them at its bulk speed. They land in a
// temporary table of the session, from which the lab's record takes what is new to it.
#pragma once

#include <QSqlDatabase>
#include <QString>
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

}  // namespace history
