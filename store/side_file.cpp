/*
 * Swaps the extension of a project path for another ending, going through a filesystem path so
 * that UTF-8 names survive the change.
 */
#include "store/side_file.h"

#include <filesystem>

#include "store/text_file.h"

namespace store {

std::string sideFilePath(const std::string& projectPath, std::u8string_view ending) {
    std::filesystem::path path = utf8Path(projectPath);
    path.replace_extension(std::filesystem::path(ending));
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace store
