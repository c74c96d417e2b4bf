// The standards library's tables, in the lab's history database and in a workstation's local
// copy alike: every version of every standard (`standards`, one row a version, never changed
// once written), and in the local copy the versions made here that the lab has not yet taken
// (`standards_unsent`).
#pragma once

#include <QStringList>
#include <vector>

#include "color/named_standard.h"
#include "history/failure.h"

namespace history {

class HistoryDatabase;

// The statements that make both tables: as version 4 of the history's schema made them, or with
// the column version 6 adds (kStandardsRetiredColumn), as a new database has it.
QStringList standardsSchema(bool withRetired);
inline constexpr const char* kStandardsRetiredColumn =
    "ALTER TABLE standards ADD COLUMN retired TEXT";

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
    // A version made here taken by the lab as `sentAs` (its number there): no longer unsent,
    // renumbered when the lab gave it another.
    Result<void> sent(const color::NamedStandard& standard, int sentAs);

  private:
    HistoryDatabase& db_;
};

}  // namespace history
