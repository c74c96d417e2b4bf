#include "store/sample_date.h"

#include <cstdio>

namespace store {

std::string sampleDate(const Sample& sample) {
    char text[48];  // room for three ints of any value
    const int n =
        std::snprintf(text, sizeof text, "%04d-%02d-%02d", sample.year, sample.month, sample.day);
    return n > 0 ? std::string(text, static_cast<std::size_t>(n)) : std::string();
}

}  // namespace store
