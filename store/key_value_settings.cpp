/*
 * Reads and rewrites "key=value" text in place of parsing it into a table. The text is cut into
 * line views, and one matcher decides for lookup and rewriting alike which lines set a key. The
 * file functions wrap these text functions: one loads and looks up, the other loads, rewrites and
 * replaces the whole file.
 */
#include "store/key_value_settings.h"

#include <cmath>
#include <filesystem>
#include <system_error>
#include <vector>

#include "store/file_write.h"
#include "store/number_text.h"
#include "store/text_file.h"

namespace store {
namespace {

std::string_view trimmed(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!s.empty() && blank(s.front()))
        s.remove_prefix(1);
    while (!s.empty() && blank(s.back()))
        s.remove_suffix(1);
    return s;
}

// The lines of `text`, each with its own line end.
std::vector<std::string_view> linesOf(std::string_view text) {
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // A last line without '\n' is taken as it stands, so the views joined together give `text`
        // again.
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

// The value when `line` sets `key`.
std::optional<std::string_view> valueOn(std::string_view line, std::string_view key) {
    const std::string_view content = trimmed(line);
    if (content.size() <= key.size() || content.substr(0, key.size()) != key) return std::nullopt;
    const std::string_view rest = trimmed(content.substr(key.size()));
    // Demanding '=' right after the key rejects longer keys: for "size", the line "sizes=3" leaves
    // "s=3". "size=" does match, with an empty value.
    if (rest.empty() || rest.front() != '=') return std::nullopt;
    return trimmed(rest.substr(1));
}

}  // namespace

std::optional<std::string> settingIn(std::string_view text, std::string_view key) {
    std::optional<std::string> value;
    for (const std::string_view line : linesOf(text)) {
        // No early exit: a later line overrides an earlier one.
        if (const auto v = valueOn(line, key)) value = std::string(*v);
    }
    return value;
}

std::string withSetting(std::string_view text, std::string_view key, std::string_view value) {
    const std::vector<std::string_view> lines = linesOf(text);
    // One past the last index means that no line sets the key.
    std::size_t last = lines.size();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (valueOn(lines[i], key)) last = i;
    }
    const std::string_view lineEnd = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
    const std::string line = std::string(key) + "=" + std::string(value);
    std::string out;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Earlier duplicates match neither branch and drop out, as does the last one when `value`
        // is empty.
        if (!valueOn(lines[i], key)) {
            out += lines[i];
        } else if (i == last && !value.empty()) {
            const bool ended = lines[i].back() == '\n';
            out += line;
            if (ended) out += lineEnd;
        }
    }
    if (last == lines.size() && !value.empty()) {
        // Keeps the new line off an unfinished one: "a=1" with b set to 2 becomes "a=1\nb=2\n".
        if (!out.empty() && out.back() != '\n') out += lineEnd;
        out += line;
        out += lineEnd;
    }
    return out;
}

std::optional<std::string> readSetting(const std::string& path, std::string_view key) {
    std::string bytes;
    if (!readWholeFile(path, bytes)) return std::nullopt;
    return settingIn(bytes, key);
}

bool writeSetting(const std::string& path, std::string_view key, std::string_view value) {
    std::string bytes;
    // A file that is there but cannot be read is never replaced by the one key.
    std::error_code error;
    if (std::filesystem::exists(utf8Path(path), error) && !readWholeFile(path, bytes)) return false;
    // A missing file is no error here; it goes on as empty text.
    if (error) return false;
    const std::string updated = withSetting(bytes, key, value);
    // Unchanged text is not written, so removing an absent key creates no file.
    return updated == bytes || replaceFile(path, updated);
}

double positiveNumberIn(const std::optional<std::string>& text) {
    if (!text) return 0;
    std::size_t end = 0;
    const double value = scanNumber(*text, 0, &end);
    // "5mm" stops before the end and gives 0.
    return end == text->size() && std::isfinite(value) && value > 0 ? value : 0;
}

std::string positiveNumberText(double value, int decimals) {
    // Written as a negation so that NaN gives empty text too.
    if (!(value > 0)) return {};
    std::string text;
    appendFixed(text, value, decimals);
    return text;
}

}  // namespace store
