/*
 * Tests the global font list over a data root that holds one sample font and the default face. A
 * test may first add font files of its own, then calls Open, and after that looks entries up by
 * name or index to get CFont objects. Results are compared with fixed values, with a plain CFont
 * of the same size, or with the exit message of a failed load. The list outlives the single test,
 * so the fixture empties it afterwards.
 */
#include "text/fonts/FontList.h"

#include "FontFixture.h"

#include "core/files/FileNameArray.h"
#include "core/strings/JString.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "text/fonts/FreeTypeFont.h"
#include "text/fonts/TrueTypeFileList.h"

#include "support/SourceTree.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>

namespace {

// The font list opened as the engine opens it, on the test's data root holding the sample game's default font.
class FontListTest : public FontFixture {
protected:
    // The base constructor has already made the folder, so the sample can be written here. Open is
    // left to the test, which may add more files first.
    FontListTest()
    {
        const std::string sample = SourcePath("data/Resources/Fonts/Plain White 12.FONT.TXT");
        m_Folder.Write("Resources/Fonts/Plain White 12.FONT.TXT", ReadWholeFile(sample));
    }
    // Runs before the base class members are destroyed, so the entries are dropped while the data
    // root still stands.
    ~FontListTest() override { GetFontList().ClearEntries(); }

    void Open() { GetFontList().Open("Fonts", "Resources|Fonts", 0); }
};

} // namespace

TEST_F(FontListTest, ReadsTheSampleDefaultFontByName)
{
    Open();
    CFontList& list = GetFontList();
    // The lower-case name finds "Plain White 12.FONT.TXT", so the lookup ignores case.
    const int32_t index = list.Find("plain white 12", -1);
    ASSERT_GE(index, 0);
    CFont* const font = list.GetAt(index);
    ASSERT_NE(font, nullptr);
    EXPECT_STREQ(GetTrueTypeFileList().GetItemName(font->GetFontFamily()), "Resources/Fonts/!default.ttf");
    EXPECT_EQ(font->GetSize(), 12);
    EXPECT_EQ(font->GetGeneratedColor().GetWord(), 0xFFFFFFFFu);
    EXPECT_GT(font->GetStringWidth(CJString("Tatterly"), -1), 0);
    EXPECT_GT(font->GetLineHeight(), 0);
}

TEST_F(FontListTest, PreloadingAFontOpensItsFaceWithTheGlyphOfOne)
{
    Open();
    CFont* const font = GetFontList().GetAt(0);
    // GetAt loads the font's settings but leaves its face closed, so an open face below must come
    // from the preload.
    EXPECT_EQ(font->GetFace(), nullptr);
    GetFontList().PreloadItem(0);
    ASSERT_NE(font->GetFace(), nullptr);
    EXPECT_TRUE(font->GetFace()->IsOpen());
}

TEST_F(FontListTest, EndsTheProgramForAFontWhoseFaceOrFileIsBad)
{
    struct Case {
        const char* m_Content;
        const char* m_Message;
    } const cases[] = {
        {"CFont\r\n{\r\n\tFont Family=Missing.ttf\r\n}\r\n", "Missing.ttf"},
        {"CFrame\r\n{\r\n}\r\n", "File contains invalid class type of"},
    };
    for (const Case& c : cases) {
        m_Folder.Write("Resources/Fonts/Broken.FONT.TXT", c.m_Content);
        Open();
        // The exit happens in the death test's child process, so the parent survives and the loop
        // can go on to the next case.
        EXPECT_EXIT(GetFontList().GetAt(GetFontList().Find("Broken", -1)), testing::ExitedWithCode(255), c.m_Message)
            << c.m_Content;
        // Both cases write the same file name, so the list is emptied before the next content is
        // opened.
        GetFontList().ClearEntries();
    }
}

TEST_F(FontListTest, ShowsEachFontByItsCapitalAExceptAFirstEntryThatStandsForNone)
{
    // The checks below rely on "(None)" taking index 0 and the sample font index 1.
    m_Folder.Write("Resources/Fonts/(None).FONT.TXT", "CFont\r\n{\r\n}\r\n");
    Open();
    ASSERT_EQ(GetFontList().GetCount(), 2u);
    const std::unique_ptr<CImageBrowserItemBridge> none(GetFontList().GetBrowserItemFactory()(nullptr, 0));
    EXPECT_EQ(static_cast<CFontBrowserItem&>(*none).GetFont(), nullptr);
    // Without a font GetBounds leaves the caller's rectangle alone, so the 3 set here has to
    // survive.
    CRect untouched{1, 2, 3, 4};
    none->GetBounds(untouched);
    EXPECT_EQ(untouched.m_Right, 3);

    const std::unique_ptr<CImageBrowserItemBridge> plain(GetFontList().GetBrowserItemFactory()(nullptr, 1));
    CFont* const font = static_cast<CFontBrowserItem&>(*plain).GetFont();
    ASSERT_EQ(font, GetFontList().GetAt(1));
    CRect bounds;
    plain->GetBounds(bounds);
    CRect glyph;
    font->GetGlyphFrame('A')->GetRect(glyph);
    EXPECT_EQ(bounds.m_Left, glyph.m_Left);
    EXPECT_EQ(bounds.m_Right, glyph.m_Right);
    EXPECT_EQ(bounds.m_Bottom, glyph.m_Bottom);
    CFrame target;
    ASSERT_TRUE(target.Create(40, 40, 32));
    plain->Draw(target, CRect::CPoint{5, 5});
    EXPECT_TRUE(target.HasVisiblePixels());
}

TEST_F(FontListTest, StoresTheFrameEffectsOutputAsTheGlyphKeepingTheVisibleBottomOfTheFace)
{
    m_Folder.Write("Resources/Fonts/Shadowed.FONT.TXT",
                   "CFont\r\n{\r\nPoint Size=20\r\nFrame Effect=CFrameEffectBlit\r\n{\r\nOffset=2,3\r\n}\r\n}\r\n");
    Open();
    CFont* const font = GetFontList().GetAt(GetFontList().Find("Shadowed", -1));
    ASSERT_NE(font->GetFrameEffect(), nullptr);
    // The same size without an effect supplies the reference metrics.
    CFont plain;
    plain.SetPointSize(20.0f);
    const CFontGlyph& glyph = font->GetGlyph('H');
    const CFrame& original = *plain.GetGlyphFrame('H');
    CRect visible;
    original.GetContentBounds(visible);
    // The effect moves the pixels down by 3, yet this value stays the bottom of the unmoved glyph.
    EXPECT_EQ(glyph.m_VisibleBottom, visible.m_Bottom);
    // The effect's output covers the offset copy of the visible pixels.
    EXPECT_EQ(glyph.m_pFrame->GetLeft(), original.GetLeft() + visible.m_Left + 2);
    EXPECT_EQ(glyph.m_pFrame->GetTop(), visible.m_Top + 3);
    EXPECT_EQ(glyph.m_Advance, plain.GetCharAdvance('H'));
    // So the line height takes the moved corner of the first glyph in code order, here 'A'.
    CRect a;
    plain.GetGlyphFrame('A')->GetContentBounds(a);
    // For example, a capital height of 19 and an 'A' whose pixels start at row 5 give 19 + 5 + 3 =
    // 27.
    EXPECT_EQ(font->GetLineHeight(), plain.GetCapitalHeight() + a.m_Top + 3);
}
