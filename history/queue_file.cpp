#include "history/queue_file.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

#include "history/recorder.h"

namespace history {
namespace {

// SQLite's own words for a file that is no database or is malformed (its NOTADB and CORRUPT).
bool damaged(const QString& problem) {
    return problem.contains("file is not a database") || problem.contains("malformed");
}

}  // namespace

Location queueLocation(const QString& folder) {
    Location queue;
    queue.kind = Location::Kind::Sqlite;
    queue.sqlitePath = QDir(folder).filePath(kQueueFileName);
    queue.queue = true;
    return queue;
}

std::optional<HistoryDatabase> openQueue(const QString& folder, QString& problem,
                                         QString* setAsideAs) {
    const Location location = queueLocation(folder);
    auto queue = HistoryDatabase::open(location, problem);
    if (queue || !damaged(problem) || !QFile::exists(location.sqlitePath)) return queue;
    const QString aside = location.sqlitePath + ".damaged-" +
                          QDateTime::currentDateTimeUtc().toString("yyyyMMdd-HHmmss-zzz");
    if (!QFile::rename(location.sqlitePath, aside)) {
        problem += "; it could not be set aside";
        return std::nullopt;
    }
    // Its journal belongs to it, not to the new queue.
    for (const char* suffix : {"-journal", "-wal", "-shm"}) {
        if (QFile::exists(location.sqlitePath + suffix))
            QFile::rename(location.sqlitePath + suffix, aside + suffix);
    }
    if (setAsideAs) *setAsideAs = aside;
    return HistoryDatabase::open(location, problem);
}

}  // namespace history
