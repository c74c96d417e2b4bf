// Rows into a PostgreSQL history through libpq's COPY: the values travel as data in the COPY
// stream, never as SQL text, and the server reads them at its bulk speed. They land in a
// temporary table of the session and go on from there with the unique keys' ON CONFLICT.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "history/history_row.h"

namespace history {

// Adds `rows` within the transaction open on `db` (a PostgreSQL connection of Qt's). The
// measurements added, or nothing with `problem` (the server's message, first line) and `busy`
// (a lock or statement timeout, a conflict with another transaction) set; the caller then
// undoes the transaction.
std::optional<int> addRowsToPostgres(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                                     QString& problem, bool& busy);

}  // namespace history
