// The lab's check tiles as a workstation uses them, as it uses the standards: the local copy
// (standards.sqlite) takes every tile and check first, and a sync sends what was made here to
// the lab's history database and takes what the lab has, so a meter is checked, and its checks
// kept, while the lab is away.
#pragma once

#include <QDateTime>
#include <QString>
#include <optional>
#include <vector>

#include "color/averaging.h"
#include "history/failure.h"
#include "history/tiles_table.h"

namespace history {

struct TilesSync {
    bool reached = false;  // the lab was reached (or the local copy is the library)
    int sent = 0, taken = 0;
    int refused = 0;  // tiles or checks the lab refused (a name another workstation took)
    QString problem;
};
TilesSync syncTiles(const QString& folder);

// Every tile, by name (synced first where `sync`).
Result<std::vector<Tile>> libraryTiles(const QString& folder, bool sync = true);
// A new tile: refused for a name there already, L* outside 0..120, a* or b* beyond ±500, a
// tolerance not above 0 or an interval below one day; then synced.
Result<Tile> keepTile(const QString& folder, Tile tile);
// The reading `xyz` of tile `name` judged (ΔE*ab from its certified values, as shown to two
// decimals, against its tolerance) and kept with who checked where, then synced. Refused for no
// such tile.
Result<TileCheck> checkTile(const QString& folder, const QString& name, const color::Xyz& xyz,
                            const QString& port);
// Whether a check found the meter within the tile's tolerance.
bool passed(const TileCheck& check);

// The checks of `name` from `from` to `to` (YYYY-MM-DD, inclusive; empty: open), oldest first.
Result<std::vector<TileCheck>> tileChecks(const QString& folder, const QString& name,
                                          const QString& from = {}, const QString& to = {});

// A tile with its last check, and whether a check is due at `now`: never checked, or its
// interval passed since the last check.
struct TileState {
    Tile tile;
    std::optional<TileCheck> last;
    bool due = false;
};
// `sync` false: the local copy as it is, with no wait for a lab that is away.
Result<std::vector<TileState>> tileStates(const QString& folder, const QDateTime& now,
                                          bool sync = true);

}  // namespace history
