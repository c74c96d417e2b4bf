/*
 * Turns a project's standard into "key=value" lines and parses such lines back. The writer leaves
 * out optional keys that carry nothing, and the reader keeps the field's default for them. A
 * missing name or unusable version rejects the whole text, while a malformed "lab" or overlong
 * "settings" or "origin" is dropped alone.
 */
#include "store/project_standard.h"

#include <charconv>

#include "store/key_value_settings.h"
#include "store/number_text.h"
#include "store/side_file.h"

namespace store {
namespace {

// The shortest text that reads back as the same double.
void appendShortest(std::string& out, double value) {
    // The longest shortest form of a double, such as "-2.2250738585072014e-308", takes 24
    // characters, so to_chars cannot run out of room here.
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    out.append(text, end);
}

}  // namespace

std::string projectStandardPath(const std::string& projectPath) {
    return sideFilePath(projectPath, u8".标准.txt");
}

std::string projectStandardText(const ProjectStandard& standard) {
    std::string text =
        "standard=" + standard.name + "\r\nversion=" + std::to_string(standard.version) + "\r\n";
    // Zero is a valid coordinate, so the flag and not the values decides whether the line is
    // written.
    if (standard.hasLab) {
        text += "lab=";
        appendShortest(text, standard.L);
        text += ' ';
        appendShortest(text, standard.a);
        text += ' ';
        appendShortest(text, standard.b);
        text += "\r\n";
    }
    if (!standard.settingsLine.empty()) text += "settings=" + standard.settingsLine + "\r\n";
    for (const auto& [key, limit] : {std::pair{"whiteness-pass", standard.whitenessPass},
                                     std::pair{"whiteness-cast", standard.whitenessCast}}) {
        if (const std::string value = positiveNumberText(limit, 2); !value.empty())
            text += std::string(key) + "=" + value + "\r\n";
    }
    if (standard.modified) text += "modified=1\r\n";
    if (!standard.origin.empty()) text += "origin=" + standard.origin + "\r\n";
    return text;
}

std::optional<ProjectStandard> projectStandardIn(std::string_view text) {
    const auto name = settingIn(text, "standard");
    const auto version = settingIn(text, "version");
    if (!name || name->empty() || !version) return std::nullopt;
    // The number must fill the value: "2x" stops at 1 of 2 bytes and is rejected. An empty version
    // reads as 0 and fails the range test.
    std::size_t end = 0;
    const int number = scanInteger(*version, 0, &end);
    if (end != version->size() || number < 1) return std::nullopt;
    ProjectStandard standard;
    standard.name = *name;
    standard.version = number;
    if (const auto lab = settingIn(text, "lab")) {
        std::size_t at = 0;
        double values[3];
        bool read = true;
        for (double& v : values) {
            const std::size_t from = at;
            v = scanNumber(*lab, at, &at);
            // A scan that finds no number leaves `at` unmoved. With "94.8 0.6" it goes 0, 4, 8, 8,
            // so the third step clears `read` and no part of the line is used.
            read = read && at > from;
        }
        if (read) {
            standard.hasLab = true;
            standard.L = values[0], standard.a = values[1], standard.b = values[2];
        }
    }
    // A settings line holds no line end and no more than a line's worth of numbers.
    if (const auto line = settingIn(text, "settings"); line && line->size() < 400)
        standard.settingsLine = *line;
    standard.whitenessPass = positiveNumberIn(settingIn(text, "whiteness-pass"));
    standard.whitenessCast = positiveNumberIn(settingIn(text, "whiteness-cast"));
    // An absent key is an empty optional and compares unequal, so only an exact "1" sets the flag.
    standard.modified = settingIn(text, "modified") == std::optional<std::string>("1");
    // An id is a few dozen letters and digits; anything else is no id of this program's.
    if (const auto origin = settingIn(text, "origin"); origin && origin->size() <= 64)
        standard.origin = *origin;
    return standard;
}

}  // namespace store
