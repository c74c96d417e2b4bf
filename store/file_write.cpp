// The parts of the file writer both platforms share; the steps of a save are in
// file_write_posix.cpp and file_write_windows.cpp.
#include "store/file_write.h"

#include <cstdint>
#include <string>
#include <system_error>
#include <type_traits>
#include <vector>

#include "store/file_write_parts.h"
#include "store/save_faults.h"

namespace fs = std::filesystem;

namespace store {
namespace {

SaveFaults faultsInForce;

}  // namespace

const SaveFaults& saveFaults() {
    return faultsInForce;
}

// Each scope remembers the faults it found, so nested scopes must end in reverse order.
ScopedSaveFaults::ScopedSaveFaults(const SaveFaults& faults) : before_(faultsInForce) {
    faultsInForce = faults;
}

ScopedSaveFaults::~ScopedSaveFaults() {
    faultsInForce = before_;
}

bool replaceFile(const std::string& path, std::string_view bytes) {
    int handle = -1;
    return replaceFile(path, bytes, handle);
}

bool replaceFile(const std::string& path, std::string_view bytes, int& handle) {
    bool given = false;
    return replaceFileWith(
        path,
        [&](std::string_view& piece) {
            // The first call gives all the bytes, the second the empty piece that ends the
            // contents; empty `bytes` end them at once.
            piece = given ? std::string_view() : bytes;
            given = true;
            return true;
        },
        handle);
}

bool replaceFileWith(const std::string& path, const PieceSource& next) {
    int handle = -1;
    return replaceFileWith(path, next, handle);
}

namespace file_write_parts {

fs::path realTarget(fs::path path) {
    std::error_code ec;
    // The limit of 40 ends a circle of links; then, or when a link cannot be read, the path
    // reached so far is returned.
    for (int hops = 0; hops < 40 && fs::is_symlink(path, ec); ++hops) {
        const fs::path target = fs::read_symlink(path, ec);
        if (ec) break;
        // A relative target counts from the link's own folder, not the working folder: /a/x
        // pointing to b/y gives /a/b/y.
        path = target.is_absolute() ? target : path.parent_path() / target;
    }
    return path;
}

fs::path::string_type temporaryPrefix(const fs::path& target) {
    using String = fs::path::string_type;
    using Char = String::value_type;
    constexpr std::size_t kNameMax = 255;
    const String mark = fs::path(".saving-").native();
    const String name = target.filename().native();
    // The dot, the 8 units of the mark and the six characters to come leave room for a name of up
    // to 240 units.
    if (1 + name.size() + mark.size() + 6 <= kNameMax) return fs::path(".").native() + name + mark;
    std::uint64_t hash = 1469598103934665603ull;  // FNV-1a over the name's units
    for (const Char c : name) {
        // Made unsigned first, as a negative unit would be sign-extended and flip the hash's upper
        // bits.
        hash = (hash ^ static_cast<std::make_unsigned_t<Char>>(c)) * 1099511628211ull;
    }
    static constexpr char kDigits[] = "0123456789abcdef";
    std::string hashed = ".vexa-";
    // Highest digit first and zeros kept, so this prefix has 30 units for every hashed name.
    for (int shift = 60; shift >= 0; shift -= 4)
        hashed += kDigits[(hash >> shift) & 0xF];
    return fs::path(hashed).native() + mark;
}

void removeLeftovers(const fs::path& folder, const fs::path::string_type& prefix) {
    std::error_code ec;
    // Collected first and removed after the walk, since a directory iterator need not cope with
    // entries vanishing under it.
    std::vector<fs::path> leftovers;
    for (const auto& entry : fs::directory_iterator(folder.empty() ? fs::path(".") : folder, ec)) {
        const fs::path::string_type name = entry.path().filename().native();
        // The exact length rejects longer names sharing the prefix, and symlink_status judges the
        // entry itself, not what a link points to.
        if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0 &&
            entry.symlink_status(ec).type() == fs::file_type::regular) {
            leftovers.push_back(entry.path());
        }
    }
    for (const fs::path& leftover : leftovers)
        fs::remove(leftover, ec);
}

}  // namespace file_write_parts
}  // namespace store
