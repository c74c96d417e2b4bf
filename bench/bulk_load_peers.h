// The databases' own bulk loads of what a recording wrote, the peers of recording: the three
// tables' rows (measurements, project links, events) dumped as CSV, untimed, then loaded into
// tables of the same schema, timed.
#pragma once

#include <QByteArray>
#include <QDir>
#include <QString>
#include <QStringList>

#include "bench/peer_program.h"
#include "history/history_database.h"
#include "history/location.h"

namespace bench {

inline constexpr const char* kTables[] = {"measurements", "measurement_projects", "events"};

// The peer on SQLite: the sqlite3 shell's .import of the three tables' rows, as CSV written by
// the shell from the recorded history, into a new history of the same schema.
inline double sqliteImport(const QString& recorded, const QString& folder, int run) {
    QStringList csv;
    QByteArray out = ".mode csv\n";
    for (const char* table : kTables) {
        csv << QDir(folder).filePath(QString("%1.csv").arg(table));
        out += ".output " + csv.back().toUtf8() + "\nSELECT * FROM " + table + ";\n";
    }
    if (bench::peerMilliseconds("sqlite3", {recorded}, out) < 0) return -1;
    history::Location fresh;
    fresh.sqlitePath = QDir(folder).filePath(QString("peer%1.sqlite").arg(run));
    if (!history::HistoryDatabase::open(fresh)) return -1;
    QByteArray in = ".mode csv\n";
    for (int t = 0; t < 3; ++t)
        in += ".import " + csv[t].toUtf8() + " " + kTables[t] + "\n";
    return bench::peerMilliseconds("sqlite3", {fresh.sqlitePath}, in);
}

// The peer on PostgreSQL: psql's \copy of the three tables' rows into tables made like them.
inline double psqlCopy(const QString& url, const QString& folder) {
    QStringList arguments = {url, "-q", "-v", "ON_ERROR_STOP=1"};
    QStringList load = arguments;
    for (const char* table : kTables) {
        const QString file = QDir(folder).filePath(QString("%1.csv").arg(table));
        arguments << "-c" << QString("\\copy %1 TO '%2' CSV").arg(table, file);
        arguments << "-c"
                  << QString(
                         "DROP TABLE IF EXISTS peer_%1; CREATE TABLE peer_%1 (LIKE %1 "
                         "INCLUDING ALL)")
                         .arg(table);
        load << "-c" << QString("\\copy peer_%1 FROM '%2' CSV").arg(table, file);
    }
    if (bench::peerMilliseconds("psql", arguments) < 0) return -1;
    const double ms = bench::peerMilliseconds("psql", load);
    bench::peerMilliseconds(
        "psql",
        {url, "-q", "-c", "DROP TABLE peer_measurements, peer_measurement_projects, peer_events"});
    return ms;
}

}  // namespace bench
