#include "history/history_migrations.h"

#include <variant>

#include "history/history_columns.h"
#include "history/standards_table.h"

namespace history {
namespace {

// A measurement is what was measured: the sample's name, its date and X, Y, Z. Saved again,
// saved as another file or exported, it stays one row; the projects that hold it are kept
// beside it, one row each.
constexpr const char* kMeasurementKey = "sample, measured, x, y, z";

bool isText(const Column& column) {
    return std::holds_alternative<QString HistoryRow::*>(column.member);
}

// The measurements table's definition under `name`, without the columns `leftOut` (an older
// version's table): the unique key makes recording idempotent.
QString measurementsTable(const QString& name, const QStringList& leftOut = {}) {
    QStringList columns;
    for (const Column& column : kColumns) {
        if (leftOut.contains(column.name)) continue;
        columns << QString("%1 %2%3").arg(column.name, isText(column) ? "TEXT" : "DOUBLE PRECISION",
                                          column.required ? " NOT NULL" : "");
    }
    return QString("CREATE TABLE IF NOT EXISTS %1 (%2, UNIQUE (%3))")
        .arg(name, columns.join(", "), kMeasurementKey);
}

const QString kProjectsTable =
    "CREATE TABLE IF NOT EXISTS measurement_projects (sample TEXT NOT NULL, measured TEXT NOT "
    "NULL, x DOUBLE PRECISION NOT NULL, y DOUBLE PRECISION NOT NULL, z DOUBLE PRECISION NOT "
    "NULL, project TEXT NOT NULL, UNIQUE (sample, measured, x, y, z, project))";

QStringList indexes(bool postgres) {
    QStringList statements = {
        "CREATE INDEX IF NOT EXISTS measurements_sample ON measurements (sample)",
        "CREATE INDEX IF NOT EXISTS measurements_measured ON measurements (measured)",
        "CREATE INDEX IF NOT EXISTS measurements_project ON measurements (project)",
        "CREATE INDEX IF NOT EXISTS measurement_projects_project ON measurement_projects "
        "(project)",
    };
    // A prefix LIKE uses an index only with pattern operators under a server's locale.
    if (postgres) {
        statements << "CREATE INDEX IF NOT EXISTS measurements_sample_pattern ON measurements "
                      "(sample text_pattern_ops)";
    }
    return statements;
}

// 2: one row a measurement, where version 1's key held the project (every 另存为 and 导出
// copied the samples): the earliest recorded kept, every project that held it beside it, and
// who measured.
QStringList oneRowAMeasurement(bool postgres) {
    const QStringList notYet = {"standard", "standard_version"};
    QStringList copied;  // version 1's columns: all but the operator and the standard
    for (const Column& column : kColumns) {
        if (column.name != QString("operator") && !notYet.contains(column.name))
            copied << column.name;
    }
    const QString columns = copied.join(", ");
    return QStringList{
               measurementsTable("measurements_v2", notYet),
               QString("INSERT INTO measurements_v2 (%1) SELECT %1 FROM measurements WHERE 1 = 1 "
                       "ORDER BY recorded, project ON CONFLICT DO NOTHING")
                   .arg(columns),
               kProjectsTable,
               "INSERT INTO measurement_projects (sample, measured, x, y, z, project) SELECT "
               "sample, measured, x, y, z, project FROM measurements WHERE 1 = 1 ON CONFLICT DO "
               "NOTHING",
               "DROP TABLE measurements",
               "ALTER TABLE measurements_v2 RENAME TO measurements",
           } +
           indexes(postgres);
}

// 3: every index made with the schema (before, a connection made the last on PostgreSQL).
QStringList everyIndex(bool postgres) {
    return indexes(postgres);
}

// 4: the standards library, and the library standard a row was judged against.
QStringList standardsLibrary(bool) {
    return QStringList{"ALTER TABLE measurements ADD COLUMN standard TEXT",
                       "ALTER TABLE measurements ADD COLUMN standard_version DOUBLE PRECISION"} +
           standardsSchema();
}

constexpr Migration kMigrations[] = {
    {2, oneRowAMeasurement},
    {3, everyIndex},
    {4, standardsLibrary},
};

}  // namespace

std::span<const Migration> migrations() {
    return kMigrations;
}

QStringList newestSchema(bool postgres) {
    return QStringList{measurementsTable("measurements"), kProjectsTable} + indexes(postgres) +
           standardsSchema();
}

}  // namespace history
