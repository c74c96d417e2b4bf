// What the history's SQL code says when a statement fails, shared by the files of the history
// database.
#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QString>

#include "history/failure.h"

namespace history {

// The first line of the database's message: enough to say what went wrong in one line.
QString why(const QSqlError& error);
// A statement of a transaction failed: it is undone, and why is said.
bool undone(QSqlDatabase& d, const QSqlError& error, QString& problem);
// The transaction made lasting, or why not.
bool committed(QSqlDatabase& d, QString& problem);
// The same two as typed results: a statement of the transaction failed (it is undone), and the
// transaction made lasting.
Failure undoneBy(QSqlDatabase& d, const QSqlError& error);
Result<void> commit(QSqlDatabase& d);

}  // namespace history
