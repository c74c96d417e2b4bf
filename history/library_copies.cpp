/*
 * Opens the workstation's own copy of the library and, where it is a different database, the one
 * the history setting names. An empty result from openLabLibrary has two meanings, so callers must
 * look at none before treating problem as an error.
 */
#include "history/library_copies.h"

#include <QDir>
#include <QFileInfo>

namespace history {

std::optional<HistoryDatabase> openLocalCopy(const QString& folder, QString& problem) {
    Location local;
    local.kind = Location::Kind::Sqlite;
    local.sqlitePath = QDir(folder).filePath(kLocalLibraryFileName);
    auto opened = HistoryDatabase::open(local);
    if (!opened) {
        problem = opened.message();
        return std::nullopt;
    }
    return std::move(*opened);
}

// Each failure becomes Unreachable, because openLocalCopy hands on the message but not the kind.
Result<HistoryDatabase> localLibrary(const QString& folder) {
    QString problem;
    if (auto local = openLocalCopy(folder, problem)) return std::move(*local);
    return Failure{FailureKind::Unreachable, problem};
}

bool localCopyIsTheLibrary(const QString& folder, const Location& location) {
    const QString localPath = QDir(folder).filePath(kLocalLibraryFileName);
    return location.kind == Location::Kind::Off ||
           (location.kind == Location::Kind::Sqlite &&
            QFileInfo(location.sqlitePath).absoluteFilePath() ==
                QFileInfo(localPath).absoluteFilePath());
}

std::optional<HistoryDatabase> openLabLibrary(const QString& folder, bool& none, QString& problem) {
    // Cleared first, so a true left from an earlier call cannot pass a failure off as "no lab
    // library".
    none = false;
    const auto location = locateHistory(folder);
    if (!location) {
        problem = location.message();
        return std::nullopt;
    }
    if (localCopyIsTheLibrary(folder, *location)) {
        none = true;  // the local copy is the whole library
        return std::nullopt;
    }
    auto opened = HistoryDatabase::open(*location);
    if (!opened) {
        problem = opened.message();
        return std::nullopt;
    }
    return std::move(*opened);
}

}  // namespace history
