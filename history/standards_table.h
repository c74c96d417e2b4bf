// The standards library's tables, in the lab's history database and in a workstation's local
// copy alike: every version of every standard (`standards`, one row a version, never changed
// once written), and in the local copy the versions made here that the lab has not yet taken
// (`standards_unsent`).
#pragma once

#include <QStringList>

namespace history {

// The statements that make both tables (part of the history's schema).
QStringList standardsSchema();

}  // namespace history
