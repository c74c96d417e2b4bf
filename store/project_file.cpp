#include "store/project_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "store/number_text.h"

namespace store {
namespace {

// "样品 时间 X Y Z ..." in GBK: the two Chinese titles take four bytes each.
constexpr std::string_view kHeader =
    "\xD1\xF9\xC6\xB7 \xCA\xB1\xBC\xE4 X Y Z x y L* a* b* dL* da* db* de* l a b dl da db de "
    "C dC H dH degs ssr def gs r457 wg tw wh gw ws wb wy ";
static_assert(kHeader.size() == kHeaderBytes);

constexpr std::array<StoredValue, kStoredValueCount> kStoredValues{{
    {&Sample::X, 2},      {&Sample::Y, 2},      {&Sample::Z, 2},      {&Sample::x, 4},
    {&Sample::y, 4},      {&Sample::Lstar, 2},  {&Sample::astar, 2},  {&Sample::bstar, 2},
    {&Sample::dLstar, 2}, {&Sample::dastar, 2}, {&Sample::dbstar, 2}, {&Sample::dEstar, 2},
    {&Sample::l, 2},      {&Sample::a, 2},      {&Sample::b, 2},      {&Sample::dl, 2},
    {&Sample::da, 2},     {&Sample::db, 2},     {&Sample::de, 2},     {&Sample::C, 2},
    {&Sample::dC, 2},     {&Sample::H, 2},      {&Sample::dH, 2},     {&Sample::degs, 2},
    {&Sample::ssr, 2},    {&Sample::def, 2},    {&Sample::gs, 2},     {&Sample::r457, 2},
    {&Sample::wg, 2},     {&Sample::tw, 2},     {&Sample::wh, 2},     {&Sample::gw, 2},
    {&Sample::ws, 2},     {&Sample::wb, 2},     {&Sample::wy, 2},
}};

// A line is written into a buffer on the stack and appended once: the longest line (a 31-byte
// name, every value at 15 characters) and room for one value written before it is measured.
constexpr std::size_t kLineRoom =
    6 + 1 + kNameMaxBytes + 1 + 10 + kStoredValueCount * (1 + kValueMaxChars) + kShortFixedRoom;

char* putPadded(char* at, int value, int width) {
    std::array<char, 16> digits{};
    const bool negative = value < 0;
    unsigned magnitude =
        negative ? 0u - static_cast<unsigned>(value) : static_cast<unsigned>(value);
    int count = 0;
    do {
        digits[count++] = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude != 0);
    if (negative) *at++ = '-';
    for (int pad = width - count - (negative ? 1 : 0); pad > 0; --pad)
        *at++ = '0';
    while (count > 0)
        *at++ = digits[--count];
    return at;
}

// The reader finds the month and day at fixed distances behind the year, so each date part is
// kept to what prints in its width ("%04d", "%02d").
int clampTo(int value, int low, int high) {
    return std::clamp(value, low, high);
}

// The date as the line carries it, "YYYY-MM-DD".
char* putDate(char* at, const Sample& sample) {
    at = putPadded(at, clampTo(sample.year, -999, 9999), 4);
    *at++ = '-';
    at = putPadded(at, clampTo(sample.month, -9, 99), 2);
    *at++ = '-';
    return putPadded(at, clampTo(sample.day, -9, 99), 2);
}

// A value that prints in more than 15 characters would throw the reader off its steps; it is
// written as the nearest value that fits. Not-a-number, which no reader gives back, is 0.
char* putValue(char* at, double value, int decimals) {
    if (std::isnan(value)) value = 0.0;
    if (std::isfinite(value)) {
        std::size_t length = writeShortFixed(at, value, decimals);
        if (length == 0) {  // beyond 64 bits, or no fast path here
            std::string text;
            appendFixed(text, value, decimals);
            length = text.size();
            if (length <= kValueMaxChars) std::memcpy(at, text.data(), length);
        }
        if (length <= kValueMaxChars) return at + length;
    }
    // Largest magnitudes that fit: "999999999999.99", "-99999999999.99" and the like.
    const std::size_t integerDigits = kValueMaxChars - 1 - static_cast<std::size_t>(decimals);
    if (value < 0) *at++ = '-';
    const std::size_t nines = value < 0 ? integerDigits - 1 : integerDigits;
    std::memset(at, '9', nines);
    at += nines;
    *at++ = '.';
    std::memset(at, '9', static_cast<std::size_t>(decimals));
    return at + decimals;
}

// The name as the file carries it: its bytes up to the NUL, at most 31. A blank would end the
// name early for the reader and a control byte could break the line, so both become '_'.
char* putName(char* at, const char (&name)[kNameBytes]) {
    const std::size_t length = strnlen(name, kNameMaxBytes);
    for (std::size_t i = 0; i < length; ++i) {
        const unsigned char c = static_cast<unsigned char>(name[i]);
        *at++ = c <= ' ' || c == 0x7F ? '_' : static_cast<char>(c);
    }
    return at;
}

// The six digits of a line's number: nothing reads it back; it wraps at a million.
char* putNumber(char* at, int number) {
    return putPadded(at, number < 0 ? 0 : number % 1000000, 6);
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

const std::array<StoredValue, kStoredValueCount>& storedValues() {
    return kStoredValues;
}

std::string btstr() {
    return std::string(kHeader);
}

void appendSampleNumber(std::string& out, int number) {
    std::array<char, 8> digits;
    out.append(digits.data(), putNumber(digits.data(), number));
}

void appendSampleLine(std::string& out, const Sample& sample, int number) {
    std::array<char, kLineRoom> line;
    char* at = putNumber(line.data(), number);
    *at++ = ' ';
    at = putName(at, sample.name);
    *at++ = ' ';
    at = putDate(at, sample);
    for (const StoredValue& value : kStoredValues) {
        *at++ = ' ';
        at = putValue(at, sample.*value.field, value.decimals);
    }
    *at++ = '\r';
    *at++ = '\n';
    out.append(line.data(), at);
}

std::string datetostr(const Sample& sample, int number) {
    std::string line;
    line.reserve(640);
    appendSampleLine(line, sample, number);
    line.resize(line.size() - 2);
    return line;
}

bool writesBackAsRead(std::string_view line, const Sample& sample) {
    constexpr std::size_t kNameStart = 7;
    if (line.size() < kNameStart) return false;
    for (std::size_t i = 0; i < 6; ++i) {
        if (!isDigit(line[i])) return false;
    }
    if (line[6] != ' ') return false;
    // The name: what the sample holds, with no byte the writer would replace.
    const std::size_t nameLength = strnlen(sample.name, kNameMaxBytes);
    if (nameLength == 0 || line.size() < kNameStart + nameLength + 1 ||
        line.compare(kNameStart, nameLength, sample.name, nameLength) != 0 ||
        line[kNameStart + nameLength] != ' ') {
        return false;
    }
    for (std::size_t i = 0; i < nameLength; ++i) {
        const unsigned char c = static_cast<unsigned char>(sample.name[i]);
        if (c <= ' ' || c == 0x7F) return false;
    }
    std::size_t at = kNameStart + nameLength + 1;
    std::array<char, 16> date;
    const std::string_view written(
        date.data(), static_cast<std::size_t>(putDate(date.data(), sample) - date.data()));
    if (line.compare(at, written.size(), written) != 0) return false;
    at += written.size();
    // The values in one pass, each a blank and then a value as printf writes it with its
    // decimals and the writer keeps it: an optional '-', the integer digits without a leading
    // zero (a lone "0" aside), the point and exactly the decimals, at most 15 characters. Read
    // back (at most 14 digits: exact), such a text prints as itself again; so does "-0.00",
    // which reads as minus zero.
    const char* p = line.data() + at;
    const char* const end = line.data() + line.size();
    for (const StoredValue& value : kStoredValues) {
        if (p == end || *p != ' ') return false;
        const char* const start = ++p;
        if (p != end && *p == '-') ++p;
        const char* const digits = p;
        while (p != end && isDigit(*p))
            ++p;
        if (p == digits || (p - digits > 1 && *digits == '0')) return false;
        if (p == end || *p != '.') return false;
        ++p;
        for (int d = 0; d < value.decimals; ++d, ++p) {
            if (p == end || !isDigit(*p)) return false;
        }
        if (static_cast<std::size_t>(p - start) > kValueMaxChars) return false;
    }
    return p == end;
}

int readsample(Sample& sample, std::string_view line) {
    sample.number = scanInteger(line, 0);

    // The name runs from byte 7 to the next blank, at most 31 bytes; a NUL among them ends it
    // early. Past the end of the line the bytes are NUL, never a blank.
    constexpr std::size_t kNameStart = 7;
    std::size_t length = 0;
    while (length < kNameMaxBytes && byteAt(line, kNameStart + length) != ' ')
        ++length;
    std::memset(sample.name, 0, sizeof sample.name);
    for (std::size_t i = 0; i < length; ++i) {
        const char c = byteAt(line, kNameStart + i);
        if (c == '\0') break;
        sample.name[i] = c;
    }

    const std::size_t p = kNameStart + length + 1;
    sample.year = scanInteger(line, p);
    sample.month = scanInteger(line, p + 5);
    sample.day = scanInteger(line, p + 8);

    std::size_t position = p + 11;
    for (const StoredValue& value : kStoredValues) {
        std::size_t end = position;
        sample.*value.field = scanNumber(line, position, &end);
        // The bytes the number took hold no blank unless it was read past one: then they are
        // passed at once rather than looked at again (the usual field is the number alone).
        std::size_t passed = 0;
        if (end > position && line.substr(position, end - position).find(' ') == line.npos) {
            passed = std::min(end - position, kValueMaxChars);
            position += passed;
        }
        for (; passed < kValueMaxChars && byteAt(line, position) != ' '; ++passed)
            ++position;
        ++position;  // the blank
    }
    return 0;
}

}  // namespace store
