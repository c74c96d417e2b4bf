// The check tiles and their checks, in the lab's history database and in a workstation's local
// copy alike: each tile with its certified L*a*b* (D65/10°), tolerance and interval; each check
// of one with the reading and who made it where. Rows are never changed once written; each is
// known by the origin it was made with, so one sent twice is there once.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

#include "color/differences.h"
#include "history/failure.h"

namespace history {

class HistoryDatabase;

struct Tile {
    QString name;
    color::Lab certified{};
    double tolerance = 0.20;  // ΔE*ab
    int everyDays = 1;        // how often it is to be checked
    QString createdBy, createdAt;
    QString origin;
};

struct TileCheck {
    QString tile;
    QString checkedAt;  // ISO 8601 UTC
    QString operatorName, workstation, port;
    double X = 0, Y = 0, Z = 0;
    color::Lab reading{};
    double dE = 0;    // ΔE*ab of the reading from the certified values
    QString verdict;  // 合格 or 超差
    QString origin;
};

// Version 8's tables, for a new database and as the step that adds them.
QStringList tilesSchema();

// The tiles and checks of one database (the lab's history, or a workstation's local copy).
class TilesTable {
  public:
    explicit TilesTable(HistoryDatabase& db) : db_(db) {}
    Result<std::vector<Tile>> tiles();
    // The checks of `tile` (all: empty) from `from` to `to` (dates YYYY-MM-DD, inclusive;
    // empty: open), oldest first.
    Result<std::vector<TileCheck>> checks(const QString& tile, const QString& from = {},
                                          const QString& to = {});
    // Added unless one of that origin is there; marked unsent where it was made here.
    Result<void> add(const Tile& tile, bool unsent);
    Result<void> add(const TileCheck& check, bool unsent);
    // What was made here and not yet sent; marked sent.
    Result<std::vector<Tile>> unsentTiles();
    Result<std::vector<TileCheck>> unsentChecks();
    Result<void> sent(const QString& origin);

  private:
    HistoryDatabase& db_;
};

}  // namespace history
