// The two places a workstation's library lives (the standards and the check tiles): its local
// copy, standards.sqlite in the working folder, always there, which every change goes to first;
// and the lab's history database, which every workstation shares.
#pragma once

#include <QString>
#include <optional>

#include "history/history_database.h"
#include "history/location.h"

namespace history {

inline constexpr const char* kLocalLibraryFileName = "standards.sqlite";

// The local copy, opened (made where there is none); nothing with `problem` when it cannot be.
std::optional<HistoryDatabase> openLocalCopy(const QString& folder, QString& problem);
// The same as a result: the copy, or why it cannot be opened (Unreachable).
Result<HistoryDatabase> localLibrary(const QString& folder);
// Whether the history in force keeps no library apart from the local copy (off, or the local
// copy's own file).
bool localCopyIsTheLibrary(const QString& folder, const Location& location);
// The lab's library, when there is one apart from the local copy (`none` when there is not);
// nothing with `problem` when it cannot be reached.
std::optional<HistoryDatabase> openLabLibrary(const QString& folder, bool& none, QString& problem);

}  // namespace history
