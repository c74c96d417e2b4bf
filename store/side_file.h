// A project's side files sit beside it under its name with their own ending
// ("批次 7.col" keeps its notes in "批次 7.备注.txt"). UTF-8 paths.
#pragma once

#include <string>
#include <string_view>

namespace store {

// The path of the side file of the project at `projectPath` ending in `ending`
// (u8".备注.txt"): the project's extension replaced by it.
std::string sideFilePath(const std::string& projectPath, std::u8string_view ending);

}  // namespace store
