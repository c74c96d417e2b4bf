/*
 * Converts a project's notes between LF text in memory and a CR LF file that opens with a byte
 * order mark. Loading and saving both get the file from notesPath, so they meet at the same place.
 * What saving adds, the mark, the CRs and a final line end, loading takes off again.
 */
#include "store/project_notes.h"

#include <filesystem>
#include <fstream>

#include "store/file_write.h"
#include "store/side_file.h"
#include "store/text_file.h"

namespace store {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
constexpr std::size_t kNotesLimit = 1 << 20;  // notes, not a book

bool blank(std::string_view text) {
    return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

}  // namespace

std::string notesPath(const std::string& projectPath) {
    return sideFilePath(projectPath, u8".备注.txt");
}

std::string loadNotes(const std::string& projectPath) {
    std::ifstream file(utf8Path(notesPath(projectPath)), std::ios::binary);
    if (!file) return {};
    std::string bytes;
    bytes.resize(kNotesLimit);
    file.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A file shorter than the buffer ends the read early; gcount still tells how many bytes
    // arrived.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
    std::string notes;
    notes.reserve(bytes.size());
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') continue;
        notes.push_back(bytes[i]);
    }
    // Drops the line end saveNotes adds, and with it any empty lines the notes ended in.
    while (!notes.empty() && notes.back() == '\n')
        notes.pop_back();
    return notes;
}

bool saveNotes(const std::string& projectPath, std::string_view notes) {
    const std::filesystem::path path = utf8Path(notesPath(projectPath));
    std::error_code ec;
    if (blank(notes)) {
        std::filesystem::remove(path, ec);
        // The file's absence decides, so blank notes that never had a file count as saved.
        return !std::filesystem::exists(path, ec);
    }
    std::string text(kByteOrderMark);
    for (const char c : notes) {
        // Dropping each CR first keeps CR LF input from doubling: "a\r\nb" and "a\nb" both become
        // "a\r\nb\r\n".
        if (c == '\r') continue;
        if (c == '\n') text.push_back('\r');
        text.push_back(c);
    }
    text += "\r\n";
    return replaceFile(notesPath(projectPath), text);
}

}  // namespace store
