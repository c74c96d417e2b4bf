// GBK conversion for tests through the system's own converter (the C library's iconv, or
// Windows' code page 936), so expected bytes are not copied from the code under test.
#pragma once

#ifdef _WIN32
#include <windows.h>
#else
#include <iconv.h>
#endif

#include <string>
#include <string_view>

namespace testsupport {

#ifdef _WIN32

// Through UTF-16 with the code pages' own tables; "<not convertible>" where a character has no
// place in the target.
inline std::string convertCodePage(std::string_view text, UINT from, UINT to) {
    if (text.empty()) return {};
    const int n = static_cast<int>(text.size());
    const int wide = ::MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(), n, nullptr, 0);
    if (wide <= 0) return "<not convertible>";
    std::wstring utf16(static_cast<std::size_t>(wide), L'\0');
    ::MultiByteToWideChar(from, MB_ERR_INVALID_CHARS, text.data(), n, utf16.data(), wide);
    BOOL lost = FALSE;
    BOOL* lostFlag = to == CP_UTF8 ? nullptr : &lost;
    const int bytes =
        ::WideCharToMultiByte(to, 0, utf16.data(), wide, nullptr, 0, nullptr, lostFlag);
    if (bytes <= 0 || lost) return "<not convertible>";
    std::string out(static_cast<std::size_t>(bytes), '\0');
    ::WideCharToMultiByte(to, 0, utf16.data(), wide, out.data(), bytes, nullptr, lostFlag);
    return lost ? "<not convertible>" : out;
}

inline std::string toGbk(std::string_view utf8) {
    return convertCodePage(utf8, CP_UTF8, 936);
}
inline std::string fromGbk(std::string_view gbk) {
    return convertCodePage(gbk, 936, CP_UTF8);
}

#else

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

#endif

}  // namespace testsupport
