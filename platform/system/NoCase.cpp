/*
 * Compares and orders text byte by byte, with both comparisons folding ASCII capitals through the
 * same function.
 */
#include "platform/system/NoCase.h"

#include <algorithm>

namespace platform {

char ToLowerAscii(char c)
{
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsNoCase(std::string_view a, std::string_view b)
{
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return ToLowerAscii(x) == ToLowerAscii(y); });
}

bool LessNoCase(std::string_view a, std::string_view b)
{
    const size_t common = std::min(a.size(), b.size());
    for (size_t i = 0; i < common; ++i) {
        // Unsigned, so bytes above 127 sort after ASCII even where plain char is signed.
        const unsigned char x = static_cast<unsigned char>(ToLowerAscii(a[i]));
        const unsigned char y = static_cast<unsigned char>(ToLowerAscii(b[i]));
        if (x != y)
            return x < y;
    }
    if (a.size() != b.size())
        return a.size() < b.size();
    // Reached only when the folded texts are equal: "File" sorts before "file", as 'F' is 70 and
    // 'f' 102.
    return a < b;
}

} // namespace platform
