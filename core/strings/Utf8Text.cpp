#include "core/strings/Utf8Text.h"

#include <cstdint>
#include <vector>

CJString JStringFromUtf8(const char* text)
{
    if (!text)
        return CJString();
    bool ascii = true;
    for (const char* at = text; *at; ++at)
        if (static_cast<unsigned char>(*at) >= 0x80)
            ascii = false;
    if (ascii)
        return CJString(text);
    // Characters beyond the basic plane, and bytes that encode nothing, become U+FFFD.
    std::vector<unsigned short> wide;
    const auto* at = reinterpret_cast<const unsigned char*>(text);
    while (*at) {
        uint32_t code = *at;
        int follow = 0;
        if (code >= 0xF0)
            follow = 3;
        else if (code >= 0xE0)
            follow = 2;
        else if (code >= 0xC0)
            follow = 1;
        else if (code >= 0x80)
            follow = -1;
        ++at;
        if (follow > 0) {
            code &= 0x3Fu >> follow;
            for (int i = 0; i < follow; ++i, ++at) {
                if ((*at & 0xC0) != 0x80) {
                    follow = -1;
                    break;
                }
                code = (code << 6) | (*at & 0x3Fu);
            }
        }
        wide.push_back(follow < 0 || code > 0xFFFF ? 0xFFFD : static_cast<unsigned short>(code));
    }
    wide.push_back(0);
    CJString result;
    result.AssignWide(wide.data());
    return result;
}
