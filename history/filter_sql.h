// The SQL of a history filter: its WHERE clause and the values bound to it, and a statement run
// with them, for every query of the measurements table.
#pragma once

#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include "history/history_database.h"

namespace history {

// The WHERE clause of a filter ("" for none) and the values of its placeholders in turn.
QString whereOf(const Filter& filter, QStringList& values);
// `sql` run forward only with `values` bound in turn; false with `problem` when it fails.
bool executed(QSqlQuery& q, const QString& sql, const QStringList& values, QString& problem);

}  // namespace history
