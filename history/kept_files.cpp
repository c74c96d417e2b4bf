/*
 * Lists the files the program keeps in a working folder and tests an output path against them by
 * file identity. ownFileAt ties the two steps together, and the list is built anew on each call,
 * so a changed history setting counts from the next check.
 */
#include "history/kept_files.h"
#include <QCoreApplication>

#include <QDir>
#include <filesystem>

#include "color/settings_file.h"
#include "history/location.h"
#include "history/recorder.h"
#include "store/text_file.h"
#include "text/text.h"

namespace history {

std::vector<KeptFile> keptFiles(const QString& folder) {
    const QDir dir(folder);
    std::vector<KeptFile> files = {
        {"the tolerance settings", text::toPath(dir.filePath(color::kSettingsFileName)),
         QCoreApplication::translate("kept_files", "公差设置文件")},
        {"the workstation settings", text::toPath(dir.filePath(kSettingsFileName)),
         QCoreApplication::translate("kept_files", "工作站设置文件")},
        {"the history queue", text::toPath(dir.filePath(kQueueFileName)),
         QCoreApplication::translate("kept_files", "历史记录暂存文件")},
    };
    // A setting that does not parse, "off" or a PostgreSQL address adds nothing here: the three
    // fixed entries are still returned.
    const auto location = locateHistory(folder);
    if (location && location->kind == Location::Kind::Sqlite)
        files.push_back({"the history", text::toPath(location->sqlitePath),
                         QCoreApplication::translate("kept_files", "历史记录数据库")});
    return files;
}

bool isSameFile(const std::string& target, const std::string& file) {
    // With an error_code, equivalent() reports a missing path through ec instead of throwing.
    std::error_code ec;
    // equivalent() compares device and inode (the volume and file index on Windows).
    return std::filesystem::equivalent(store::utf8Path(target), store::utf8Path(file), ec) && !ec;
}

std::optional<KeptFile> ownFileAt(const std::string& target, const QString& folder,
                                  const std::vector<KeptFile>& inputs) {
    // The caller's inputs come first, so a file in both groups is returned under the caller's
    // wording.
    for (const std::vector<KeptFile>& group : {inputs, keptFiles(folder)}) {
        for (const KeptFile& file : group) {
            if (isSameFile(target, file.path)) return file;
        }
    }
    return std::nullopt;
}

}  // namespace history
