#include "core/strings/Utf8Text.h"

#include <gtest/gtest.h>

#include <vector>

TEST(JStringFromUtf8, KeepsAsciiNarrowAndDecodesEveryOtherTextIntoItsCharacters)
{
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
        ASSERT_EQ(static_cast<size_t>(text.GetLength()), c.m_Characters.size()) << c.m_Text;
        for (size_t i = 0; i < c.m_Characters.size(); ++i) {
            const unsigned short shown = text.IsWide() ? text.GetWideText()[i]
                                                       : static_cast<unsigned char>(text.GetText()[i]);
            EXPECT_EQ(shown, c.m_Characters[i]) << c.m_Text << " at " << i;
        }
    }
}
