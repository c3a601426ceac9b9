/*
 * Checks the clipboard functions in two settings: headless, where text and named formats are held
 * without a window, and on SDL's own clipboard. The fixture turns headless mode off once SDL's
 * video has started and back on in TearDown, so the tests share that process-wide switch. The
 * system tests set text through one interface and read it through the other, which shows the
 * conversion as another program would meet it.
 */
#include "platform/system/Clipboard.h"

#include "platform/Platform.h"

#include <SDL.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The zeros inside and at the end show that the length is kept: a copy ending at the first zero
// would return 2 bytes instead of 6.
const std::vector<uint8_t> kObjectBytes = {'C', 'L', 0, 1, 0xFF, 0};

TEST(Clipboard, HoldsTextAndNamedFormatsWithoutAWindow)
{
    ASSERT_TRUE(IsHeadless());
    ASSERT_TRUE(SetClipboardText("caf\xE9 au lait"));
    std::string text;
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "caf\xE9 au lait");

    ASSERT_TRUE(SetClipboardFormat("Tatterly Object", kObjectBytes.data(), kObjectBytes.size()));
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(GetClipboardFormat("TATTERLY object", bytes)) << "names are compared without case";
    EXPECT_EQ(bytes, kObjectBytes);
    EXPECT_FALSE(GetClipboardFormat("Other Object", bytes));
    EXPECT_FALSE(GetClipboardText(text)) << "a copy empties the clipboard first";

    ASSERT_TRUE(SetClipboardText("plain"));
    EXPECT_FALSE(GetClipboardFormat("Tatterly Object", bytes));

    ASSERT_TRUE(SetClipboardFormat("Empty", nullptr, 0));
    ASSERT_TRUE(GetClipboardFormat("Empty", bytes));
    EXPECT_TRUE(bytes.empty());
}

// The real back end: SDL's clipboard, on the offscreen video driver, which needs no display.
class SystemClipboardTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The final 0 leaves a driver already chosen in the environment in place.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
            GTEST_SKIP() << "no SDL video driver: " << SDL_GetError();
        m_Started = true;
        SetHeadless(false);
    }
    void TearDown() override
    {
        // TearDown also runs after a skip, so headless mode comes back either way, while the
        // subsystem is given up only if SetUp started it.
        SetHeadless(true);
        if (m_Started)
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    bool m_Started = false;
};

TEST_F(SystemClipboardTest, CarriesEightBitTextAsUtf8)
{
    ASSERT_TRUE(SetClipboardText("caf\xE9"));
    char* system = SDL_GetClipboardText();
    EXPECT_STREQ(system, "caf\xC3\xA9");
    SDL_free(system);

    struct Case { const char* utf8; const char* text; } const cases[] = {
        {"plain", "plain"},
        {"\xC3\xA9t\xC3\xA9", "\xE9t\xE9"},
        {"\xE2\x82\xAC 5", "? 5"},              // beyond 255
        {"a\xF0\x9F\x98\x80z", "a?z"},          // beyond the 16-bit range
        {"\xC3(", "?("},                         // a broken sequence
        {"\xC0\x80x", "?x"},                     // an encoded zero
        {"\xFF\x80x", "??x"},
    };
    // Reading back costs one '?' per character or broken piece: C0 80 is taken as one sequence and
    // gives one, FF and the stray 80 after it give one each.
    for (const Case& c : cases) {
        ASSERT_EQ(SDL_SetClipboardText(c.utf8), 0);
        std::string text;
        ASSERT_TRUE(GetClipboardText(text)) << c.utf8;
        EXPECT_EQ(text, c.text) << c.utf8;
    }
}

TEST_F(SystemClipboardTest, DropsNamedFormatsWhenAnotherProgramCopies)
{
    ASSERT_TRUE(SetClipboardFormat("Tatterly Object", kObjectBytes.data(), kObjectBytes.size()));
    std::string text;
    EXPECT_FALSE(GetClipboardText(text)) << "the copy empties the system clipboard";
    std::vector<uint8_t> bytes;
    ASSERT_TRUE(GetClipboardFormat("Tatterly Object", bytes));
    EXPECT_EQ(bytes, kObjectBytes);

    // Going straight to SDL bypasses SetClipboardText, so the change of owner has to be noticed
    // when the format is next asked for.
    ASSERT_EQ(SDL_SetClipboardText("from another program"), 0);
    EXPECT_FALSE(GetClipboardFormat("Tatterly Object", bytes));
    ASSERT_TRUE(GetClipboardText(text));
    EXPECT_EQ(text, "from another program");
}

} // namespace
