// Text where it meets a person: the system keeps its texts as GBK bytes, the screen shows
// QString.
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

namespace text {

// GBK bytes to text; bytes GBK cannot decode show as the replacement character.
QString fromGbk(std::string_view bytes);

// UTF-8 bytes to text (the texts the core keeps in UTF-8, such as the verdict words).
inline QString fromUtf8(std::string_view bytes) {
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

// Whether `bytes` are valid UTF-8 (GBK text with any Chinese in it is not, but for a few rare
// names).
bool validUtf8(std::string_view bytes);
// Text from a file that may be either: UTF-8 where it is valid UTF-8, else GBK.
QString fromUtf8OrGbk(std::string_view bytes);

// Text to GBK bytes, or nothing when a character has no GBK form (never a substituted '?').
std::optional<std::string> toGbk(const QString& text);

// `text` without the characters GBK cannot hold, cut to the longest start whose GBK form fits
// in `maxBytes` (never half a character).
QString fitToGbk(const QString& text, std::size_t maxBytes);

// Paths are UTF-8 in the program, as the operating system's file functions take them.
inline QString fromPath(const std::string& path) {
    return QString::fromStdString(path);
}
inline std::string toPath(const QString& path) {
    return path.toStdString();
}

}  // namespace text
