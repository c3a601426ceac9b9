/*
 * Converts between UTF-8 bytes and CJString, and looks for characters that take more than one
 * UTF-16 unit. There are two decoders: JStringFromUtf8 puts U+FFFD in place of what it cannot
 * represent, while JStringFromWholeUtf8 gives up at the first malformed sequence. In the other
 * direction, Utf8FromJString and FindCharacterBeyondTheFonts both read through CCharacterWalk,
 * which hides whether the string is wide and joins surrogate pairs.
 */
#include "core/strings/Utf8Text.h"

#include <cstdint>
#include <vector>

namespace {

bool IsLeadSurrogate(uint32_t unit)
{
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsTrailSurrogate(uint32_t unit)
{
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Each half carries ten bits: 0xD83D and 0xDE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
uint32_t CodeOfPair(uint32_t lead, uint32_t trail)
{
    return 0x10000 + ((lead - 0xD800) << 10) + (trail - 0xDC00);
}

// The characters of a text one at a time: a unit, or two that stand for one character.
class CCharacterWalk {
public:
    // Borrows the string's buffer, so the string must outlive the walk and stay unchanged during
    // it.
    explicit CCharacterWalk(const CJString& text)
        : m_Wide(text.IsWide() ? text.GetWideText() : nullptr),
          m_Narrow(text.IsWide() ? nullptr : reinterpret_cast<const uint8_t*>(text.GetText())),
          m_Length(text.GetLength())
    {
    }
    bool AtEnd() const { return m_At >= m_Length; }
    // Call only while AtEnd is false, as the position is not checked here.
    uint32_t Next()
    {
        if (m_Narrow)
            return m_Narrow[m_At++];
        const uint32_t unit = m_Wide[m_At++];
        // The length is tested before the second unit is read. A lead without a trail is answered
        // as it stands, so a surrogate code from this method means an unpaired unit.
        if (IsLeadSurrogate(unit) && m_At < m_Length && IsTrailSurrogate(m_Wide[m_At]))
            return CodeOfPair(unit, m_Wide[m_At++]);
        return unit;
    }

private:
    const unsigned short* m_Wide;
    const uint8_t* m_Narrow;
    int m_Length;
    int m_At = 0;
};

} // namespace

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
            // Keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07 for one, two or three
            // following bytes. E2 86 92 gives 2, then 0x86, then 0x2192, the right arrow.
            code &= 0x3Fu >> follow;
            for (int i = 0; i < follow; ++i, ++at) {
                // The offending byte is not consumed, so it is read again as the start of the next
                // character. The terminator fails this test too, which keeps a sequence cut short
                // from running past the end.
                if ((*at & 0xC0) != 0x80) {
                    follow = -1;
                    break;
                }
                code = (code << 6) | (*at & 0x3Fu);
            }
        }
        wide.push_back(follow < 0 || code > 0xFFFF ? 0xFFFD : static_cast<unsigned short>(code));
    }
    // AssignWide gets no length here, so the units need a terminator.
    wide.push_back(0);
    CJString result;
    result.AssignWide(wide.data());
    return result;
}

std::optional<CJString> JStringFromWholeUtf8(std::string_view bytes)
{
    std::vector<unsigned short> wide;
    // Enough for any input, since no sequence gives more units than it has bytes.
    wide.reserve(bytes.size());
    bool beyondSevenBits = false;
    for (size_t at = 0; at < bytes.size();) {
        const uint32_t lead = static_cast<uint8_t>(bytes[at]);
        if (lead < 0x80) {
            wide.push_back(static_cast<unsigned short>(lead));
            ++at;
            continue;
        }
        // The lead byte says how many bytes follow; the least code each length may carry keeps out overlong forms.
        size_t follow = 0;
        uint32_t least = 0;
        // 0xC0 and 0xC1 could only start overlong forms, and 0xF5 and above only codes beyond
        // U+10FFFF.
        if (lead >= 0xC2 && lead <= 0xDF)
            follow = 1, least = 0x80;
        else if (lead >= 0xE0 && lead <= 0xEF)
            follow = 2, least = 0x800;
        else if (lead >= 0xF0 && lead <= 0xF4)
            follow = 3, least = 0x10000;
        else
            return std::nullopt;
        // The bytes left include the lead, so they must outnumber those that follow: with two
        // left, a three-byte character is cut short.
        if (bytes.size() - at <= follow)
            return std::nullopt;
        uint32_t code = lead & (0x3Fu >> follow);
        for (size_t i = 1; i <= follow; ++i) {
            const uint32_t next = static_cast<uint8_t>(bytes[at + i]);
            if ((next & 0xC0) != 0x80)
                return std::nullopt;
            code = (code << 6) | (next & 0x3Fu);
        }
        // E0 80 80 decodes to 0, below 0x800, and is refused here although each byte has the right
        // form.
        if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return std::nullopt;
        if (code > 0xFFFF) {
            // The reverse of CodeOfPair: 0x1F600 leaves 0xF600, which splits into 0xD83D and
            // 0xDE00.
            wide.push_back(static_cast<unsigned short>(0xD800 + ((code - 0x10000) >> 10)));
            wide.push_back(static_cast<unsigned short>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            wide.push_back(static_cast<unsigned short>(code));
        }
        beyondSevenBits = true;
        at += follow + 1;
    }
    if (!beyondSevenBits)
        return std::nullopt;
    CJString text;
    text.AssignWide(wide.data(), static_cast<int>(wide.size()));
    return text;
}

std::string Utf8FromJString(const CJString& text)
{
    std::string bytes;
    for (CCharacterWalk walk(text); !walk.AtEnd();) {
        uint32_t code = walk.Next();
        // The walk has joined whole pairs already, and UTF-8 has no form for a lone half.
        if (code >= 0xD800 && code <= 0xDFFF)
            code = 0xFFFD;
        if (code < 0x80) {
            bytes += static_cast<char>(code);
        } else if (code < 0x800) {
            // The 8-bit character 0xE9 becomes C3 A9, so narrow text above 127 grows to two bytes
            // a character.
            bytes += static_cast<char>(0xC0 | (code >> 6));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            bytes += static_cast<char>(0xE0 | (code >> 12));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            bytes += static_cast<char>(0xF0 | (code >> 18));
            bytes += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            bytes += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            bytes += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return bytes;
}

uint32_t FindCharacterBeyondTheFonts(const CJString& text)
{
    // An 8-bit character is at most 255, so there is nothing to look for.
    if (!text.IsWide())
        return 0;
    for (CCharacterWalk walk(text); !walk.AtEnd();)
        if (const uint32_t code = walk.Next(); code > 0xFFFF || (code >= 0xD800 && code <= 0xDFFF))
            return code;
    return 0;
}
