// The side file that names a project's library standard ("batch.col" has "batch.标准.txt"), on
// disk in GBK like every other text file the program writes. Its lines are those of
// store::projectStandardText; the name is UTF-8 in memory.
#pragma once

#include <optional>
#include <string>

#include "store/project_standard.h"

namespace text {

// The standard kept for a project; nothing when none is (no file, or one without a name and a
// version of 1 or more). A side file of an earlier release, in UTF-8, reads as well.
std::optional<store::ProjectStandard> loadProjectStandard(const std::string& projectPath);

// Keeps the standard for a project; nothing (`standard` empty) takes the file away: the project
// is then judged against a standard of no name. False when it cannot be written or removed, or
// when GBK cannot hold the standard's name (nothing is written then).
bool saveProjectStandard(const std::string& projectPath,
                         const std::optional<store::ProjectStandard>& standard);

}  // namespace text
