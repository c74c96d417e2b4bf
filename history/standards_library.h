// The lab's standards library as a workstation uses it: a local copy in the working folder
// (standards.sqlite), always there, which every change goes to first; and the library of the
// lab's history database (the history= of vexa-cm.ini), which every workstation shares. A sync
// sends the versions made here and takes the lab's, so a workstation that cannot reach the lab
// still judges against the standards it had, and loses nothing made meanwhile.
#pragma once

#include <QString>
#include <optional>
#include <vector>

#include "color/named_standard.h"
#include "history/failure.h"
#include "history/library_copies.h"
#include "store/project_standard.h"

namespace history {

inline constexpr const char* kLocalStandardsFileName = kLocalLibraryFileName;

struct StandardsSync {
    bool reached = false;  // the lab's library was reached (or the local copy is the library)
    int sent = 0, taken = 0;
    int refused = 0;  // versions the lab refused: they wait here with its reason
    QString problem;  // why the lab was not reached
};

// Sends the versions made in `folder` that the lab has not taken (a version number the lab
// holds already, made elsewhere, is given the next free one) and takes the lab's versions that
// are not here.
StandardsSync syncStandards(const QString& folder);

// The newest version of every standard in use (a retired one is left out), by name, from the
// local copy (synced first where the lab
// answers; with `sync` false the local copy as it is, at once, with no wait for a lab that is
// away). A failure when the local copy cannot be read.
Result<std::vector<color::NamedStandard>> libraryStandards(const QString& folder, bool sync = true);
// A version made here that waits to be sent, and why (empty: not yet tried).
struct UnsentStandard {
    QString name;
    int version = 0;
    QString reason;
};
Result<std::vector<UnsentStandard>> unsentStandards(const QString& folder);

// The library's version a project's side file names: the one with its origin, else its number
// where the values are those the project was judged against; Refused when the library has no
// such version (another workstation's version of that number is not it).
Result<color::NamedStandard> findKeptStandard(const QString& folder,
                                              const store::ProjectStandard& kept);

// Every version of `name`, oldest first; empty when there is none. `sync` as above.
Result<std::vector<color::NamedStandard>> standardVersions(const QString& folder,
                                                           const QString& name, bool sync = true);
// Version `version` of `name` (0: the newest). Refused for no such standard or version, another
// failure for a library that cannot be read.
Result<color::NamedStandard> findStandard(const QString& folder, const QString& name, int version);

// Retire: a version that retires the standard (its newest content, `standard.note` the reason),
// refused for a standard retired already; a new version after it puts the standard back in use.
enum class StandardChange { New, NewVersion, Retire };
// Keeps `standard` as a new standard (refused when its name is there) or as the next version of
// one that is there (refused when there is none, or when nothing in it changed), made by who
// measures here, now; then syncs. The version kept; Refused for what cannot be kept as asked.
// `sync` says whether the lab took it. `syncNow` false: the local copy alone, before and after
// (a caller keeping many syncs once, so a lab away costs one wait, not one a standard).
Result<color::NamedStandard> keepStandard(const QString& folder, color::NamedStandard standard,
                                          StandardChange change, StandardsSync* sync = nullptr,
                                          bool syncNow = true);

}  // namespace history
