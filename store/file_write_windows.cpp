// The steps of a save on Windows: a temporary file of a unique name, created exclusively,
// flushed, and put in place with ReplaceFileW (keeping the old file's attributes and security)
// or MoveFileExW.
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cwchar>
#include <random>

#include "store/file_write.h"
#include "store/file_write_parts.h"
#include "store/save_faults.h"
#include "store/text_file.h"

namespace fs = std::filesystem;

namespace store {
namespace {

// A new file of a name no one else has, created exclusively; its name in `name`.
HANDLE createTemporary(const fs::path& folder, const std::wstring& prefix, fs::path& name) {
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < 100; ++attempt) {
        wchar_t suffix[20];
        std::swprintf(suffix, 20, L"%06llx", static_cast<unsigned long long>(random() & 0xFFFFFF));
        name = folder / (prefix + suffix);
        const HANDLE file = ::CreateFileW(name.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                          FILE_ATTRIBUTE_NORMAL, nullptr);
        if (file != INVALID_HANDLE_VALUE) return file;
        const DWORD error = ::GetLastError();
        if (error != ERROR_FILE_EXISTS && error != ERROR_ALREADY_EXISTS) break;
    }
    return INVALID_HANDLE_VALUE;
}

bool writeAll(HANDLE file, std::string_view bytes) {
    while (!bytes.empty()) {
        const DWORD chunk = static_cast<DWORD>(std::min<std::size_t>(bytes.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file, bytes.data(), chunk, &written, nullptr) || written == 0) {
            return false;
        }
        bytes.remove_prefix(written);
    }
    return true;
}

// The pieces `next` gives, each written as it comes.
bool writePieces(HANDLE file, const PieceSource& next) {
    for (;;) {
        std::string_view piece;
        if (!next(piece)) return false;
        if (piece.empty()) return true;
        if (!writeAll(file, piece)) return false;
    }
}

}  // namespace

bool replaceFileWith(const std::string& path, const PieceSource& next, int& handle) {
    if (saveFaults().noTemporaryFile) return false;
    const fs::path target = file_write_parts::realTarget(utf8Path(path));
    const DWORD oldAttributes = ::GetFileAttributesW(target.c_str());
    const bool exists = oldAttributes != INVALID_FILE_ATTRIBUTES;
    if (exists && (oldAttributes & FILE_ATTRIBUTE_DIRECTORY)) return false;  // no project

    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(L".");
    const std::wstring prefix = file_write_parts::temporaryPrefix(target);
    file_write_parts::removeLeftovers(folder, prefix);
    fs::path temporary;
    // Without a temporary file there is no save: the old file is never written over in place.
    const HANDLE file = createTemporary(folder, prefix, temporary);
    if (file == INVALID_HANDLE_VALUE) return false;
    handle = 1;
    bool ok = writePieces(file, next);
    ok = ::FlushFileBuffers(file) && ok;
    ok = ::CloseHandle(file) && ok;
    handle = -1;
    if (ok && exists) {
        // The old file's attributes (hidden, archive ...) and, through ReplaceFileW, its
        // security and creation time stay; a read-only project is not replaced.
        ok = ::SetFileAttributesW(temporary.c_str(), oldAttributes) != 0 &&
             ::ReplaceFileW(target.c_str(), temporary.c_str(), nullptr,
                            REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr, nullptr) != 0;
        if (!ok && ::GetFileAttributesW(temporary.c_str()) != INVALID_FILE_ATTRIBUTES &&
            !(oldAttributes & FILE_ATTRIBUTE_READONLY)) {
            ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
            ok = ::MoveFileExW(temporary.c_str(), target.c_str(),
                               MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
        }
    } else if (ok) {
        ok = ::MoveFileExW(temporary.c_str(), target.c_str(),
                           MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) != 0;
    }
    if (!ok) {
        ::SetFileAttributesW(temporary.c_str(), FILE_ATTRIBUTE_NORMAL);
        ::DeleteFileW(temporary.c_str());
    }
    return ok;
}

bool appendToFile(const std::string& path, std::string_view bytes) {
    const fs::path target = file_write_parts::realTarget(utf8Path(path));
    std::error_code ec;
    const bool existed = fs::exists(target, ec);
    const auto oldLength = existed ? fs::file_size(target, ec) : 0;
    const std::u8string utf8 = target.u8string();
    std::FILE* file = openFile(std::string(utf8.begin(), utf8.end()), "ab");
    if (!file) return false;
    bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    ok = std::fflush(file) == 0 && ok;
    ok = std::fclose(file) == 0 && ok;
    if (!ok) {
        if (existed)
            fs::resize_file(target, oldLength, ec);
        else
            fs::remove(target, ec);
    }
    return ok;
}

}  // namespace store
