#include "store/project_standard.h"

#include <filesystem>
#include <system_error>

#include "store/file_write.h"
#include "store/key_value_settings.h"
#include "store/number_text.h"
#include "store/text_file.h"

namespace store {

std::string projectStandardPath(const std::string& projectPath) {
    std::filesystem::path path = utf8Path(projectPath);
    path.replace_extension(u8".标准.txt");
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::optional<ProjectStandard> loadProjectStandard(const std::string& projectPath) {
    std::string bytes;
    // A side file is a few dozen bytes; a large one is no side file of this program.
    if (!readWholeFile(projectStandardPath(projectPath), bytes) || bytes.size() > 4096)
        return std::nullopt;
    const auto name = settingIn(bytes, "standard");
    const auto version = settingIn(bytes, "version");
    if (!name || name->empty() || !version) return std::nullopt;
    std::size_t end = 0;
    const int number = scanInteger(*version, 0, &end);
    if (end != version->size() || number < 1) return std::nullopt;
    return ProjectStandard{*name, number};
}

bool saveProjectStandard(const std::string& projectPath,
                         const std::optional<ProjectStandard>& standard) {
    const std::string path = projectStandardPath(projectPath);
    if (!standard) {
        std::error_code ec;
        std::filesystem::remove(utf8Path(path), ec);
        return !std::filesystem::exists(utf8Path(path), ec);
    }
    return replaceFile(path, "standard=" + standard->name +
                                 "\r\nversion=" + std::to_string(standard->version) + "\r\n");
}

}  // namespace store
