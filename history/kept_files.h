// The files the program keeps in a working folder (the tolerances, the workstation's settings,
// the history when it is a file, and its queue), so that no command ever writes its output over
// one of them, whatever name the output is given.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <vector>

namespace history {

struct KeptFile {
    QString what;  // "the history", ... as vexa-cli's messages name it
    std::string path;
    QString shown;  // "历史记录数据库", ... as the program's messages name it
};

std::vector<KeptFile> keptFiles(const QString& folder);

// Whether `target` is the same file as `file` (device and inode, or the platform's file id):
// a link or another spelling of the name is the same file. A target that is not there yet is
// no file of anyone's.
bool isSameFile(const std::string& target, const std::string& file);

// The kept file (or one of `inputs`) that `target` is; nothing when it is none of them.
std::optional<KeptFile> ownFileAt(const std::string& target, const QString& folder,
                                  const std::vector<KeptFile>& inputs = {});

}  // namespace history
