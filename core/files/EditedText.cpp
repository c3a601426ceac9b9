#include "core/files/EditedText.h"

#include "core/files/LineIndex.h"
#include "core/strings/Utf8Text.h"

#include <algorithm>
#include <vector>

namespace {

bool IsLineEnd(uint32_t character)
{
    return character == '\r' || character == '\n';
}

// The lines found so far: the zero bytes are counted on the line they stand on.
class CZeroCounter {
public:
    void Passed(uint32_t character, uint32_t next)
    {
        // "\r\n" is one line end, counted at its "\n".
        if (character == '\n' || (character == '\r' && next != '\n'))
            ++m_Line;
    }
    void Zero(SReadableText& text) const
    {
        if (text.m_ZeroBytes++ == 0)
            text.m_FirstZeroLine = m_Line;
    }

private:
    int32_t m_Line = 1;
};

void AppendLine(const CJString& line, std::string& out)
{
    const CJString form = GetEightBitFormOfLine(line);
    out.append(form.GetText(), static_cast<size_t>(form.GetLength()));
}

SReadableText FromUtf16(const uint8_t* data, size_t size, bool bigEndian)
{
    SReadableText text;
    text.m_Bytes.reserve(size / 2);
    const auto unitAt = [data, bigEndian](size_t at) -> uint32_t {
        return bigEndian ? (data[at] << 8u) | data[at + 1] : data[at] | (data[at + 1] << 8u);
    };
    CZeroCounter counter;
    std::vector<unsigned short> line;
    const auto endLine = [&text, &line] {
        if (line.empty())
            return;
        CJString wide;
        wide.AssignWide(line.data(), static_cast<int>(line.size()));
        AppendLine(wide, text.m_Bytes);
        line.clear();
    };
    // After the mark; a lone byte at the end is no character.
    for (size_t at = 2; at + 1 < size; at += 2) {
        const uint32_t unit = unitAt(at);
        const uint32_t next = at + 3 < size ? unitAt(at + 2) : 0;
        if (unit == 0) {
            counter.Zero(text);
        } else if (IsLineEnd(unit)) {
            endLine();
            text.m_Bytes.push_back(static_cast<char>(unit));
        } else {
            line.push_back(static_cast<unsigned short>(unit));
        }
        counter.Passed(unit, next);
    }
    endLine();
    return text;
}

// 8-bit text, or UTF-8 when `utf8` says so: each line with bytes beyond 7 bits is then decoded.
SReadableText FromEightBit(const uint8_t* data, size_t size, bool utf8)
{
    SReadableText text;
    text.m_Bytes.reserve(size);
    CZeroCounter counter;
    std::string line;
    bool beyondSevenBits = false;
    const auto endLine = [&] {
        if (beyondSevenBits)
            AppendLine(JStringFromUtf8(line.c_str()), text.m_Bytes);
        else
            text.m_Bytes += line;
        line.clear();
        beyondSevenBits = false;
    };
    for (size_t at = 0; at < size; ++at) {
        const uint8_t byte = data[at];
        if (byte == 0) {
            counter.Zero(text);
        } else if (IsLineEnd(byte)) {
            endLine();
            text.m_Bytes.push_back(static_cast<char>(byte));
        } else {
            line.push_back(static_cast<char>(byte));
            beyondSevenBits = beyondSevenBits || (utf8 && byte >= 0x80);
        }
        counter.Passed(byte, at + 1 < size ? data[at + 1] : 0);
    }
    endLine();
    return text;
}

// Whether 8-bit text without a mark was saved as UTF-8: it has characters beyond 7 bits, and every byte beyond 7 bits
// is part of a whole UTF-8 sequence. The game writes such characters as single bytes, which never pair up that way
// but in names no one gives ("Ã©"), so an editor that saved the text as UTF-8 is the one that wrote them.
bool IsUtf8WithoutMark(const uint8_t* data, size_t size)
{
    bool beyondSevenBits = false;
    for (size_t at = 0; at < size;) {
        const uint8_t lead = data[at];
        if (lead < 0x80) {
            ++at;
            continue;
        }
        const size_t follow = lead >= 0xC2 && lead <= 0xDF ? 1 : lead >= 0xE0 && lead <= 0xEF ? 2
                              : lead >= 0xF0 && lead <= 0xF4                                 ? 3
                                                                                             : 0;
        if (follow == 0 || size - at <= follow)
            return false;
        for (size_t i = 1; i <= follow; ++i)
            if ((data[at + i] & 0xC0) != 0x80)
                return false;
        beyondSevenBits = true;
        at += follow + 1;
    }
    return beyondSevenBits;
}

} // namespace

std::optional<SReadableText> MakeEditedTextReadable(const uint8_t* data, size_t size)
{
    if (!data)
        return std::nullopt;
    if (size >= 2 && data[0] == 0xFF && data[1] == 0xFE)
        return FromUtf16(data, size, false);
    if (size >= 2 && data[0] == 0xFE && data[1] == 0xFF)
        return FromUtf16(data, size, true);
    if (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF)
        return FromEightBit(data + 3, size - 3, true);
    if (IsUtf8WithoutMark(data, size))
        return FromEightBit(data, size, true);
    if (std::find(data, data + size, 0) == data + size)
        return std::nullopt;
    return FromEightBit(data, size, false);
}

CJString GetEightBitFormOfLine(const CJString& line)
{
    const int equals = line.Find('=');
    if (equals < 0)
        return line.GetEightBitForm();
    CJString form = line.Left(equals).GetEightBitForm();
    form.AppendChar('=');
    form.Append(line.Mid(equals + 1).GetEightBitForm());
    return form;
}

int32_t GetLineNumberAt(const uint8_t* data, size_t size, size_t position)
{
    return CLineIndex(data, size).GetLineNumberAt(position);
}
