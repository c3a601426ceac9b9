/*
 * Covers small helpers around the game: turning typed marks into signs, forcing frames opaque,
 * numbering and saving screenshots, reading the channel name, clearing the shared text
 * substitutions and judging the open game windows. Tests that touch the disk run in a temporary
 * working folder. The window tests bind a screens service that answers from g_Open and notes
 * closed windows in g_Closed; since both lists outlive a test, the fixture empties them before
 * each one.
 */
#include "game/framework/game/ChannelName.h"
#include "game/framework/game/GameWindows.h"
#include "game/framework/game/GlobalTextSubstitutions.h"
#include "game/framework/game/Screenshot.h"
#include "game/framework/game/TextMarks.h"
#include "game/framework/services/GameScreensService.h"

#include "core/strings/JString.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/images/TGAFileIO.h"
#include "text/overlays/TextSubstitutionList.h"

#include "support/TempFolder.h"
#include "support/WorkingFolderScope.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// The text's characters as code units, so wide results compare exactly.
std::vector<unsigned> Units(const CJString& text)
{
    std::vector<unsigned> units;
    // Narrow characters pass through unsigned char, because a plain char above 127 may be negative
    // and would widen to a huge unsigned value.
    for (int i = 0; i < text.GetLength(); ++i)
        units.push_back(text.IsWide() ? text.GetWideText()[i] : static_cast<unsigned char>(text.GetText()[i]));
    return units;
}

// Gives expected text the same form, so narrow and wide results compare by value: a T is 84 in
// either.
std::vector<unsigned> Units(const std::u16string& text)
{
    return std::vector<unsigned>(text.begin(), text.end());
}

// Runs the test in its own working folder, where screenshots and the channel file live.
class GameWorkingFolderTest : public testing::Test {
protected:
    // The folder is declared first, so it exists before it becomes the working folder, and the
    // scope is destroyed before the folder is.
    TempFolder m_Folder;
    const WorkingFolderScope m_Working{m_Folder.Path()};
};

// Makes a 4 x 3 frame of one colour. It checks with EXPECT because ASSERT cannot be used in a
// function that returns a value, so the caller gets the frame even when Create fails.
std::unique_ptr<CFrame> MakeFrame(int32_t depth, const CColor& color)
{
    auto frame = std::make_unique<CFrame>();
    EXPECT_TRUE(frame->Create(4, 3, depth));
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            frame->SetPixel(x, y, color);
    return frame;
}

CColor Rgba(int32_t r, int32_t g, int32_t b, int32_t a)
{
    CColor color;
    color.Set(r, g, b, a);
    return color;
}

} // namespace

// Marks must match exactly, in capitals and spacing, and marks that touch are both replaced. The
// text is changed in place, and an empty text stays empty.
TEST(ReplaceTextMarks, TurnsTheAsciiMarksIntoTheirSigns)
{
    struct Case { const char* text; std::u16string expected; } const cases[] = {
        {"Tatterly(TM)", u"Tatterly\u2122"},
        {"(*) one (*) two", u"\u2022 one \u2022 two"},
        {"(TM)(*)", u"\u2122\u2022"},
        {"(tm) and (* ) stay", u"(tm) and (* ) stay"},
        {"", u""},
    };
    for (const Case& c : cases) {
        CJString text(c.text);
        ReplaceTextMarks(text);
        EXPECT_EQ(Units(text), Units(c.expected)) << c.text;
    }
}

// Compares the whole pixel buffer, so a change to a colour byte or to padding at the end of a row
// shows up as well as a missed alpha.
TEST(ForceOpaqueAlpha, MakesPlain32BitFramesOpaqueAndLeavesOthersAlone)
{
    const std::unique_ptr<CFrame> translucentFrame = MakeFrame(32, Rgba(10, 20, 30, 100));
    CFrame& translucent = *translucentFrame;
    const uint8_t* const pixels = translucent.GetPixels();
    // The pitch counts pixels.
    const size_t bytes = static_cast<size_t>(translucent.GetPitch()) * 3 * 4;
    std::vector<uint8_t> expected(pixels, pixels + bytes);
    // Alpha is the fourth byte of a pixel. If the pitch is 4, the last pixel's alpha is at (2 x 4
    // + 3) x 4 + 3 = 47, the final one of 48 bytes.
    for (int32_t y = 0; y < 3; ++y)
        for (int32_t x = 0; x < 4; ++x)
            expected[static_cast<size_t>((y * translucent.GetPitch() + x) * 4 + 3)] = 255;
    ForceOpaqueAlpha(translucent);
    // The pointer taken before the call is read again here, which relies on the alpha being
    // changed in the frame's own buffer.
    EXPECT_EQ(std::vector<uint8_t>(pixels, pixels + bytes), expected);
    CColor color;
    ASSERT_TRUE(translucent.GetPixelColor(3, 2, color));
    EXPECT_EQ(color.m_Alpha, 255);

    const std::unique_ptr<CFrame> solidFrame = MakeFrame(24, Rgba(10, 20, 30, 255));
    CFrame& solid = *solidFrame;
    // Three rows at three bytes a pixel. There is no alpha byte to set, so the bytes must stay as
    // they were.
    const size_t solidBytes = static_cast<size_t>(solid.GetPitch()) * 3 * 3;
    const std::vector<uint8_t> before(solid.GetPixels(), solid.GetPixels() + solidBytes);
    ForceOpaqueAlpha(solid);
    EXPECT_EQ(std::vector<uint8_t>(solid.GetPixels(), solid.GetPixels() + solidBytes), before);
}

// The cases depend on their order, because each saved file takes its number from the next case.
// TGA and JPEG names are numbered apart: with 00 as TGA and 01 as JPEG already there, the first
// TGA gets 01 and the first JPEG gets 00. The second JPEG then has to skip both 00 and 01.
TEST_F(GameWorkingFolderTest, ScreenshotsTakeTheNextFreeNumberAndTheFormatOfTheirName)
{
    m_Folder.Write("Shot 00.TGA", "taken before");
    m_Folder.Write("Shot 01.jpg", "taken before");
    struct Case { const char* pattern; const char* name; bool jpeg; } const cases[] = {
        {"Shot %02d.TGA", "Shot 01.TGA", false},   // 00 exists
        {"Shot %02d.TGA", "Shot 02.TGA", false},   // and now 01 too
        {"Shot %02d.jpg", "Shot 00.jpg", true},    // lower case saves JPEG
        {"Shot %02d.jpg", "Shot 02.jpg", true},    // 00 just taken, 01 there before
        {"Pic %02d.JpG", "Pic 00.JpG", true},
    };
    for (const Case& c : cases) {
        // The frame has alpha 0, so the 255 found in the saved TGA comes from the saving and not
        // from the frame.
        const std::unique_ptr<CFrame> frame = MakeFrame(32, Rgba(200, 100, 50, 0));
        CJString name;
        ASSERT_TRUE(SaveScreenshot(*frame, c.pattern, &name)) << c.pattern;
        EXPECT_STREQ(name.GetText(), c.name);
        const std::string bytes = ReadWholeFile(m_Folder / c.name);
        // A TGA header is 18 bytes long. The check also keeps the reads of bytes 0, 1 and 16 below
        // in range.
        ASSERT_GE(bytes.size(), 18u) << c.name;
        if (c.jpeg) {
            // A JPEG file starts with the bytes FF D8. Its colours are not compared, since the
            // format is lossy.
            EXPECT_EQ(static_cast<uint8_t>(bytes[0]), 0xFF) << c.name;
            EXPECT_EQ(static_cast<uint8_t>(bytes[1]), 0xD8) << c.name;
        } else {
            EXPECT_EQ(bytes[16], 32) << c.name;   // 32 bits a pixel
            CFrame saved;
            int32_t corruptRow = -1;
            ASSERT_EQ(DecodeTga(saved, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), 32, corruptRow),
                      TgaDecodeStatus::Decoded) << c.name;
            CColor color;
            // Counts from the decoded frame's own left and top, so the check does not depend on
            // its origin being at 0, 0.
            ASSERT_TRUE(saved.GetPixelColor(saved.GetLeft() + 1, saved.GetTop() + 1, color));
            EXPECT_EQ(color.m_Alpha, 255) << c.name;
            EXPECT_EQ(color.m_Red, 200) << c.name;
        }
    }
    // The file that was there first keeps its content.
    EXPECT_EQ(ReadWholeFile(m_Folder / "Shot 00.TGA"), "taken before");
}

// Section and key are matched whatever their case. No file, no such key, or the key under another
// section each give the default name.
TEST_F(GameWorkingFolderTest, ChannelNameComesFromTheChannelFileOrStaysCorvane)
{
    struct Case { const char* content; const char* expected; } const cases[] = {
        {nullptr, "Corvane"},
        {"[Channel]\nChannel Name=Bargain Bin\n", "Bargain Bin"},
        {"[channel]\nchannel name=Lower Case Keys\n", "Lower Case Keys"},
        {"[Channel]\nOther=1\n", "Corvane"},
        {"[Elsewhere]\nChannel Name=Wrong Section\n", "Corvane"},
    };
    for (const Case& c : cases) {
        // Takes away the former case's file, so the null case runs without one. Removing a file
        // that does not exist is no error.
        std::filesystem::remove(m_Folder / "Channel.ini");
        if (c.content)
            m_Folder.Write("Channel.ini", c.content);
        EXPECT_STREQ(ReadChannelName(kChannelFileName).GetText(), c.expected) << (c.content ? c.content : "(none)");
    }
}

TEST(ClearGlobalTextSubstitutions, LeavesTheListEmpty)
{
    // The list is shared by the program, and the same reference is used before and after the
    // clearing, so the clearing has to empty the list and not replace it.
    CTextSubstitutionList& list = *GetGlobalTextSubstitutions();
    list.AddString("%s[Revenue]", CJString("120"), 0);
    list.AddInt("%s[Level]", 7);
    ClearGlobalTextSubstitutions();
    EXPECT_EQ(list.GetCount(), 0);
    // With no entries left, the text comes back unchanged, marker included.
    EXPECT_STREQ(list.Apply(CJString("OS %s[Level]")).GetText(), "OS %s[Level]");
    // The list stays usable for the next level.
    list.AddInt("%s[Level]", 8);
    EXPECT_STREQ(list.Apply(CJString("%s[Level]")).GetText(), "8");
    // Keeps this test's entry from reaching later tests through the shared list.
    ClearGlobalTextSubstitutions();
}

namespace {

std::vector<EGameWindow> g_Open;
std::vector<EGameWindow> g_Closed;

// The game's screens as a list of open windows, recording which ones the game closes.
class ScreensForTest final : public CNoGameScreens {
public:
    bool IsOpen(EGameWindow window) const override
    {
        for (const EGameWindow open : g_Open)
            if (open == window)
                return true;
        return false;
    }
    // Closing is only noted: the window stays in g_Open and IsOpen goes on answering true, so code
    // that waited for it to close would not end.
    void Close(EGameWindow window) override { g_Closed.push_back(window); }
};

class GameWindowsTest : public testing::Test {
protected:
    GameWindowsTest()
    {
        g_Open.clear();
        g_Closed.clear();
    }

    // The binding is declared after the screens it refers to, so it is destroyed before them.
    ScreensForTest m_Screens;
    CServiceBinding<CGameScreensService> m_Binding{GetGameScreensService(), m_Screens};
};

} // namespace

TEST_F(GameWindowsTest, CloseAllGameWindowsClosesTheOpenOnesInOrder)
{
    // Listed in the reverse of the expected order, which shows that the closing order is fixed by
    // the function and not by this list.
    g_Open = {EGameWindow::PauseMenu, EGameWindow::Store, EGameWindow::MainMenu};
    CloseAllGameWindows();
    EXPECT_EQ(g_Closed, (std::vector<EGameWindow>{EGameWindow::MainMenu, EGameWindow::Store, EGameWindow::PauseMenu}));

    g_Closed.clear();
    g_Open.clear();
    CloseAllGameWindows();
    EXPECT_TRUE(g_Closed.empty());
}

// The store, the end of level and the main menu pause the level, while the pause menu and the
// world map stop its updates. With one of each kind open, pausing wins: the pause menu together
// with the store gives Paused, not None.
TEST_F(GameWindowsTest, TheOpenWindowsChooseHowTheLevelRuns)
{
    using W = EGameWindow;
    struct Case { std::vector<W> open; ELevelUpdate expected; } const cases[] = {
        {{}, ELevelUpdate::Full},
        {{W::Store}, ELevelUpdate::Paused},
        {{W::EndOfLevel}, ELevelUpdate::Paused},
        {{W::MainMenu}, ELevelUpdate::Paused},
        {{W::PauseMenu}, ELevelUpdate::None},
        {{W::WorldMap}, ELevelUpdate::None},
        {{W::PauseMenu, W::Store}, ELevelUpdate::Paused},
    };
    for (const Case& c : cases) {
        g_Open = c.open;
        EXPECT_EQ(ChooseLevelUpdate(), c.expected) << "windows open: " << c.open.size();
        EXPECT_EQ(IsAnyGameWindowOpen(), !c.open.empty());
    }
}
