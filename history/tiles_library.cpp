/*
 * Keeps check tiles and the checks made of them, writing to the local copy first and exchanging
 * rows with the lab's library afterwards. keepTile and checkTile judge their input, store the row
 * marked unsent and then call syncTiles; the readers sync first unless told not to, and answer
 * from the local copy. None of them looks at what the sync returned, so a lab that is away does
 * not fail a call. Rows are matched between the two databases by origin, which is given once, when
 * the row is made.
 */
#include "history/tiles_library.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSysInfo>
#include <QUuid>
#include <algorithm>
#include <cmath>

#include "color/named_standard.h"
#include "color/verdicts.h"
#include "history/library_copies.h"
#include "history/location.h"
#include "store/number_text.h"

namespace history {
namespace {

// A random identifier, so workstations can make rows without asking each other for a number. It
// has to stay with the row: the same tile or check under a new origin would count as another one.
QString newOrigin() {
    return QUuid::createUuid().toString(QUuid::WithoutBraces);
}

// To the millisecond: the checks of a tile are charted in the order they were made.
QString now() {
    // In UTC, so that the texts of workstations in different time zones sort in order of time.
    return QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs);
}

// What was made here sent (each once: the lab keeps one row an origin), what the lab has taken.
template <typename Row>
bool sendAndTake(TilesTable& mine, TilesTable& labs, const std::vector<Row>& unsent,
                 const std::vector<Row>& theirs, const std::vector<Row>& here, TilesSync& result) {
    // Added at the lab without a mark, as nothing waits to leave from there. An origin the lab
    // holds already is a success that writes nothing, so a row whose mark outlived an interrupted
    // sync can be sent again.
    for (const Row& row : unsent) {
        if (const auto added = labs.add(row, false); !added) {
            if (added.failure().kind == FailureKind::Rejected) {
                ++result.refused;
                continue;  // it waits here; the others go on
            }
            result.problem = added.message();
            return false;
        }
        // The mark goes after the lab has the row: in the other order, a failure in between would
        // leave a row that is never sent.
        if (const auto marked = mine.sent(row.origin); !marked) {
            result.problem = marked.message();
            return false;
        }
        ++result.sent;
    }
    for (const Row& row : theirs) {
        const bool held = std::any_of(here.begin(), here.end(),
                                      [&](const Row& h) { return h.origin == row.origin; });
        if (held) continue;
        // Stored unmarked, or the lab's own rows would be sent back to it at the next sync.
        if (const auto added = mine.add(row, false); !added) {
            // A tile of a name this copy made too (both made while the lab was away): the lab
            // keeps the first; this copy keeps its own, which waits refused, and takes the rest.
            if (added.failure().kind == FailureKind::Rejected) continue;
            result.problem = added.message();
            return false;
        }
        ++result.taken;
    }
    return true;
}

}  // namespace

TilesSync syncTiles(const QString& folder) {
    TilesSync result;
    auto local = openLocalCopy(folder, result.problem);
    if (!local) return result;
    // `none` tells a workstation with no lab library set, where the local copy is the whole
    // library and the sync counts as done, from a lab that could not be opened, which returns with
    // `reached` false and the problem.
    bool none = false;
    auto lab = openLabLibrary(folder, none, result.problem);
    if (none) {
        result.reached = true;
        result.problem.clear();
        return result;
    }
    if (!lab) return result;
    TilesTable mine(*local), labs(*lab);
    // All six lists are read before anything is written, so a read that fails ends the sync with
    // both databases as they were.
    const auto unsentTiles = mine.unsentTiles();
    const auto unsentChecks = mine.unsentChecks();
    const auto theirTiles = labs.tiles();
    const auto theirChecks = labs.checks({});
    const auto hereTiles = mine.tiles();
    const auto hereChecks = mine.checks({});
    // Holds a null pointer for each read that went well; the first that is not null ends the sync
    // with its message.
    for (const auto* failed : {unsentTiles ? nullptr : &unsentTiles.failure(),
                               theirTiles ? nullptr : &theirTiles.failure(),
                               hereTiles ? nullptr : &hereTiles.failure()}) {
        if (failed) {
            result.problem = failed->message;
            return result;
        }
    }
    for (const auto* failed : {unsentChecks ? nullptr : &unsentChecks.failure(),
                               theirChecks ? nullptr : &theirChecks.failure(),
                               hereChecks ? nullptr : &hereChecks.failure()}) {
        if (failed) {
            result.problem = failed->message;
            return result;
        }
    }
    // Tiles go before checks, and a failure among the tiles stops the checks from being tried.
    // Refused rows do not count as a failure here, so `reached` can be true with `refused` above
    // 0.
    if (!sendAndTake(mine, labs, *unsentTiles, *theirTiles, *hereTiles, result) ||
        !sendAndTake(mine, labs, *unsentChecks, *theirChecks, *hereChecks, result))
        return result;
    result.reached = true;
    result.problem.clear();
    return result;
}

Result<std::vector<Tile>> libraryTiles(const QString& folder, bool sync) {
    // The outcome is dropped on purpose of the caller's answer: whatever the sync managed, the
    // list comes from the local copy.
    if (sync) syncTiles(folder);
    // Only looked at: no library here yet has no tiles, and no file is made for it.
    if (!sync && !QFileInfo::exists(QDir(folder).filePath(kLocalLibraryFileName)))
        return std::vector<Tile>{};
    auto local = localLibrary(folder);
    if (!local) return local.failure();
    return TilesTable(*local).tiles();
}

Result<Tile> keepTile(const QString& folder, Tile tile) {
    if (tile.name.isEmpty() || tile.name.contains(QRegularExpression("[\\t\\r\\n]")))
        return Failure{FailureKind::Refused, "a tile's name is one line of text"};
    if (const std::string why = color::labProblem(tile.certified); !why.empty())
        return Failure{FailureKind::Refused, QString::fromStdString(why)};
    // Written as a negation so that a NaN tolerance is refused too, which `<= 0` would let
    // through.
    if (!(tile.tolerance > 0))
        return Failure{FailureKind::Refused, "the tolerance must be above 0"};
    if (tile.everyDays < 1)
        return Failure{FailureKind::Refused, "the interval is at least one day"};
    // Syncs before looking, so a name taken on another workstation is seen if the lab answers. The
    // comparison is exact: names that differ in case are two tiles.
    const auto tiles = libraryTiles(folder);
    if (!tiles) return tiles.failure();
    for (const Tile& t : *tiles) {
        if (t.name == tile.name)
            return Failure{FailureKind::Refused,
                           "a tile named \"" + tile.name + "\" is in the library already"};
    }
    // Set here whatever the caller filled in, and returned with the tile.
    tile.createdBy = operatorName(folder);
    tile.createdAt = now();
    tile.origin = newOrigin();
    {
        // The inner block closes this handle before syncTiles opens the local copy for itself.
        auto local = localLibrary(folder);
        if (!local) return local.failure();
        if (const auto added = TilesTable(*local).add(tile, true); !added) return added.failure();
    }
    // The tile is kept by now, so the call succeeds even if this fails; the mark makes a later
    // sync send it.
    syncTiles(folder);
    return tile;
}

Result<TileCheck> checkTile(const QString& folder, const QString& name, const color::Xyz& xyz,
                            const QString& port) {
    const auto tiles = libraryTiles(folder);
    if (!tiles) return tiles.failure();
    const auto tile =
        std::find_if(tiles->begin(), tiles->end(), [&](const Tile& t) { return t.name == name; });
    if (tile == tiles->end())
        return Failure{FailureKind::Refused, "no tile named \"" + name + "\" in the library"};
    TileCheck check;
    check.tile = name;
    check.checkedAt = now();
    check.operatorName = operatorName(folder);
    check.workstation = QSysInfo::machineHostName();
    check.port = port;
    check.X = xyz.X, check.Y = xyz.Y, check.Z = xyz.Z;
    check.reading = color::labOfXyz(xyz);
    // Kept unrounded; the two decimals serve the verdict alone.
    check.dE = color::cie76(tile->certified, check.reading).total;
    // Judged as shown, to two decimals: a check that reads "0.20" passes a tolerance of 0.20.
    std::string shown;
    // With a tolerance of 0.20, a difference of 0.204 shows as 0.20 and passes, while 0.206 shows
    // as 0.21 and does not. The shown text is read back as a number, so the comparison uses
    // exactly what a person sees.
    store::appendFixed(shown, check.dE, 2);
    const bool within = std::strtod(shown.c_str(), nullptr) <= tile->tolerance;
    check.verdict = QString::fromUtf8(
        color::verdictUtf8(within ? color::Verdict::Pass : color::Verdict::OutOfTolerance));
    check.origin = newOrigin();
    {
        auto local = localLibrary(folder);
        if (!local) return local.failure();
        if (const auto added = TilesTable(*local).add(check, true); !added) return added.failure();
    }
    syncTiles(folder);
    return check;
}

// Compares with the wording checkTile stores, so a change to the text of Pass would make checks
// kept under the old wording count as not passed.
bool passed(const TileCheck& check) {
    return check.verdict == QString::fromUtf8(color::verdictUtf8(color::Verdict::Pass));
}

Result<std::vector<TileCheck>> tileChecks(const QString& folder, const QString& name,
                                          const QString& from, const QString& to) {
    syncTiles(folder);
    auto local = localLibrary(folder);
    if (!local) return local.failure();
    return TilesTable(*local).checks(name, from, to);
}

Result<std::vector<TileState>> tileStates(const QString& folder, const QDateTime& at, bool sync) {
    const auto tiles = libraryTiles(folder, sync);  // synced once
    if (!tiles) return tiles.failure();
    auto local = localLibrary(folder);
    if (!local) return local.failure();
    TilesTable table(*local);
    std::vector<TileState> states;
    for (const Tile& t : *tiles) {
        // Oldest first, so the last element is the latest check.
        const auto checks = table.checks(t.name);
        if (!checks) return checks.failure();
        // Due from the start, which is the answer for a tile with no checks.
        TileState state{t, std::nullopt, true};
        if (!checks->empty()) {
            state.last = checks->back();
            const QDateTime last = QDateTime::fromString(state.last->checkedAt, Qt::ISODate);
            // A time that cannot be read counts as due. With everyDays 7, a check made on a Monday
            // at 08:00 UTC falls due the next Monday at 08:00 UTC, that moment included.
            state.due = !last.isValid() || last.addDays(t.everyDays) <= at;
        }
        states.push_back(state);
    }
    return states;
}

}  // namespace history
