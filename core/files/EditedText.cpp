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

// 8-bit text, each line of which decides for itself whether it is UTF-8: a line that is UTF-8 through and through is
// decoded, and any other stays the 8-bit text it is, every byte one character. A hand merge or a tool may put lines
// the game wrote (single bytes beyond 7 bits) beside lines an editor saved in UTF-8, with or without its mark, and the
// game's own single bytes never pair up as UTF-8 does but in names no one gives ("Ã©"). A line that is not UTF-8 thus
// keeps every byte, and nothing in it ends a text early. Nothing when nothing changed.
std::optional<SReadableText> FromEightBit(const uint8_t* data, size_t size, bool changed)
{
    SReadableText text;
    text.m_Bytes.reserve(size);
    CZeroCounter counter;
    std::string line;
    bool beyondSevenBits = false;
    const auto endLine = [&] {
        const std::optional<CJString> decoded = beyondSevenBits ? JStringFromWholeUtf8(line) : std::nullopt;
        if (decoded) {
            AppendLine(*decoded, text.m_Bytes);
            changed = true;
        } else {
            text.m_Bytes += line;
        }
        line.clear();
        beyondSevenBits = false;
    };
    for (size_t at = 0; at < size; ++at) {
        const uint8_t byte = data[at];
        if (byte == 0) {
            counter.Zero(text);
            changed = true;
        } else if (IsLineEnd(byte)) {
            endLine();
            text.m_Bytes.push_back(static_cast<char>(byte));
        } else {
            line.push_back(static_cast<char>(byte));
            beyondSevenBits = beyondSevenBits || byte >= 0x80;
        }
        counter.Passed(byte, at + 1 < size ? data[at + 1] : 0);
    }
    endLine();
    if (!changed)
        return std::nullopt;
    return text;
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
    // Most files are 7-bit text without a zero byte, which reads as it is.
    if (std::all_of(data, data + size, [](uint8_t byte) { return byte != 0 && byte < 0x80; }))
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
