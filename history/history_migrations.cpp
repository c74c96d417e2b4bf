#include "history/history_migrations.h"

#include <variant>

#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "history/event_log.h"
#include "history/history_columns.h"
#include "history/judgement.h"
#include "history/record_events.h"
#include "history/sql_outcome.h"
#include "history/standards_table.h"
#include "history/tiles_table.h"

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
// version's table): the unique key makes recording idempotent. `id`: the type of its number, where
// it has one (version 5 on).
QString measurementsTable(const QString& name, const QStringList& leftOut = {},
                          const QString& id = {}) {
    QStringList columns;
    if (!id.isEmpty()) columns << "id " + id + " PRIMARY KEY";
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

// Version 5's: a sample removed from a project stays, marked with the time of its removal.
const QString kProjectsTableWithRemovals =
    "CREATE TABLE IF NOT EXISTS measurement_projects (sample TEXT NOT NULL, measured TEXT NOT "
    "NULL, x DOUBLE PRECISION NOT NULL, y DOUBLE PRECISION NOT NULL, z DOUBLE PRECISION NOT "
    "NULL, project TEXT NOT NULL, deleted TEXT, UNIQUE (sample, measured, x, y, z, project))";

// The number of a measurement: SQLite's row id itself, a plain key on PostgreSQL (numbers are
// given by the program while it holds the chain of events).
QString idType(bool postgres) {
    return postgres ? "BIGINT" : "INTEGER";
}

// Version 2's to 4's measurement columns: all but the judgement's whole text.
QStringList columnsBefore5() {
    QStringList names;
    for (const Column& column : kColumns) {
        if (column.name != QString(kJudgementColumns[std::size(kJudgementColumns) - 1]))
            names << column.name;
    }
    return names;
}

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
    const QStringList notYet = {"standard", "standard_version", "judgement"};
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
           standardsSchema(false);
}

// The indexes of version 5 on: a project's samples found by their date and X, Y, Z (a rename).
QStringList recordIndexes(bool postgres) {
    return indexes(postgres) + QStringList{
                                   "CREATE INDEX IF NOT EXISTS measurement_projects_place ON "
                                   "measurement_projects (project, measured, x, y, z)"};
}

// The indexes of version 9 on: what the history is filtered by — the latest judgement's standard
// with the date (one standard's series read in order), the verdict (counted by it too) and who
// measured.
QStringList filterIndexes(bool) {
    return {"CREATE INDEX IF NOT EXISTS measurements_standard ON measurements (standard, measured)",
            "CREATE INDEX IF NOT EXISTS measurements_verdict ON measurements (verdict)",
            "CREATE INDEX IF NOT EXISTS measurements_operator ON measurements (operator)"};
}

// 10: one standard's series read from the index alone, in its order: the index holds every column
// process control reads, so the rows of a standard spread over years of others are not fetched
// one page each. It takes the place of version 9's standard index, whose columns lead it.
QStringList seriesIndex(bool postgres) {
    const QString ordered = "standard, measured, recorded, sample";
    const QString carried = "project, x, y, z, lstar, astar, bstar, dlstar, dastar, dbstar, destar";
    const QString columns = postgres ? QString("%1) INCLUDE (%2").arg(ordered, carried)
                                     : QString("%1, %2").arg(ordered, carried);
    return {"CREATE INDEX IF NOT EXISTS measurements_series ON measurements (" + columns + ")",
            "DROP INDEX IF EXISTS measurements_standard"};
}

// 5: the lab's record. Each measurement numbered in the order it was recorded, with its latest
// judgement's text; a project's sample removed kept and marked; the events.
QStringList labRecord(bool postgres) {
    const QString before = columnsBefore5().join(", ");
    // A text an older table let be NULL where this one needs one reads empty.
    QStringList selected;
    for (const Column& column : kColumns) {
        if (!columnsBefore5().contains(column.name)) continue;
        selected << (column.required && isText(column)
                         ? QString("COALESCE(%1, '')").arg(column.name)
                         : QString(column.name));
    }
    QStringList refusedBefore;
    for (const Column& column : kColumns) {
        if (columnsBefore5().contains(column.name))
            refusedBefore << QString("%1 %2").arg(column.name,
                                                  isText(column) ? "TEXT" : "DOUBLE PRECISION");
    }
    return QStringList{
               measurementsTable("measurements_v5", {}, idType(postgres)),
               QString("INSERT INTO measurements_v5 (id, %1) SELECT row_number() OVER (ORDER BY "
                       "recorded, sample, measured, x, y, z), %2 FROM measurements")
                   .arg(before, selected.join(", ")),
               "DROP TABLE measurements",
               "ALTER TABLE measurements_v5 RENAME TO measurements",
               "ALTER TABLE measurement_projects ADD COLUMN deleted TEXT",
               // The local queue's refused rows (made when first needed) take the new column.
               "CREATE TABLE IF NOT EXISTS refused (" + refusedBefore.join(", ") +
                   ", reason TEXT NOT NULL, refused_at TEXT NOT NULL)",
               "ALTER TABLE refused ADD COLUMN judgement TEXT",
           } +
           recordIndexes(postgres) + eventsSchema(postgres);
}

// Version 5's events of what the history held: each measurement recorded, then judged as its
// columns say, in the order of their numbers, linked in one chain.
bool chainOfRecord(QSqlDatabase& db, QString& problem) {
    QSqlQuery read(db), keep(db);
    read.setForwardOnly(true);
    if (!read.prepare(QString("SELECT id, %1 FROM measurements WHERE id > ? ORDER BY id LIMIT "
                              "5000")
                          .arg(columnNames())) ||
        !keep.prepare("UPDATE measurements SET judgement = ? WHERE id = ?")) {
        problem = why(read.lastError().isValid() ? read.lastError() : keep.lastError());
        return false;
    }
    FailureKind kind = FailureKind::Failed;
    auto chain = holdChain(db, problem, kind);
    if (!chain) return false;
    long long last = 0;
    for (;;) {
        read.addBindValue(last);
        if (!read.exec()) {
            problem = why(read.lastError());
            return false;
        }
        std::vector<Event> events;
        std::vector<std::pair<long long, QString>> judgements;
        while (read.next()) {
            last = read.value(0).toLongLong();
            const HistoryRow r = rowFrom(read, 1);
            const QString judgement = judgementText(r, {});
            judgements.emplace_back(last, judgement);
            for (Event e : {measurementEvent(event_kind::kRecorded, last, r, recordedDetailOf(r)),
                            measurementEvent(event_kind::kJudged, last, r, judgement)}) {
                chain->link(e);
                events.push_back(std::move(e));
            }
        }
        if (judgements.empty()) return true;
        for (const auto& [id, judgement] : judgements) {
            keep.addBindValue(judgement);
            keep.addBindValue(id);
            if (!keep.exec()) {
                problem = why(keep.lastError());
                return false;
            }
        }
        if (!appendEvents(db, events, problem, kind)) return false;
    }
}

// 6: a standard can be retired, kept for the record and offered no more.
QStringList retiredStandards(bool) {
    return {kStandardsRetiredColumn};
}

// 7: a version of a standard knows where it was made; one made here says why it still waits.
QStringList standardOrigins(bool) {
    return standardsOrigins();
}

// 8: the check tiles and their checks, beside the standards.
QStringList checkTiles(bool) {
    return tilesSchema();
}

// 11: the samples removed from a project found among its own: each part of a save asks whether
// it puts one back, which without this index read every sample the project holds each time (a
// million-sample project recorded again: minutes).
QStringList removedSamplesIndex(bool) {
    return {
        "CREATE INDEX IF NOT EXISTS measurement_projects_removed ON measurement_projects "
        "(project) WHERE deleted IS NOT NULL"};
}

constexpr Migration kMigrations[] = {
    {2, oneRowAMeasurement}, {3, everyIndex},
    {4, standardsLibrary},   {5, labRecord, chainOfRecord},
    {6, retiredStandards},   {7, standardOrigins},
    {8, checkTiles},         {9, filterIndexes},
    {10, seriesIndex},       {11, removedSamplesIndex},
};

}  // namespace

std::span<const Migration> migrations() {
    return kMigrations;
}

QStringList newestSchema(bool postgres) {
    return QStringList{measurementsTable("measurements", {}, idType(postgres)),
                       kProjectsTableWithRemovals} +
           recordIndexes(postgres) + filterIndexes(postgres) + seriesIndex(postgres) +
           removedSamplesIndex(postgres) + newestStandardsSchema() + tilesSchema() +
           eventsSchema(postgres);
}

}  // namespace history
