/*
 * Stores tiles and their checks in two tables, with a third, `tiles_unsent`, listing the origins
 * of rows still to be sent. Both kinds go through the same two helpers: selected turns a query
 * into rows, and inserted writes a row together with its mark. A row added as unsent is returned
 * by unsentTiles or unsentChecks until sent removes its mark. The origin is the key throughout, so
 * adding a row a second time changes nothing.
 */
#include "history/tiles_table.h"

#include <QSqlQuery>
#include <QVariant>

#include "history/history_database.h"
#include "history/sql_outcome.h"

namespace history {
namespace {

// The order is shared with tileOf, which reads by position, and with the value list in add; a
// column put in the middle has to move in all three.
constexpr const char* kTileColumns =
    "name, l, a, b, tolerance, every_days, created_by, created_at, origin";
constexpr const char* kCheckColumns =
    "tile, checked_at, operator, workstation, port, x, y, z, l, a, b, de, verdict, origin";

Tile tileOf(const QSqlQuery& q) {
    return {q.value(0).toString(),
            {q.value(1).toDouble(), q.value(2).toDouble(), q.value(3).toDouble()},
            q.value(4).toDouble(),
            q.value(5).toInt(),
            q.value(6).toString(),
            q.value(7).toString(),
            q.value(8).toString()};
}

// The positions are those of kCheckColumns: the measured X, Y, Z at 5 to 7, then the L*, a*, b*
// worked out from them at 8 to 10.
TileCheck checkOf(const QSqlQuery& q) {
    TileCheck c;
    c.tile = q.value(0).toString();
    c.checkedAt = q.value(1).toString();
    c.operatorName = q.value(2).toString();
    c.workstation = q.value(3).toString();
    c.port = q.value(4).toString();
    c.X = q.value(5).toDouble(), c.Y = q.value(6).toDouble(), c.Z = q.value(7).toDouble();
    c.reading = {q.value(8).toDouble(), q.value(9).toDouble(), q.value(10).toDouble()};
    c.dE = q.value(11).toDouble();
    c.verdict = q.value(12).toString();
    c.origin = q.value(13).toString();
    return c;
}

// `read` turns the current record into a Row and must not move the query on. No match gives an
// empty list, not a failure.
template <typename Row, typename Read>
Result<std::vector<Row>> selected(QSqlDatabase d, const QString& sql, const QVariantList& values,
                                  Read read) {
    QSqlQuery q(d);
    q.setForwardOnly(true);
    q.prepare(sql);
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) return failureOf(q.lastError());
    std::vector<Row> rows;
    while (q.next())
        rows.push_back(read(q));
    return rows;
}

// A row written with its origin marked unsent, in one transaction; nothing when that origin is
// there already.
Result<void> inserted(QSqlDatabase d, const QString& table, const char* columns,
                      const QVariantList& values, const QString& origin, bool unsent) {
    if (!d.transaction()) return failureOf(d.lastError());
    QSqlQuery q(d);
    // Builds one placeholder for each value, so `values` must be as long as `columns` and in its
    // order. The conflict clause covers the origin alone: a tile with a new origin but a name
    // already there still breaks the UNIQUE on name and comes back as a failure.
    q.prepare(QString("INSERT INTO %1 (%2) VALUES (%3) ON CONFLICT (origin) DO NOTHING")
                  .arg(table, columns, QStringList(values.size(), "?").join(", ")));
    for (const QVariant& v : values)
        q.addBindValue(v);
    if (!q.exec()) return undoneBy(d, q.lastError());
    // No affected row means the origin was there before; marking it would put a row that was
    // already sent back in the queue.
    if (unsent && q.numRowsAffected() > 0) {
        q.prepare("INSERT INTO tiles_unsent (origin, kind) VALUES (?, ?)");
        q.addBindValue(origin);
        // The table's name serves as the kind of the row.
        q.addBindValue(table);
        if (!q.exec()) return undoneBy(d, q.lastError());
    }
    return commit(d);
}

}  // namespace

// The primary key on origin is what ON CONFLICT (origin) in inserted relies on; without it the
// databases refuse that statement. A check names its tile with no foreign key, so it can be stored
// before its tile or without it.
QStringList tilesSchema() {
    return {
        "CREATE TABLE IF NOT EXISTS tiles (name TEXT NOT NULL UNIQUE, l DOUBLE PRECISION NOT "
        "NULL, a DOUBLE PRECISION NOT NULL, b DOUBLE PRECISION NOT NULL, tolerance DOUBLE "
        "PRECISION NOT NULL, every_days INTEGER NOT NULL, created_by TEXT, created_at TEXT, "
        "origin TEXT PRIMARY KEY)",
        "CREATE TABLE IF NOT EXISTS tile_checks (tile TEXT NOT NULL, checked_at TEXT NOT NULL, "
        "operator TEXT, workstation TEXT, port TEXT, x DOUBLE PRECISION NOT NULL, y DOUBLE "
        "PRECISION NOT NULL, z DOUBLE PRECISION NOT NULL, l DOUBLE PRECISION NOT NULL, a DOUBLE "
        "PRECISION NOT NULL, b DOUBLE PRECISION NOT NULL, de DOUBLE PRECISION NOT NULL, verdict "
        "TEXT NOT NULL, origin TEXT PRIMARY KEY)",
        "CREATE INDEX IF NOT EXISTS tile_checks_by_tile ON tile_checks (tile, checked_at)",
        "CREATE TABLE IF NOT EXISTS tiles_unsent (origin TEXT PRIMARY KEY, kind TEXT NOT NULL)",
    };
}

Result<std::vector<Tile>> TilesTable::tiles() {
    return selected<Tile>(db_.connection(),
                          QString("SELECT %1 FROM tiles ORDER BY name").arg(kTileColumns), {},
                          tileOf);
}

Result<std::vector<TileCheck>> TilesTable::checks(const QString& tile, const QString& from,
                                                  const QString& to) {
    // A condition that is true for every row, so each filter below can start with AND. Every
    // filter adds its value in the same step, which keeps values and placeholders in the same
    // order; an empty `tile` gives the checks of all tiles.
    QString where = " WHERE 1 = 1";
    QVariantList values;
    if (!tile.isEmpty()) where += " AND tile = ?", values << tile;
    // checked_at is ISO 8601 UTC: a date's checks lie from its start to before the next day.
    if (!from.isEmpty()) where += " AND checked_at >= ?", values << from;
    // Compares as text. For the 5th of a month the bound ends in "-05T99": a check at "-05T23:59"
    // sorts below it and is included, one at "-06T00:00" sorts above it and is not.
    if (!to.isEmpty()) where += " AND checked_at < ?", values << to + "T99";
    // The origin settles the order of checks made in the same millisecond, so it is the same at
    // every read. tileStates relies on the latest being last.
    return selected<TileCheck>(db_.connection(),
                               QString("SELECT %1 FROM tile_checks%2 ORDER BY checked_at, origin")
                                   .arg(kCheckColumns, where),
                               values, checkOf);
}

Result<void> TilesTable::add(const Tile& t, bool unsent) {
    return inserted(db_.connection(), "tiles", kTileColumns,
                    {t.name, t.certified.L, t.certified.a, t.certified.b, t.tolerance, t.everyDays,
                     t.createdBy, t.createdAt, t.origin},
                    t.origin, unsent);
}

// Fourteen values in the order of kCheckColumns; x, y, z and l, a, b are all numbers, so a swap
// would be stored without an error.
Result<void> TilesTable::add(const TileCheck& c, bool unsent) {
    return inserted(db_.connection(), "tile_checks", kCheckColumns,
                    {c.tile, c.checkedAt, c.operatorName, c.workstation, c.port, c.X, c.Y, c.Z,
                     c.reading.L, c.reading.a, c.reading.b, c.dE, c.verdict, c.origin},
                    c.origin, unsent);
}

// Needs no test of `kind`: the origins are looked up among the tiles, so those of checks find
// nothing here. Oldest first, so tiles are sent in the order they were made.
Result<std::vector<Tile>> TilesTable::unsentTiles() {
    return selected<Tile>(db_.connection(),
                          QString("SELECT %1 FROM tiles WHERE origin IN (SELECT origin FROM "
                                  "tiles_unsent) ORDER BY created_at")
                              .arg(kTileColumns),
                          {}, tileOf);
}

Result<std::vector<TileCheck>> TilesTable::unsentChecks() {
    return selected<TileCheck>(db_.connection(),
                               QString("SELECT %1 FROM tile_checks WHERE origin IN (SELECT "
                                       "origin FROM tiles_unsent) ORDER BY checked_at")
                                   .arg(kCheckColumns),
                               {}, checkOf);
}

// One statement serves tiles and checks, as the origin alone finds the mark. An origin with no
// mark is a success too, so a repeated call does no harm.
Result<void> TilesTable::sent(const QString& origin) {
    QSqlQuery q(db_.connection());
    q.prepare("DELETE FROM tiles_unsent WHERE origin = ?");
    q.addBindValue(origin);
    if (!q.exec()) return failureOf(q.lastError());
    return {};
}

}  // namespace history
