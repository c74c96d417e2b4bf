/*
 * Rebuilds a zip package entry by entry, in the source's order, with one worksheet replaced by a
 * longer one. Entries other than the sheet are copied without being decompressed. The sheet's XML
 * is read whole and cut before the end of its rows; the two halves are compressed and written
 * around the deflate data already in the stream's file. As the zip writer is handed compressed
 * bytes, the size and CRC of the plain text are given to it when each entry is closed.
 */
#include "exchange/xlsx_package.h"

#include <minizip/unzip.h>
#include <minizip/zip.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace exchange {
namespace {

// These let unique_ptr close the archives on each early return; it does not call them for a null
// handle.
struct UnzipClose {
    void operator()(void* f) const { unzClose(f); }
};
struct ZipClose {
    void operator()(void* f) const { zipClose(f, nullptr); }
};

// Keeps the entry's date and attributes; sizes and CRC are given on closing the entry instead.
zip_fileinfo zipInfoOf(const unz_file_info64& info) {
    zip_fileinfo z{};
    z.dosDate = info.dosDate;
    z.internal_fa = info.internal_fa;
    z.external_fa = info.external_fa;
    return z;
}

// The part at the reader's current entry copied still compressed.
bool copyRaw(unzFile in, zipFile out, const std::string& name, const unz_file_info64& info) {
    int method = 0, level = 0;
    // The last argument asks for the raw bytes; method and level are filled in so that the new
    // entry can declare the same ones.
    if (unzOpenCurrentFile2(in, &method, &level, 1) != UNZ_OK) return false;
    const zip_fileinfo z = zipInfoOf(info);
    bool ok = zipOpenNewFileInZip2_64(out, name.c_str(), &z, nullptr, 0, nullptr, 0, nullptr,
                                      method, level, 1, 1) == ZIP_OK;
    std::vector<char> buffer(1 << 16);
    // Zero ends the entry and a negative count is a read error, which the body turns into a
    // failure.
    for (int got = 0; ok && (got = unzReadCurrentFile(
                                 in, buffer.data(), static_cast<unsigned>(buffer.size()))) != 0;) {
        ok = got > 0 &&
             zipWriteInFileInZip(out, buffer.data(), static_cast<unsigned>(got)) == ZIP_OK;
    }
    unzCloseCurrentFile(in);
    // The close comes before `&& ok`, so the entry is closed even when the copy failed.
    return zipCloseFileInZipRaw64(out, info.uncompressed_size, info.crc) == ZIP_OK && ok;
}

bool readWhole(unzFile in, std::string& text) {
    if (unzOpenCurrentFile(in) != UNZ_OK) return false;
    std::vector<char> buffer(1 << 16);
    int got = 0;
    while ((got = unzReadCurrentFile(in, buffer.data(), static_cast<unsigned>(buffer.size()))) > 0)
        text.append(buffer.data(), static_cast<std::size_t>(got));
    // Closing reports a CRC mismatch once the entry was read to its end, so its result is part of
    // the check.
    return unzCloseCurrentFile(in) == UNZ_OK && got == 0;
}

bool writeBytes(zipFile out, const std::string& bytes) {
    return bytes.empty() ||
           zipWriteInFileInZip(out, bytes.data(), static_cast<unsigned>(bytes.size())) == ZIP_OK;
}

// The sheet's part: its XML before the end of its rows, the rows, the rest; one deflate stream
// made of three.
bool writeSheet(zipFile out, const std::string& name, const unz_file_info64& info, std::string xml,
                const StreamedRows& rows) {
    const std::size_t end = xml.find("</sheetData>");
    if (end == std::string::npos) return false;
    // The dimension libxlsxwriter wrote covers its own rows: it now reaches the last cell.
    const std::size_t dimension = xml.find("<dimension ref=\"");
    if (dimension != std::string::npos && dimension < end) {
        // 16 is the length of the text searched for, so `from` is the first character of the
        // reference. With a last cell of AM100001, both "A1:AM1" and a lone "A1" become
        // "A1:AM100001".
        const std::size_t from = dimension + 16;
        const std::size_t to = xml.find('"', from);
        const std::size_t colon = xml.find(':', from);
        // The search for a colon may run past the closing quote into later XML; such a colon does
        // not belong to the reference.
        const std::size_t firstEnd = colon != std::string::npos && colon < to ? colon : to;
        xml.replace(from, to - from, xml.substr(from, firstEnd - from) + ":" + rows.lastCell);
    }
    // Searched again because the replacement may have moved it.
    const std::size_t rowsAt = xml.find("</sheetData>");
    // Only the third part may hold the final block: a reader stops there and would miss anything
    // after it.
    const DeflatedPart before = deflatePart(std::string_view(xml).substr(0, rowsAt), false);
    const DeflatedPart after = deflatePart(std::string_view(xml).substr(rowsAt), true);
    const DeflatedStream& made = *rows.rows;
    // Joined from left to right, in the order the parts are written, each time with the length of
    // the later part.
    const std::uint32_t crc =
        joinedCrc(joinedCrc(before.crc, made.crc(), made.size()), after.crc, after.size);
    const std::uint64_t size = before.size + made.size() + after.size;
    const zip_fileinfo z = zipInfoOf(info);
    if (zipOpenNewFileInZip2_64(out, name.c_str(), &z, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                1, 1, 1) != ZIP_OK)
        return false;
    bool ok = writeBytes(out, before.bytes);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(made.path().c_str(), "rb"),
                                                         std::fclose);
    ok = ok && file;
    std::vector<char> buffer(1 << 20);
    while (ok) {
        const std::size_t got = std::fread(buffer.data(), 1, buffer.size(), file.get());
        // A count of zero is either the end or an error; ferror tells which.
        if (got == 0) {
            ok = std::ferror(file.get()) == 0;
            break;
        }
        ok = zipWriteInFileInZip(out, buffer.data(), static_cast<unsigned>(got)) == ZIP_OK;
    }
    ok = ok && writeBytes(out, after.bytes);
    return zipCloseFileInZipRaw64(out, size, crc) == ZIP_OK && ok;
}

}  // namespace

bool packageWithRows(const std::string& from, const std::string& sheet, const StreamedRows& rows,
                     const std::string& to, std::string& problem) {
    std::unique_ptr<void, UnzipClose> in(unzOpen64(from.c_str()));
    std::unique_ptr<void, ZipClose> out(zipOpen64(to.c_str(), APPEND_STATUS_CREATE));
    if (!in || !out || !rows.rows) {
        problem = "the workbook's parts cannot be read";
        return false;
    }
    bool foundSheet = false;
    for (int at = unzGoToFirstFile(in.get()); at == UNZ_OK; at = unzGoToNextFile(in.get())) {
        unz_file_info64 info{};
        char name[512];
        if (unzGetCurrentFileInfo64(in.get(), &info, name, sizeof name, nullptr, 0, nullptr, 0) !=
            UNZ_OK) {
            problem = "a part of the workbook cannot be read";
            return false;
        }
        bool ok = false;
        // The name must match exactly, with its folders.
        if (sheet == name) {
            std::string xml;
            ok =
                readWhole(in.get(), xml) && writeSheet(out.get(), name, info, std::move(xml), rows);
            foundSheet = true;
        } else {
            ok = copyRaw(in.get(), out.get(), name, info);
        }
        if (!ok) {
            problem = std::string("the workbook's part ") + name + " cannot be written";
            return false;
        }
    }
    if (!foundSheet) {
        problem = "the workbook has no " + sheet;
        return false;
    }
    // Closing writes the zip's central directory, without which the package cannot be opened, so
    // its result is checked. The handle is released first, or the deleter would close it a second
    // time.
    if (zipClose(out.release(), nullptr) != ZIP_OK) {
        problem = "the workbook cannot be written";
        return false;
    }
    return true;
}

}  // namespace exchange
