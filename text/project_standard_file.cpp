#include "text/project_standard_file.h"

#include <filesystem>
#include <system_error>

#include "store/file_write.h"
#include "store/text_file.h"
#include "text/text.h"

namespace text {
std::optional<store::ProjectStandard> loadProjectStandard(const std::string& projectPath) {
    std::string bytes;
    // A side file is a few dozen bytes; a large one is no side file of this program.
    if (!store::readWholeFile(store::projectStandardPath(projectPath), bytes) ||
        bytes.size() > 4096)
        return std::nullopt;
    // Written in GBK; an earlier release wrote UTF-8, which GBK text (as written below) never is.
    if (!validUtf8(bytes)) bytes = fromGbk(bytes).toStdString();
    return store::projectStandardIn(bytes);
}

bool saveProjectStandard(const std::string& projectPath,
                         const std::optional<store::ProjectStandard>& standard) {
    const std::string path = store::projectStandardPath(projectPath);
    if (!standard) {
        std::error_code ec;
        std::filesystem::remove(store::utf8Path(path), ec);
        return !std::filesystem::exists(store::utf8Path(path), ec);
    }
    const std::string utf8 = store::projectStandardText(*standard);
    const auto gbk = toGbk(QString::fromStdString(utf8));
    if (!gbk) return false;
    // The rare name whose GBK bytes also read as other UTF-8 is kept in UTF-8, so that it reads
    // back as itself.
    return store::replaceFile(path, validUtf8(*gbk) && *gbk != utf8 ? utf8 : *gbk);
}

}  // namespace text
