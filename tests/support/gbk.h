// GBK conversion for tests through the C library's iconv, so expected bytes are not copied
// from the code under test.
#pragma once

#include <iconv.h>

#include <string>
#include <string_view>

namespace testsupport {

inline std::string convert(std::string_view text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return "<iconv unavailable>";
    std::string in(text);
    std::string out(in.size() * 4 + 4, '\0');
    char* inPtr = in.data();
    size_t inLeft = in.size();
    char* outPtr = out.data();
    size_t outLeft = out.size();
    const size_t result = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
    iconv_close(cd);
    if (result == static_cast<size_t>(-1)) return "<not convertible>";
    out.resize(out.size() - outLeft);
    return out;
}

inline std::string toGbk(std::string_view utf8) {
    return convert(utf8, "GBK", "UTF-8");
}
inline std::string fromGbk(std::string_view gbk) {
    return convert(gbk, "UTF-8", "GBK");
}

}  // namespace testsupport
