/*
 * Checks what the classic and alpha themes hand to windows: colours, spacings, borders, background
 * texture and fonts. A typical test builds a theme on the stack, makes it the default or attaches
 * it to a window, builds further windows under it and reads the results. Themes and fonts are
 * passed as plain pointers, so they are declared before the scopes and windows that use them and
 * die after them. The default theme, default font and font list are global, and scopes or fixture
 * destructors reset them.
 */
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "ThemeTestSupport.h"
#include "text/FontFixture.h"

#include "graphics/frames/frame/Rect.h"
#include "text/fonts/FontList.h"
#include "ui/JWindow.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/ClassicSkinBorder.h"
#include "ui/themes/StaticTextSkin.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

class SkinTheme : public testing::Test {};

// Sets the game's default theme for one test and takes it back at the end.
class DefaultThemeScope {
public:
    // The theme is not owned. The end of the scope sets the default to null rather than to an
    // earlier theme, so an inner scope would leave an outer one without its theme.
    explicit DefaultThemeScope(CSkinTheme* theme) { GetJWindowDefaults().SetDefaultTheme(theme); }
    ~DefaultThemeScope() { GetJWindowDefaults().SetDefaultTheme(nullptr); }
    // A copy would clear the default a second time, possibly while the first scope still needs it.
    DefaultThemeScope(const DefaultThemeScope&) = delete;
    DefaultThemeScope& operator=(const DefaultThemeScope&) = delete;
};

// A window that counts the hook a border's back part calls after drawing.
class CThemeHookCountingWindow : public CJWindow {
public:
    using CJWindow::CJWindow;
    void ReservedHookA(CFrameInterface*) override { ++m_Hooks; }
    int m_Hooks = 0;
};

} // namespace

TEST_F(SkinTheme, AWindowWithoutParentOrDefaultThemeGetsTheClassicThemeAndAChildItsParentsTheme)
{
    const std::unique_ptr<CJWindow> orphan(new CJWindow(nullptr));
    EXPECT_EQ(orphan->GetTheme(), GetClassicTheme());

    CJWindowAlphaTheme alpha;
    const std::unique_ptr<CJWindow> parent(new CJWindow(nullptr));
    parent->SetTheme(&alpha);
    const std::unique_ptr<CJWindow> child(new CJWindow(parent.get()));
    EXPECT_EQ(child->GetTheme(), &alpha);
}

TEST_F(SkinTheme, TheClassicThemeLeavesTheToolkitsColoursAndSpacings)
{
    const std::unique_ptr<CJWindow> window(new CJWindow(nullptr));
    EXPECT_EQ(window->GetHighlightColor().GetWord(), 0xFF3F9AFFu);
    EXPECT_EQ(window->GetSelectColor().GetWord(), 0xFF655B55u);
    EXPECT_EQ(window->GetTheme()->GetBackgroundTexture(*window), nullptr);
}

TEST_F(SkinTheme, AnAlphaThemeGivesEveryNewWindowItsColoursSpacingsAndMargin)
{
    CJWindowAlphaTheme theme;
    CAlphaSkinData& options = theme.m_Options;
    // 200 is 0xC8, which comes back as the top byte of the highlight word. The select colour goes
    // in with alpha 10 but is read as FF 07 08 09: its alpha is replaced, not kept.
    options.m_ShortcutKeyHighlightColor.SetRGBA(1, 2, 3, 200);
    options.m_BackgroundColor.SetRGBA(4, 5, 6, 255);
    options.m_SelectColor.SetRGBA(7, 8, 9, 10);
    options.m_HorizontalSpaceBetweenControls = 11;
    options.m_VerticalSpaceBetweenControls = 12;
    options.m_Margin = 13;
    const DefaultThemeScope scope(&theme);
    const std::unique_ptr<CJWindow> parent(new CJWindow(nullptr));
    const std::unique_ptr<CJWindow> child(new CJWindow(parent.get()));
    for (CJWindow* window : {parent.get(), child.get()}) {
        EXPECT_EQ(window->GetTheme(), &theme);
        EXPECT_EQ(window->GetHighlightColor().GetWord(), 0xC8010203u);
        EXPECT_EQ(window->GetBackgroundColor().GetWord(), 0xFF040506u);
        EXPECT_EQ(window->GetSelectColor().GetWord(), 0xFF070809u) << "the select colour is opaque";
        EXPECT_EQ(window->GetHorizontalSpacing(), 11);
        EXPECT_EQ(window->GetVerticalSpacing(), 12);
        EXPECT_EQ(window->GetMargin(), 13);
    }
}

TEST_F(SkinTheme, AnAlphaThemeDrawsAWindowsBorderBackThenHookAndFrontWithoutTheHook)
{
    CJWindowAlphaTheme theme;
    auto* const border = new CClassicSkinBorder;
    // A red fill and a green top edge tell the passes apart at pixel (0, 0): the back pass leaves
    // it red and runs the hook, the front pass then paints it green on the same frame and does
    // not.
    border->m_BackgroundColor.SetRGBA(255, 0, 0, 255);
    border->m_TopOuterColor.SetRGBA(0, 255, 0, 255);
    theme.m_Options.m_WindowBorder = border;
    CThemeHookCountingWindow window(nullptr);
    CFrame frame;
    MakeCanvas(frame, 4, 4);
    theme.DrawBorder(border, window, frame, CRect{0, 0, 4, 4}, false, false);
    EXPECT_EQ(window.m_Hooks, 1);
    EXPECT_EQ(frame.GetPixel(0, 0), 0xFFFF0000u);
    theme.DrawBorder(border, window, frame, CRect{0, 0, 4, 4}, true, false);
    EXPECT_EQ(window.m_Hooks, 1);
    EXPECT_EQ(frame.GetPixel(0, 0), 0xFF00FF00u);
    theme.DrawBorder(nullptr, window, frame, CRect{0, 0, 4, 4}, false, false);
    EXPECT_EQ(window.m_Hooks, 1) << "no border, no drawing";
}

using SkinThemeImageTest = SkinResourceTest;

TEST_F(SkinThemeImageTest, AnAlphaThemesBackgroundTextureIsItsWindowBordersTexture)
{
    WriteImage("Felt", {"A"});
    OpenImages();
    CJWindowAlphaTheme theme;
    CJWindow window(nullptr);
    // Three stages follow: no window border, a border without a texture, and a border with one.
    // The first two both give null.
    EXPECT_EQ(theme.GetBackgroundTexture(window), nullptr);
    theme.m_Options.m_WindowBorder = new CClassicSkinBorder;
    EXPECT_EQ(theme.GetBackgroundTexture(window), nullptr);
    theme.m_Options.m_WindowBorder->m_BackgroundTexture = ImageIndex("Felt");
    CFrame* const texture = theme.GetBackgroundTexture(window);
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(LetterPicture(*texture), "A");
    window.SetTheme(&theme);
    EXPECT_EQ(window.GetBackgroundTexture(), texture) << "the window asks its theme first";
}

TEST_F(SkinTheme, TheClassicThemeMakesAStaticTextSkinForTheAskingWindow)
{
    CJWindow window(nullptr);
    // The test owns the returned skin, while the skin refers back to the window, so the window is
    // declared first and outlives it.
    const std::unique_ptr<CStaticTextSkin> skin(GetClassicTheme()->CreateStaticTextSkin(window));
    ASSERT_NE(skin, nullptr);
    EXPECT_EQ(&skin->GetWindow(), &window);
}

namespace {

// Sets the toolkit's default font for one test and takes it back at the end.
class DefaultFontScope {
public:
    // Unlike DefaultThemeScope, this keeps the former value and puts it back, so nested scopes
    // unwind in order.
    explicit DefaultFontScope(CFont* font) : m_Previous(GetJWindowDefaults().m_DefaultFont)
    {
        GetJWindowDefaults().m_DefaultFont = font;
    }
    ~DefaultFontScope() { GetJWindowDefaults().m_DefaultFont = m_Previous; }
    DefaultFontScope(const DefaultFontScope&) = delete;
    DefaultFontScope& operator=(const DefaultFontScope&) = delete;

private:
    CFont* m_Previous;
};

} // namespace

TEST_F(SkinTheme, UnderTheClassicThemeAChildTakesItsParentsFont)
{
    CTenPixelFont defaultFont;
    CTenPixelFont parentFont;
    const DefaultFontScope scope(&defaultFont);
    const std::unique_ptr<CJWindow> parent(new CJWindow(nullptr));
    EXPECT_EQ(parent->GetFont(), &defaultFont);
    parent->SetFont(&parentFont);
    const std::unique_ptr<CJWindow> child(new CJWindow(parent.get()));
    EXPECT_EQ(child->GetFont(), &parentFont);
}

class SkinThemeFontTest : public FontFixture {
protected:
    SkinThemeFontTest()
    {
        // Empty bodies give two fonts with default settings; the tests tell them apart by pointer
        // alone.
        for (const char* name : {"Body", "Heading"})
            m_Folder.Write(std::string("Resources/Fonts/") + name + ".FONT.TXT", "CFont\r\n{\r\n}\r\n");
        GetFontList().Open(nullptr, "Resources/Fonts", 0);
    }
    ~SkinThemeFontTest() override { GetFontList().ClearEntries(); }

    // The name must be one the constructor wrote: an unknown one would pass -1 on to GetAt.
    CFont* Font(const char* name) { return GetFontList().GetAt(GetFontList().Find(name, -1)); }
};

TEST_F(SkinThemeFontTest, UnderAnAlphaThemeEveryWindowTakesTheGeneralFont)
{
    CTenPixelFont defaultFont;
    CTenPixelFont parentFont;
    const DefaultFontScope fontScope(&defaultFont);
    CJWindowAlphaTheme theme;
    const DefaultThemeScope themeScope(&theme);
    const std::unique_ptr<CJWindow> parent(new CJWindow(nullptr));
    EXPECT_EQ(parent->GetFont(), &defaultFont) << "without a general font";
    parent->SetFont(&parentFont);
    // Set after the parent was built, so the window checked is the child made afterwards. It takes
    // Body although its parent has a font of its own; under the classic theme the parent's font
    // wins.
    theme.m_Options.m_GeneralFont = GetFontList().Find("Body", -1);
    const std::unique_ptr<CJWindow> child(new CJWindow(parent.get()));
    EXPECT_EQ(child->GetFont(), Font("Body"));
}

TEST_F(SkinThemeFontTest, TheHeadingAndStaticTextFontsFallBackToTheGeneralFontThenTheDefault)
{
    CTenPixelFont defaultFont;
    const DefaultFontScope fontScope(&defaultFont);
    CAlphaSkinData options;
    EXPECT_EQ(options.GetHeadingFont(), &defaultFont);
    EXPECT_EQ(options.GetStaticTextFont(), &defaultFont);
    options.m_GeneralFont = GetFontList().Find("Body", -1);
    options.m_WindowHeadingFont = GetFontList().Find("Heading", -1);
    // The heading has a font of its own and uses it; static text has none, so it falls to the
    // general font.
    EXPECT_EQ(options.GetHeadingFont(), Font("Heading"));
    EXPECT_EQ(options.GetStaticTextFont(), Font("Body"));

    CJWindowAlphaTheme theme;
    theme.m_Options.m_StaticTextFont = GetFontList().Find("Heading", -1);
    CJWindow label(nullptr);
    // Making the skin also sets the font of the label, which is what is checked. The skin is kept
    // in a variable so that it lives until then.
    const std::unique_ptr<CStaticTextSkin> skin(theme.CreateStaticTextSkin(label));
    EXPECT_EQ(label.GetFont(), Font("Heading"));
}
