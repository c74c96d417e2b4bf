// The operator's notes (备注) on a project: kept beside the project file in a small text file
// named after it ("batch.col" has "batch.备注.txt"), UTF-8 with CR LF, so the project file's
// format stays as it is.
#pragma once

#include <string>
#include <string_view>

namespace store {

// The notes file of the project at `projectPath` (UTF-8 paths).
std::string notesPath(const std::string& projectPath);

// The notes kept for a project, UTF-8 with LF line ends; empty when there are none.
std::string loadNotes(const std::string& projectPath);

// Keeps the notes (UTF-8) for a project; blank notes keep no file. False when they cannot be
// written (or an old notes file cannot be removed).
bool saveNotes(const std::string& projectPath, std::string_view notes);

}  // namespace store
