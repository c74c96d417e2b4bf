// The standards library's tables, in the lab's history database and in a workstation's local
// copy alike: every version of every standard (`standards`, one row a version, never changed
// once written), and in the local copy the versions made here that the lab has not yet taken
// (`standards_unsent`).
#pragma once

#include <QStringList>
#include <vector>

#include "color/named_standard.h"
#include "history/failure.h"
#include "history/standards_library.h"

namespace history {

class HistoryDatabase;

// The statements that make both tables: as version 4 of the history's schema made them, or with
// the column version 6 adds (kStandardsRetiredColumn), as a new database has it.
QStringList standardsSchema(bool withRetired);
inline constexpr const char* kStandardsRetiredColumn =
    "ALTER TABLE standards ADD COLUMN retired TEXT";
// Version 7's: each version's origin (unique where it has one), and why a version made here
// still waits to be sent.
QStringList standardsOrigins();
// The newest form of both tables, for a new database.
QStringList newestStandardsSchema();

// The standards of one database (the lab's history, or a workstation's local copy).
class StandardsTable {
  public:
    explicit StandardsTable(HistoryDatabase& db) : db_(db) {}
    // Every version of every standard, by name then version; the versions of one name; the
    // versions made here and not yet sent.
    Result<std::vector<color::NamedStandard>> all();
    Result<std::vector<color::NamedStandard>> versions(const QString& name);
    Result<std::vector<color::NamedStandard>> unsent();
    // A version written (refused when that name and version are there), marked unsent where it
    // was made here. `recorded`: the lab's record gains a standard event of it in the same
    // transaction (the lab's library taking a version).
    Result<void> add(const color::NamedStandard& standard, bool unsent, bool recorded = false);
    // Versions made here taken by the lab, each as its number there: no longer unsent,
    // renumbered where the lab gave another, all in one transaction (through numbers no version
    // has, so a renumbering never meets this copy's own later versions).
    Result<void> sent(const std::vector<std::pair<color::NamedStandard, int>>& sentAs);
    // Why versions made here still wait: all of them, or the one `only`.
    Result<void> noteUnsent(const QString& reason, const color::NamedStandard* only = nullptr);
    // The versions waiting with their reasons, by name and version.
    Result<std::vector<UnsentStandard>> unsentWithReasons();

  private:
    HistoryDatabase& db_;
};

}  // namespace history
