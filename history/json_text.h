// JSON text of the lab's record written straight, byte for byte what Qt's compact JSON writer
// makes of the same document (a measurement is judged and recorded millions of times; building
// a QJsonObject for each is most of that time). The caller gives an object's keys in their
// sorted order, as Qt keeps them; numbers are in Qt's shortest form, texts in UTF-8 with Qt's
// escapes.
#pragma once

#include <QString>
#include <string>
#include <string_view>
#include <vector>

namespace history {

class JsonText {
  public:
    JsonText& beginObject();
    JsonText& endObject();
    JsonText& beginArray();
    JsonText& endArray();
    // The next member's key (plain ASCII; keys in sorted order, each once).
    JsonText& key(std::string_view name);
    JsonText& number(double value);  // null where it is not finite, as Qt writes it
    JsonText& text(const QString& value);
    QString result() const {
        return QString::fromUtf8(out_.data(), static_cast<qsizetype>(out_.size()));
    }

  private:
    void beforeValue();
    std::string out_;
    std::vector<bool> firstInside_;  // of each open object or array: nothing written in it yet
    bool afterKey_ = false;
};

}  // namespace history
