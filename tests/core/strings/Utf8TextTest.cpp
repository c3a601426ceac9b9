/*
 * Checks conversion between UTF-8 and CJString in both directions. JStringFromUtf8 puts U+FFFD
 * where it cannot decode a character into one unit; JStringFromWholeUtf8 gives a result only if
 * the text is well formed and goes beyond 7 bits. On the way back, Utf8FromJString joins a pair of
 * units into one character, and FindCharacterBeyondTheFonts reports a character the fonts cannot
 * draw, or 0.
 */
#include "core/strings/Utf8Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

TEST(JStringFromUtf8, KeepsAsciiNarrowAndDecodesEveryOtherTextIntoItsCharacters)
{
    // Wide is expected as soon as one character is outside ASCII, even U+00E9, which would fit in
    // a byte. E2 97 84 carries the bits 0x2, 0x17 and 0x04, so it gives 0x2000 + 0x5C0 + 4 =
    // 0x25C4.
    struct Case {
        const char* m_Text;
        bool m_Wide;
        std::vector<unsigned short> m_Characters;
    } const cases[] = {
        {"Back", false, {'B', 'a', 'c', 'k'}},
        {"", false, {}},
        {"&\xE2\x97\x84 Back", true, {'&', 0x25C4, ' ', 'B', 'a', 'c', 'k'}},
        {"\xE2\x96\xB2 Up \xE2\x96\xB2", true, {0x25B2, ' ', 'U', 'p', ' ', 0x25B2}},
        {"caf\xC3\xA9", true, {'c', 'a', 'f', 0xE9}},
        // Beyond the basic plane, a stray continuation byte and a lead byte cut short each stand as U+FFFD.
        {"\xF0\x9F\x8E\xA9!", true, {0xFFFD, '!'}},
        {"a\x80" "b", true, {'a', 0xFFFD, 'b'}},
        {"\xE2\x97" "x", true, {0xFFFD, 'x'}},
    };
    for (const Case& c : cases) {
        const CJString text = JStringFromUtf8(c.m_Text);
        EXPECT_EQ(text.IsWide(), c.m_Wide) << c.m_Text;
        // The loop below indexes the text by the expected count, so a different length has to end
        // the test here.
        ASSERT_EQ(static_cast<size_t>(text.GetLength()), c.m_Characters.size()) << c.m_Text;
        for (size_t i = 0; i < c.m_Characters.size(); ++i) {
            const unsigned short shown = text.IsWide() ? text.GetWideText()[i]
                                                       : static_cast<unsigned char>(text.GetText()[i]);
            EXPECT_EQ(shown, c.m_Characters[i]) << c.m_Text << " at " << i;
        }
    }
}

TEST(JStringFromWholeUtf8, DecodesOnlyTextThatIsUtf8ThroughAndThrough)
{
    // No value does not mean damaged text, as plain ASCII gives none too. For the pair, U+1F600
    // less 0x10000 is 0xF600, whose upper ten bits 0x3D and lower ten 0x200 give 0xD83D and
    // 0xDE00.
    struct Case {
        const char* m_What;
        std::string m_Bytes;
        std::optional<std::vector<unsigned short>> m_Units;
    } const cases[] = {
        {"two bytes", "Zo\xC3\xAB", std::vector<unsigned short>{'Z', 'o', 0xEB}},
        {"three bytes", "\xE2\x98\x85", std::vector<unsigned short>{0x2605}},
        // Beyond U+FFFF: the two units that stand for the character, as UTF-16 text holds it.
        {"four bytes", "A\xF0\x9F\x98\x80", std::vector<unsigned short>{'A', 0xD83D, 0xDE00}},
        {"the last character", "\xF4\x8F\xBF\xBF", std::vector<unsigned short>{0xDBFF, 0xDFFF}},
        {"7-bit text", "Ann", std::nullopt},
        {"a byte of 8-bit text", "Zo\xEB", std::nullopt},
        {"8-bit text with a sequence in it", "Zo\xEB \xC3\xAB", std::nullopt},
        {"a sequence cut short", "Zo\xC3", std::nullopt},
        {"a stray continuation byte", "a\x80" "b", std::nullopt},
        // Forms that would give a zero, a surrogate or a code beyond U+10FFFF.
        {"an overlong zero", "An\xC0\x80na", std::nullopt},
        {"an overlong three-byte form", "\xE0\x80\xAF", std::nullopt},
        {"an encoded surrogate", "\xED\xA0\x80", std::nullopt},
        {"beyond U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<CJString> text = JStringFromWholeUtf8(c.m_Bytes);
        ASSERT_EQ(text.has_value(), c.m_Units.has_value()) << c.m_What;
        // Both sides are empty here, so m_Units must not be dereferenced.
        if (!text)
            continue;
        ASSERT_TRUE(text->IsWide()) << c.m_What;
        EXPECT_EQ(std::vector<unsigned short>(text->GetWideText(), text->GetWideText() + text->GetLength()), *c.m_Units)
            << c.m_What;
    }
}

TEST(Utf8FromJString, WritesEveryCharacterAndTakesAPairOfUnitsAsTheOneItStandsFor)
{
    // AssignWide gets a pointer without a length, so the units need a zero behind them.
    const auto wide = [](std::vector<unsigned short> units) {
        units.push_back(0);
        CJString text;
        text.AssignWide(units.data());
        return text;
    };
    // U+2605 needs a wide string yet is within the fonts, hence 0; a lone unit is reported by its
    // own value.
    struct Case {
        CJString m_Text;
        std::string m_Utf8;
        uint32_t m_BeyondTheFonts;
    } const cases[] = {
        {CJString("Ann"), "Ann", 0},
        {CJString("Zo\xEB"), "Zo\xC3\xAB", 0},
        {wide({'x', 0x2605}), "x\xE2\x98\x85", 0},
        {wide({'A', 0xD83D, 0xDE00, '!'}), "A\xF0\x9F\x98\x80!", 0x1F600},
        // A unit of a pair alone is no character: U+FFFD in UTF-8, and no font draws it.
        {wide({'A', 0xD83D, 'b'}), "A\xEF\xBF\xBD" "b", 0xD83D},
        {wide({0xDE00}), "\xEF\xBF\xBD", 0xDE00},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8FromJString(c.m_Text), c.m_Utf8) << c.m_Utf8;
        EXPECT_EQ(FindCharacterBeyondTheFonts(c.m_Text), c.m_BeyondTheFonts) << c.m_Utf8;
    }
}
