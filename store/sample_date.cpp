/*
 * Prints a sample's date as YYYY-MM-DD, either as a new string or appended to one, with the same
 * text from both.
 */
#include "store/sample_date.h"

#include <cstdio>

namespace store {

std::string sampleDate(const Sample& sample) {
    // Each int takes at most 11 characters, so with two dashes and the NUL 36 suffice and nothing
    // is cut.
    char text[48];  // room for three ints of any value
    const int n =
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", sample.year, sample.month, sample.day);
    return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

void appendSampleDate(std::string& out, const Sample& sample) {
    // The usual date in its three widths without printf; anything else as printf prints it.
    if (sample.year >= 0 && sample.year <= 9999 && sample.month >= 0 && sample.month <= 99 &&
        sample.day >= 0 && sample.day <= 99) {
        // Each digit is divided out by place: 2024 gives 2, 0, 2, 4. The array holds no NUL, so it
        // is appended by its size.
        const char text[10] = {static_cast<char>('0' + sample.year / 1000),
                               static_cast<char>('0' + sample.year / 100 % 10),
                               static_cast<char>('0' + sample.year / 10 % 10),
                               static_cast<char>('0' + sample.year % 10),
                               '-',
                               static_cast<char>('0' + sample.month / 10),
                               static_cast<char>('0' + sample.month % 10),
                               '-',
                               static_cast<char>('0' + sample.day / 10),
                               static_cast<char>('0' + sample.day % 10)};
        out.append(text, sizeof text);
        return;
    }
    // The widths are minimums here: year 12345 keeps five digits and year -1 prints as "-001".
    out += sampleDate(sample);
}

}  // namespace store
