// What both halves of the file writer (POSIX and Windows) share: the file a save really writes,
// the names of its temporary files and the removal of what interrupted saves left.
#pragma once

#include <filesystem>

namespace store::file_write_parts {

// The file a save really writes: a chain of symbolic links is followed to its end, so the link
// stays a link and the file it names gets the new contents.
std::filesystem::path realTarget(std::filesystem::path path);

// The temporary names of a save of `target`: ".NAME.saving-XXXXXX" beside it, or where that
// would pass the longest name a folder entry may have (255 units of the platform's names),
// ".vexa-HASH.saving-XXXXXX" (HASH of the file name, so each project still knows its own
// leftovers). Without the six X. The "saving-" keeps them apart from the operator's own files
// (".batch.col.backup" is never taken for one).
std::filesystem::path::string_type temporaryPrefix(const std::filesystem::path& target);

// Removes what interrupted saves of this target left behind: regular files of its temporary
// names with six characters in place of the X (never a link, never a folder).
void removeLeftovers(const std::filesystem::path& folder,
                     const std::filesystem::path::string_type& prefix);

}  // namespace store::file_write_parts
