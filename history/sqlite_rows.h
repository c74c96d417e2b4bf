// Rows into an SQLite history through SQLite's own prepared statements, every value bound by
// its index straight from the row: Qt's binding makes a QVariant of each value and finds each
// placeholder by name, a quarter of an import's time.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "history/history_row.h"

namespace history {

// Adds `rows` within the transaction open on `db` (an SQLite connection of Qt's). The measurements
// added, or nothing with `problem` (SQLite's message) and `busy` (the file was locked by
// another) set; the caller then undoes the transaction.
std::optional<int> addRowsToSqlite(const QSqlDatabase& db, const std::vector<HistoryRow>& rows,
                                   QString& problem, bool& busy);

}  // namespace history
