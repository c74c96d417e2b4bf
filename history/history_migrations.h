// The history's schema: the newest, made at once for a new database, and the numbered steps that
// bring an older database up to it. A change of the schema is a new step at the end with the
// next number and kSchemaVersion raised to it; a step once released is never changed.
#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <span>

namespace history {

struct Migration {
    int version;                               // the version the step makes
    QStringList (*statements)(bool postgres);  // run in one transaction with its stamp
    // What the step does beyond statements, in the same transaction after them (none: null).
    bool (*after)(QSqlDatabase& db, QString& problem) = nullptr;
};

// The steps after version 1, in order.
std::span<const Migration> migrations();

// The newest schema's statements, for a new database.
QStringList newestSchema(bool postgres);

}  // namespace history
