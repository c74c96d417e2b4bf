#include "history/standards_library.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QUuid>
#include <algorithm>

#include "history/history_database.h"
#include "history/library_copies.h"
#include "history/location.h"
#include "history/standards_table.h"
#include "text/text.h"

namespace history {
namespace {

std::optional<HistoryDatabase> openLocal(const QString& folder, QString& problem) {
    return openLocalCopy(folder, problem);
}

std::optional<HistoryDatabase> openLab(const QString& folder, bool& none, QString& problem) {
    return openLabLibrary(folder, none, problem);
}

// Gives 0 for an unknown name, so one more than the result is a usable first number. No order is
// assumed, as syncStandards appends to the list it passes here.
int newestVersion(const std::vector<color::NamedStandard>& versions, const std::string& name) {
    int newest = 0;
    for (const color::NamedStandard& s : versions) {
        if (s.name == name) newest = std::max(newest, s.version);
    }
    return newest;
}

// The pointer leads into `all` and holds only until that vector grows.
const color::NamedStandard* versionIn(const std::vector<color::NamedStandard>& all,
                                      const std::string& name, int version) {
    for (const color::NamedStandard& s : all) {
        if (s.name == name && s.version == version) return &s;
    }
    return nullptr;
}

}  // namespace

const color::NamedStandard* originIn(const std::vector<color::NamedStandard>& all,
                                     const std::string& origin) {
    if (origin.empty()) return nullptr;
    for (const color::NamedStandard& s : all) {
        if (s.origin == origin) return &s;
    }
    return nullptr;
}

StandardsSync syncStandards(const QString& folder) {
    StandardsSync result;
    auto local = openLocal(folder, result.problem);
    if (!local) return result;
    bool none = false;
    auto lab = openLab(folder, none, result.problem);
    if (none) {
        result.reached = true;
        result.problem.clear();
        return result;
    }
    StandardsTable mine(*local);
    if (!lab) {
        // Why what was made here still waits, for `standards list`.
        (void)mine.noteUnsent("the lab was not reached: " + result.problem);
        return result;
    }
    StandardsTable labs(*lab);
    const auto unsent = mine.unsent();
    auto held = labs.all();
    if (!unsent || !held) {
        result.problem = unsent ? held.message() : unsent.message();
        return result;
    }
    // Each version made here, sent once: one the lab holds already (by its origin: sent before,
    // the renumbering here lost; or, made before versions had one, the same content under its
    // number) is not sent again; one whose number the lab gave another takes the next free one.
    std::vector<std::pair<color::NamedStandard, int>> renumbered;
    for (const color::NamedStandard& made : *unsent) {
        int as = made.version;
        if (const color::NamedStandard* sentBefore = originIn(*held, made.origin)) {
            as = sentBefore->version;
        } else {
            const color::NamedStandard* there = versionIn(*held, made.name, made.version);
            if (there && !there->sameContent(made)) as = newestVersion(*held, made.name) + 1;
            if (!there || as != made.version) {
                color::NamedStandard sent = made;
                sent.version = as;
                if (const auto added = labs.add(sent, false, true); !added) {
                    // The lab refuses this one (a name too long for its index, a value): it
                    // waits with the reason, and the others go on.
                    if (added.failure().kind == FailureKind::Rejected) {
                        ++result.refused;
                        (void)mine.noteUnsent("the lab refused it: " + added.message(), &made);
                        continue;
                    }
                    result.problem = added.message();
                    break;
                }
                held->push_back(sent);
            }
        }
        renumbered.emplace_back(made, as);
    }
    // Every version sent is marked and renumbered here in one transaction, whatever numbers
    // this workstation's own later versions have meanwhile.
    if (const auto marked = mine.sent(renumbered); !marked) {
        result.problem = marked.message();
        return result;
    }
    result.sent = static_cast<int>(renumbered.size());
    if (!result.problem.isEmpty()) {
        (void)mine.noteUnsent("the lab failed: " + result.problem);
        return result;
    }
    const auto here = mine.all();
    if (!here) {
        result.problem = here.message();
        return result;
    }
    for (const color::NamedStandard& theirs : *held) {
        if (versionIn(*here, theirs.name, theirs.version) || originIn(*here, theirs.origin))
            continue;
        if (const auto added = mine.add(theirs, false); !added) {
            result.problem = added.message();
            return result;
        }
        ++result.taken;
    }
    result.reached = true;
    result.problem.clear();
    return result;
}

Result<std::vector<UnsentStandard>> unsentStandards(const QString& folder) {
    // With no lab apart from the local copy, nothing waits for one.
    const auto location = locateHistory(folder);
    if (!QFileInfo::exists(QDir(folder).filePath(kLocalStandardsFileName)) ||
        (location && localCopyIsTheLibrary(folder, *location)))
        return std::vector<UnsentStandard>{};
    auto local = localLibrary(folder);
    if (!local) return local.failure();
    return StandardsTable(*local).unsentWithReasons();
}

Result<color::NamedStandard> findKeptStandard(const QString& folder,
                                              const store::ProjectStandard& kept) {
    const QString name = QString::fromStdString(kept.name);
    const auto versions = standardVersions(folder, name);
    if (!versions) return versions.failure();
    if (const color::NamedStandard* same = originIn(*versions, kept.origin)) return *same;
    const color::NamedStandard* numbered = versionIn(*versions, kept.name, kept.version);
    if (!numbered)
        return Failure{
            FailureKind::Refused,
            QString("the library has no version %1 of \"%2\"").arg(kept.version).arg(name)};
    // Another workstation's version of the same number is not the one that judged the project.
    if ((!kept.origin.empty() && !numbered->origin.empty()) ||
        (kept.hasLab &&
         (numbered->lab.L != kept.L || numbered->lab.a != kept.a || numbered->lab.b != kept.b)))
        return Failure{FailureKind::Refused,
                       QString("the library's version %1 of \"%2\" is not the one the project "
                               "was judged against")
                           .arg(kept.version)
                           .arg(name)};
    return *numbered;
}

Result<std::vector<color::NamedStandard>> libraryStandards(const QString& folder, bool sync) {
    if (sync) syncStandards(folder);  // a lab away leaves the local copy as it was
    // Only looked at: no library here yet is an empty one, and no file is made for it.
    if (!sync && !QFileInfo::exists(QDir(folder).filePath(kLocalStandardsFileName)))
        return std::vector<color::NamedStandard>{};
    auto local = localLibrary(folder);
    if (!local) return local.failure();
    auto all = StandardsTable(*local).all();
    if (!all) return all.failure();
    std::vector<color::NamedStandard> newest;
    for (color::NamedStandard& s : *all) {
        if (!newest.empty() && newest.back().name == s.name) {
            newest.back() = std::move(s);  // ordered by name, then version
        } else {
            newest.push_back(std::move(s));
        }
    }
    std::erase_if(newest, [](const color::NamedStandard& s) { return !s.retired.empty(); });
    return newest;
}

Result<std::vector<color::NamedStandard>> standardVersions(const QString& folder,
                                                           const QString& name, bool sync) {
    if (sync) syncStandards(folder);
    auto local = localLibrary(folder);
    if (!local) return local.failure();
    return StandardsTable(*local).versions(name);
}

Result<color::NamedStandard> findStandard(const QString& folder, const QString& name, int version) {
    const auto versions = standardVersions(folder, name);
    if (!versions) return versions.failure();
    if (versions->empty())
        return Failure{FailureKind::Refused, "no standard named \"" + name + "\" in the library"};
    if (version <= 0) return versions->back();
    for (const color::NamedStandard& s : *versions) {
        if (s.version == version) return s;
    }
    return Failure{FailureKind::Refused,
                   QString("the standard \"%1\" has no version %2 (it has %3)")
                       .arg(name)
                       .arg(version)
                       .arg(versions->back().version)};
}

Result<color::NamedStandard> keepStandard(const QString& folder, color::NamedStandard standard,
                                          StandardChange change, StandardsSync* sync,
                                          bool syncNow) {
    // A retirement carries the name and its reason only; its content is the newest version's.
    if (const std::string why = color::standardProblem(standard);
        change != StandardChange::Retire && !why.empty())
        return Failure{FailureKind::Refused, QString::fromStdString(why)};
    const QString name = QString::fromStdString(standard.name);
    // A project judged against it names it in a GBK side file, as every text the program keeps.
    if (change == StandardChange::New && !text::toGbk(name))
        return Failure{FailureKind::Refused, "the name holds a character GBK cannot hold"};
    const auto versions = standardVersions(folder, name, syncNow);
    if (!versions) return versions.failure();
    if (change == StandardChange::New && !versions->empty()) {
        return Failure{FailureKind::Refused,
                       "a standard named \"" + name + "\" is already in the library"};
    }
    if (change == StandardChange::NewVersion) {
        if (versions->empty())
            return Failure{FailureKind::Refused,
                           "no standard named \"" + name + "\" in the library"};
        if (versions->back().sameContent(standard)) {
            return Failure{FailureKind::Refused, "nothing changed: \"" + name +
                                                     "\" stays at version " +
                                                     QString::number(versions->back().version)};
        }
    }
    if (change == StandardChange::Retire) {
        if (versions->empty())
            return Failure{FailureKind::Refused,
                           "no standard named \"" + name + "\" in the library"};
        if (!versions->back().retired.empty())
            return Failure{FailureKind::Refused, "\"" + name + "\" is retired already"};
        const std::string reason = standard.note;
        standard = versions->back();  // its content kept as it was, for the record
        standard.note = reason;
        standard.retired = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    } else {
        standard.retired.clear();
    }
    standard.version = versions->empty() ? 1 : versions->back().version + 1;
    standard.createdBy = operatorName(folder).toStdString();
    standard.origin = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();
    standard.createdAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    {
        auto local = localLibrary(folder);
        if (!local) return local.failure();
        if (const auto added = StandardsTable(*local).add(standard, true); !added)
            return added.failure();
    }
    if (!syncNow) return standard;
    const StandardsSync done = syncStandards(folder);
    if (sync) *sync = done;
    // Renumbered by the lab: the version as it now stands.
    if (done.reached) {
        const auto kept = standardVersions(folder, name, false);
        if (kept && !kept->empty()) {
            for (const color::NamedStandard& s : *kept) {
                if (s.origin == standard.origin) return s;
            }
        }
    }
    return standard;
}

}  // namespace history
