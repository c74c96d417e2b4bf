// Whether a text holds a Chinese character or full-width punctuation: what a text put into
// English must not.
#pragma once

#include <QString>
#include <algorithm>
#include <string>

namespace testsupport {

inline bool holdsChinese(const QString& text) {
    return std::any_of(text.begin(), text.end(), [](QChar c) {
        return (c.unicode() >= 0x3000 && c.unicode() <= 0x9FFF) ||
               (c.unicode() >= 0xFF00 && c.unicode() <= 0xFFEF);
    });
}

inline bool holdsChinese(const std::string& utf8) {
    return holdsChinese(QString::fromStdString(utf8));
}

}  // namespace testsupport
