// A text column read as the rows before it left it: a value equal to the last one (the same
// project, date, recording time row after row) shares that one's string instead of making
// another, which is most of a large read's time saved.
#pragma once

#include <QString>
#include <string>
#include <string_view>

namespace history {

class SharedText {
  public:
    // The column's value, given as its UTF-8 bytes.
    const QString& of(std::string_view utf8) {
        if (!read_ || utf8 != last_) {
            last_.assign(utf8);
            value_ = QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
            read_ = true;
        }
        return value_;
    }

  private:
    bool read_ = false;
    std::string last_;
    QString value_;
};

}  // namespace history
