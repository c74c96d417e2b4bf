/*
 * Builds compact JSON by appending to one string, with no document tree in between. Every key,
 * value and opening bracket first passes through beforeValue, which decides on the comma from a
 * stack holding one flag per open object or array. Strings are converted from UTF-16 to UTF-8 and
 * escaped in the same pass. Nesting and key order are not checked: the caller must close what it
 * opens, in order, and give each key exactly one value.
 */
#include "history/json_text.h"

#include <QByteArray>
#include <QLocale>
#include <cmath>

namespace history {
namespace {

char hexDigit(unsigned value) {
    return static_cast<char>(value < 10 ? '0' + value : 'a' + value - 10);
}

// Works on UTF-16 units: ASCII is copied or escaped, surrogate pairs are joined, and the rest
// becomes two to four bytes of UTF-8.
void appendEscaped(std::string& out, const QString& value) {
    const auto* unit = reinterpret_cast<const char16_t*>(value.utf16());
    const char16_t* const end = unit + value.size();
    while (unit != end) {
        const char16_t u = *unit++;
        if (u < 0x80) {
            if (u >= 0x20 && u != '"' && u != '\\') {
                out += static_cast<char>(u);
                continue;
            }
            out += '\\';
            switch (u) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '\b': out += 'b'; break;
                case '\f': out += 'f'; break;
                case '\n': out += 'n'; break;
                case '\r': out += 'r'; break;
                case '\t': out += 't'; break;
                default:
                    out += "u00";
                    out += hexDigit(u >> 4);
                    out += hexDigit(u & 0xf);
            }
            continue;
        }
        char32_t code = u;
        const bool high = u >= 0xD800 && u < 0xDC00;
        const bool low = u >= 0xDC00 && u < 0xE000;
        if (high && unit != end && *unit >= 0xDC00 && *unit < 0xE000) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The second unit is
            // consumed here, so the loop does not meet it again as a lone half.
            code = 0x10000 + ((static_cast<char32_t>(u) - 0xD800) << 10) + (*unit++ - 0xDC00);
        } else if (high || low) {
            // A lone half of a pair has no UTF-8: its escape, as Qt writes it.
            out += "\\u";
            for (const int shift : {12, 8, 4, 0})
                out += hexDigit((u >> shift) & 0xf);
            continue;
        }
        if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        }
        // The last byte is the same for all three lengths: the low six bits. So U+00E9 becomes C3
        // A9, and U+20AC becomes E2 82 AC.
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

}  // namespace

// For {"a":1,"b":2}: the key "a" finds the flag true and clears it, 1 follows its key and gets no
// comma, and "b" finds the flag false and writes one.
void JsonText::beforeValue() {
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // Outside any object or array there is nothing to separate, so the outermost value gets no
    // comma.
    if (!firstInside_.empty()) {
        if (!firstInside_.back()) out_ += ',';
        firstInside_.back() = false;
    }
}

JsonText& JsonText::beginObject() {
    beforeValue();
    out_ += '{';
    firstInside_.push_back(true);
    return *this;
}

// Needs a matching beginObject, as popping an empty stack is undefined. The parent's flag was
// already cleared when this object was opened, so the next member gets its comma.
JsonText& JsonText::endObject() {
    out_ += '}';
    firstInside_.pop_back();
    return *this;
}

JsonText& JsonText::beginArray() {
    beforeValue();
    out_ += '[';
    firstInside_.push_back(true);
    return *this;
}

JsonText& JsonText::endArray() {
    out_ += ']';
    firstInside_.pop_back();
    return *this;
}

JsonText& JsonText::key(std::string_view name) {
    beforeValue();
    out_ += '"';
    out_ += name;  // the program's own keys: plain ASCII, nothing to escape
    out_ += "\":";
    // Tells the next beforeValue that a value follows its key; without it a comma would come after
    // the colon.
    afterKey_ = true;
    return *this;
}

JsonText& JsonText::number(double value) {
    beforeValue();
    // JSON has no infinity or NaN.
    if (!std::isfinite(value)) {
        out_ += "null";
        return *this;
    }
    // Shortest digits that read back as the same double, with a point in every locale: 0.1 stays
    // 0.1.
    const QByteArray digits = QByteArray::number(value, 'g', QLocale::FloatingPointShortest);
    out_.append(digits.constData(), static_cast<std::size_t>(digits.size()));
    return *this;
}

JsonText& JsonText::text(const QString& value) {
    beforeValue();
    out_ += '"';
    appendEscaped(out_, value);
    out_ += '"';
    return *this;
}

}  // namespace history
