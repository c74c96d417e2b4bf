// The local queue file in the working folder, opened for the recorder: a queue damaged beyond
// reading (not a database, or malformed) is set aside under another name, kept for whoever wants
// to look at it, and a new one is started, so it never stops a recording.
#pragma once

#include <QString>
#include <optional>

#include "history/history_database.h"
#include "history/location.h"

namespace history {

Location queueLocation(const QString& folder);

// Opens the queue of `folder`; when it was damaged and set aside, `setAsideAs` says where.
std::optional<HistoryDatabase> openQueue(const QString& folder, QString& problem,
                                         QString* setAsideAs = nullptr);

}  // namespace history
