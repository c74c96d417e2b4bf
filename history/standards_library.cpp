#include "history/standards_library.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <algorithm>

#include "history/history_database.h"
#include "history/location.h"
#include "history/standards_table.h"

namespace history {
namespace {

std::optional<HistoryDatabase> openLocal(const QString& folder, QString& problem) {
    Location local;
    local.kind = Location::Kind::Sqlite;
    local.sqlitePath = QDir(folder).filePath(kLocalStandardsFileName);
    auto opened = HistoryDatabase::open(local);
    if (!opened) {
        problem = opened.message();
        return std::nullopt;
    }
    return std::move(*opened);
}

// The lab's library, when there is one apart from the local copy.
std::optional<HistoryDatabase> openLab(const QString& folder, bool& none, QString& problem) {
    none = false;
    const auto location = locateHistory(folder);
    if (!location) {
        problem = location.message();
        return std::nullopt;
    }
    const QString localPath = QDir(folder).filePath(kLocalStandardsFileName);
    if (location->kind == Location::Kind::Off ||
        (location->kind == Location::Kind::Sqlite &&
         QFileInfo(location->sqlitePath).absoluteFilePath() ==
             QFileInfo(localPath).absoluteFilePath())) {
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

int newestVersion(const std::vector<color::NamedStandard>& versions, const std::string& name) {
    int newest = 0;
    for (const color::NamedStandard& s : versions) {
        if (s.name == name) newest = std::max(newest, s.version);
    }
    return newest;
}

const color::NamedStandard* versionIn(const std::vector<color::NamedStandard>& all,
                                      const std::string& name, int version) {
    for (const color::NamedStandard& s : all) {
        if (s.name == name && s.version == version) return &s;
    }
    return nullptr;
}

}  // namespace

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
    if (!lab) return result;
    StandardsTable mine(*local), labs(*lab);
    const auto unsent = mine.unsent();
    auto held = labs.all();
    if (!unsent || !held) {
        result.problem = unsent ? held.message() : unsent.message();
        return result;
    }
    for (const color::NamedStandard& made : *unsent) {
        int as = made.version;
        const color::NamedStandard* there = versionIn(*held, made.name, made.version);
        if (there && !there->sameContent(made)) as = newestVersion(*held, made.name) + 1;
        if (!there || as != made.version) {
            color::NamedStandard sent = made;
            sent.version = as;
            if (const auto added = labs.add(sent, false, true); !added) {
                result.problem = added.message();
                return result;
            }
            held->push_back(sent);
        }
        if (const auto marked = mine.sent(made, as); !marked) {
            result.problem = marked.message();
            return result;
        }
        ++result.sent;
    }
    const auto here = mine.all();
    if (!here) {
        result.problem = here.message();
        return result;
    }
    for (const color::NamedStandard& theirs : *held) {
        if (versionIn(*here, theirs.name, theirs.version)) continue;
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

std::optional<std::vector<color::NamedStandard>> libraryStandards(const QString& folder,
                                                                  QString& problem, bool sync) {
    if (sync) syncStandards(folder);  // a lab away leaves the local copy as it was
    // Only looked at: no library here yet is an empty one, and no file is made for it.
    if (!sync && !QFileInfo::exists(QDir(folder).filePath(kLocalStandardsFileName))) return {{}};
    auto local = openLocal(folder, problem);
    if (!local) return std::nullopt;
    auto all = StandardsTable(*local).all();
    if (!all) {
        problem = all.message();
        return std::nullopt;
    }
    std::vector<color::NamedStandard> newest;
    for (color::NamedStandard& s : *all) {
        if (!newest.empty() && newest.back().name == s.name) {
            newest.back() = std::move(s);  // ordered by name, then version
        } else {
            newest.push_back(std::move(s));
        }
    }
    return newest;
}

std::optional<std::vector<color::NamedStandard>> standardVersions(const QString& folder,
                                                                  const QString& name,
                                                                  QString& problem, bool sync) {
    if (sync) syncStandards(folder);
    auto local = openLocal(folder, problem);
    if (!local) return std::nullopt;
    auto versions = StandardsTable(*local).versions(name);
    if (!versions) {
        problem = versions.message();
        return std::nullopt;
    }
    return std::move(*versions);
}

std::optional<color::NamedStandard> findStandard(const QString& folder, const QString& name,
                                                 int version, QString& problem) {
    const auto versions = standardVersions(folder, name, problem);
    if (!versions) return std::nullopt;
    if (versions->empty()) {
        problem = "no standard named \"" + name + "\" in the library";
        return std::nullopt;
    }
    if (version <= 0) return versions->back();
    for (const color::NamedStandard& s : *versions) {
        if (s.version == version) return s;
    }
    problem = QString("the standard \"%1\" has no version %2 (it has %3)")
                  .arg(name)
                  .arg(version)
                  .arg(versions->back().version);
    return std::nullopt;
}

std::optional<color::NamedStandard> keepStandard(const QString& folder,
                                                 color::NamedStandard standard,
                                                 StandardChange change, QString& problem,
                                                 StandardsSync* sync, bool syncNow) {
    if (const std::string why = color::standardProblem(standard); !why.empty()) {
        problem = QString::fromStdString(why);
        return std::nullopt;
    }
    const QString name = QString::fromStdString(standard.name);
    const auto versions = standardVersions(folder, name, problem, syncNow);
    if (!versions) return std::nullopt;
    if (change == StandardChange::New && !versions->empty()) {
        problem = "a standard named \"" + name + "\" is already in the library";
        return std::nullopt;
    }
    if (change == StandardChange::NewVersion) {
        if (versions->empty()) {
            problem = "no standard named \"" + name + "\" in the library";
            return std::nullopt;
        }
        if (versions->back().sameContent(standard)) {
            problem = "nothing changed: \"" + name + "\" stays at version " +
                      QString::number(versions->back().version);
            return std::nullopt;
        }
    }
    standard.version = versions->empty() ? 1 : versions->back().version + 1;
    standard.createdBy = operatorName(folder).toStdString();
    standard.createdAt = QDateTime::currentDateTimeUtc().toString(Qt::ISODate).toStdString();
    auto local = openLocal(folder, problem);
    if (!local) return std::nullopt;
    if (const auto added = StandardsTable(*local).add(standard, true); !added) {
        problem = added.message();
        return std::nullopt;
    }
    local.reset();
    if (!syncNow) return standard;
    const StandardsSync done = syncStandards(folder);
    if (sync) *sync = done;
    // Renumbered by the lab: the version as it now stands.
    if (done.reached) {
        QString ignored;
        const auto kept = standardVersions(folder, name, ignored, false);
        if (kept && !kept->empty()) {
            for (const color::NamedStandard& s : *kept) {
                if (s.createdAt == standard.createdAt && s.sameContent(standard)) return s;
            }
        }
    }
    return standard;
}

}  // namespace history
