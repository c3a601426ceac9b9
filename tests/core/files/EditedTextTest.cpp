#include "core/files/EditedText.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

std::optional<SReadableText> Readable(const std::string& bytes)
{
    return MakeEditedTextReadable(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

} // namespace

TEST(EditedText, MarksAndZeroBytesGiveTheEightBitLinesTheGameWrites)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string readable;
        uint32_t zeroBytes;
        int32_t firstZeroLine;
    } const cases[] = {
        {"a UTF-8 mark", "\xEF\xBB\xBFName=Ann\r\n", "Name=Ann\r\n", 0, 0},
        // "Zoë" from a text saved as Latin-1 and turned into UTF-8 by an editor.
        {"UTF-8 beyond 7 bits", "\xEF\xBB\xBFName=Zo\xC3\xAB\nCount=2\n", "Name=Zo\xEB\nCount=2\n", 0, 0},
        // A character beyond 8 bits in the value alone, as the writer encodes it.
        {"UTF-8 beyond 8 bits", "\xEF\xBB\xBFName=\xE2\x98\x85", "Name=UNICODE-HEX<0526>", 0, 0},
        {"UTF-16 little-endian", std::string("\xFF\xFEN\0=\0A\0\r\0\n\0", 12), "N=A\r\n", 0, 0},
        {"UTF-16 big-endian", std::string("\xFE\xFF\0N\0=\0\xE9\0\n", 10), "N=\xE9\n", 0, 0},
        {"UTF-16 beyond 8 bits", std::string("\xFF\xFEN\0=\0\x05\x26", 8), "N=UNICODE-HEX<0526>", 0, 0},
        {"zero bytes on the third line", std::string("a\r\nb\nc\0\0d\re\0", 12), "a\r\nb\ncd\re", 3, 3},
        {"UTF-16 zero units", std::string("\xFF\xFE\n\0\0\0x\0", 8), "\nx", 1, 2},
    };
    for (const Case& c : cases) {
        const std::optional<SReadableText> text = Readable(c.bytes);
        ASSERT_TRUE(text) << c.what;
        EXPECT_EQ(text->m_Bytes, c.readable) << c.what;
        EXPECT_EQ(text->m_ZeroBytes, c.zeroBytes) << c.what;
        EXPECT_EQ(text->m_FirstZeroLine, c.firstZeroLine) << c.what;
    }
    // UTF-8 without a mark, as most editors save it: the game's own 8-bit text never pairs its bytes up so.
    const std::optional<SReadableText> unmarked = Readable("Name=Zo\xC3\xAB\r\nName=Chlo\xC3\xA9\r\n");
    ASSERT_TRUE(unmarked);
    EXPECT_EQ(unmarked->m_Bytes, "Name=Zo\xEB\r\nName=Chlo\xE9\r\n");
    for (const char* eightBit : {"Name=Chlo\xE9\r\n", "Name=\xC3 \xA9\r\n", "Name=Zo\xC3", "Name=Ann\r\n"})
        EXPECT_FALSE(Readable(eightBit)) << eightBit << " reads as the 8-bit text it is";
    EXPECT_FALSE(Readable("")) << "nothing to read";
}

// A hand merge or a tool puts lines the game wrote beside lines an editor saved in UTF-8: each line is read as what it
// is, whatever the other lines are and whether the file has a UTF-8 mark, and a line that is no UTF-8 keeps every byte.
TEST(EditedText, EachLineIsReadAsUtf8OnlyWhereItIsUtf8ThroughAndThrough)
{
    struct Case {
        const char* what;
        std::string bytes;
        std::string readable;
    } const cases[] = {
        {"the game's 8-bit line above a UTF-8 one", "Name=Zo\xEB\r\nName=Ren\xC3\xA9" "e\r\n",
         "Name=Zo\xEB\r\nName=Ren\xE9" "e\r\n"},
        {"the same after a UTF-8 mark", "\xEF\xBB\xBFName=Zo\xEB\nName=Ren\xC3\xA9" "e\n",
         "Name=Zo\xEB\nName=Ren\xE9" "e\n"},
        {"an overlong zero after a UTF-8 mark", "\xEF\xBB\xBFName=An\xC0\x80na\rX=\xC3\xA9",
         "Name=An\xC0\x80na\rX=\xE9"},
        {"a character beyond U+FFFF", "Name=Ann\xF0\x9F\x98\x80\n", "Name=UNICODE-HEX<41006E006E003DD800DE>\n"},
    };
    for (const Case& c : cases) {
        const std::optional<SReadableText> text = Readable(c.bytes);
        ASSERT_TRUE(text) << c.what;
        EXPECT_EQ(text->m_Bytes, c.readable) << c.what;
    }
}

TEST(EditedText, EachKindOfLineEndEndsOneLine)
{
    const std::string text = "a\r\nb\nc\rd\r\n\r\ne";
    struct Case {
        size_t position;
        int32_t line;
    } const cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 2}, {5, 3}, {7, 4}, {10, 5}, {12, 6}, {100, 6}};
    for (const Case& c : cases)
        EXPECT_EQ(GetLineNumberAt(reinterpret_cast<const uint8_t*>(text.data()), text.size(), c.position), c.line)
            << c.position;
}
