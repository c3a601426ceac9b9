/*
 * Checks a text label: how it sizes itself to its text, when hovering shows a tip, and when it
 * offers its hot key to the control after it. Tips do not appear on a screen; the fixture binds a
 * recording screen window to the screen window service, and each request to show a tip ends up in
 * g_Tips. Tests that look at tips therefore trigger OnHover and read the list. Expected sizes are
 * built from characters 6 pixels wide and bevels of 4.
 */
#include "ui/controls/JStatic.h"

#include "ui/JWindowDefaults.h"
#include "ui/services/ScreenWindowService.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

struct ShownTip {
    std::string text;
    CPoint point;
    bool atMouse;
    int32_t kind;
};
// Shared by all tests of the fixture, whose constructor empties it so that no test sees another's
// tips.
std::vector<ShownTip> g_Tips;

// A screen window that keeps the tips it was asked to show.
class CTipRecorder final : public CNoScreenWindow {
public:
    void ShowToolTip(CJWindow&, const CJString& text, const CPoint& point, bool atMouse, int32_t kind, int32_t,
                     int32_t) override
    {
        // The text is copied into a std::string, so the record does not depend on the caller's
        // string after the call.
        g_Tips.push_back({text.GetText(), point, atMouse, kind});
    }
};

// The order of the members matters: the binding is declared after m_Tips and so ends before the
// recorder is destroyed, and m_Parent comes last so that it goes before the font it uses.
class JStaticTest : public testing::Test {
protected:
    JStaticTest() : m_Saved(GetJWindowDefaults()), m_TipsBinding(GetScreenWindowService(), m_Tips)
    {
        CJWindowDefaults& defaults = GetJWindowDefaults();
        defaults.m_DefaultFont = &m_Font;
        defaults.m_BevelWidth = -1;
        m_Parent.SetFont(&m_Font);
        m_Parent.SetRectXYWH(0, 0, 400, 200);
        g_Tips.clear();
    }
    ~JStaticTest() override { GetJWindowDefaults() = m_Saved; }

    CJStatic* AddLabel(const char* text)
    {
        auto* const label = new CJStatic(&m_Parent, CJString(text));
        m_Parent.AddChild(label, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                          CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
        return label;
    }

    CJWindowDefaults m_Saved;
    CTipRecorder m_Tips;
    CServiceBinding<CScreenWindowService> m_TipsBinding;
    CSixPixelFont m_Font; // characters 6 wide, unit 2, bevel 4
    CJWindow m_Parent{nullptr};
};

} // namespace

TEST_F(JStaticTest, SizesItselfToItsText)
{
    const int32_t lineHeight = m_Font.GetLineHeight();
    // One line takes 6 pixels a character plus 8, so "Hello" is 38 wide. Text with a line break is
    // measured by its longest line and gets 10 instead: "cdef" makes 34.
    struct Case {
        const char* text;
        int32_t width;
        int32_t height;
    } const cases[] = {
        {"Hello", 5 * 6 + 8, lineHeight + 10},
        {"ab", 2 * 6 + 8, lineHeight + 10}, // narrower than an empty label
        {"", 3 * 6 + 8, lineHeight + 10},
        {"ab\ncdef", 4 * 6 + 10, m_Font.GetMultilineHeight(CJString("ab\ncdef"), 4) + 10},
    };
    for (const Case& c : cases) {
        CJStatic label(&m_Parent, CJString(c.text));
        EXPECT_EQ(label.GetWidth(), c.width) << c.text;
        EXPECT_EQ(label.GetHeight(), c.height) << c.text;
        EXPECT_EQ(label.IsMultiLine(), std::string(c.text).find('\n') != std::string::npos) << c.text;
    }
}

// The 14 characters of the first caption give 92 pixels, which "Hi" keeps. Setting the font, even
// the same one, measures again and gives 20.
TEST_F(JStaticTest, OneLineNeverShrinksButANewFontSizesAfresh)
{
    CJStatic label(&m_Parent, CJString("A long caption"));
    const int32_t longWidth = label.GetWidth();
    label.SetText(CJString("Hi"));
    EXPECT_EQ(label.GetWidth(), longWidth);
    label.SetFont(&m_Font);
    EXPECT_EQ(label.GetWidth(), 2 * 6 + 8);

    // The limit shows with the next SetText, which is why the same text is set again.
    label.SetMaxHeight(5);
    label.SetText(CJString("Hi"));
    EXPECT_EQ(label.GetHeight(), 5);

    // SetTextOnly replaces the text without measuring it, so the width stays at 20.
    label.SetTextOnly(CJString("Much longer than before"));
    EXPECT_EQ(label.GetWidth(), 2 * 6 + 8);
    EXPECT_STREQ(label.GetTextCStr(), "Much longer than before");
}

TEST_F(JStaticTest, WrapsToItsWrapWidth)
{
    CJStatic label(&m_Parent);
    label.SetWrapWidth(60);
    label.SetText(CJString("aaa bbb ccc ddd"));
    // 60 less two bevels and 2 leaves 50: one word and a blank per line at 6 pixels a character.
    const CJString text("aaa bbb ccc ddd");
    // The font is asked for the block size at the same inner width of 50, and the 10 pixels taken
    // off are added back. The last check makes sure the text really wrapped, which these two
    // comparisons alone would not show.
    EXPECT_EQ(label.GetWidth(), m_Font.GetTextBlockWidth(text, 50, 4, 0, 0, 0, 0, 0, 0, 0) + 10);
    EXPECT_EQ(label.GetHeight(), m_Font.GetTextBlockHeight(text, 50, 4, 0, 0, 0, 0, 0, 0, 0) + 10);
    EXPECT_GT(label.GetHeight(), 2 * m_Font.GetLineHeight());
}

TEST_F(JStaticTest, ACutShortLabelShowsItsWholeTextOverItself)
{
    // The text is 60 pixels wide in a label of 30 at x 10. The tip starts where the text does: 14
    // on the left after the bevel, and -5 when centred, which is outside the label.
    struct Case {
        EJustification justification;
        int32_t x;
    } const cases[] = {
        {JustifyLeft, 10 + 4},
        {JustifyCenter, 10 + 30 / 2 - 60 / 2},
        {JustifyRight, 10}, // right-aligned text wider than the label starts at its left edge
    };
    for (const Case& c : cases) {
        CJStatic* const label = AddLabel("0123456789");
        // Switched off before the rectangle is set, so that the label stays narrower than its
        // text.
        label->SetAutoSize(false);
        label->SetRectXYWH(10, 20, 30, 20);
        m_Parent.SetRect(m_Parent.GetRect());
        label->SetJustification(c.justification);
        label->SetToolTip(CJString("More"), 3, 0);
        g_Tips.clear();
        EXPECT_TRUE(label->OnHover(CPoint{15, 25}));
        ASSERT_EQ(g_Tips.size(), 1u);
        // The whole text comes first and the label's own tip follows on a new line.
        EXPECT_EQ(g_Tips[0].text, "0123456789\nMore");
        EXPECT_EQ(g_Tips[0].point.m_X, c.x) << c.justification;
        EXPECT_EQ(g_Tips[0].point.m_Y, 20 + 4 + 1);
        EXPECT_FALSE(g_Tips[0].atMouse);
        EXPECT_EQ(g_Tips[0].kind, 3);
        // The label is removed before the next pass adds another at the same place.
        delete label;
    }
}

TEST_F(JStaticTest, AWholeLabelShowsOnlyItsExtraTipAtTheMouse)
{
    CJStatic* const label = AddLabel("Fits");
    EXPECT_FALSE(label->OnHover(CPoint{3, 3}));
    EXPECT_TRUE(g_Tips.empty());

    label->SetToolTip(CJString("Extra"), 1, 0);
    EXPECT_TRUE(label->OnHover(CPoint{3, 3}));
    ASSERT_EQ(g_Tips.size(), 1u);
    EXPECT_EQ(g_Tips[0].text, "Extra");
    EXPECT_TRUE(g_Tips[0].atMouse);

    // The last argument decides the place: with 0 the tip went to the mouse, with 1 it does not.
    // The list is not cleared in between, so this tip is the second entry.
    label->SetToolTip(CJString("Extra"), 1, 1);
    EXPECT_TRUE(label->OnHover(CPoint{3, 3}));
    ASSERT_EQ(g_Tips.size(), 2u);
    EXPECT_FALSE(g_Tips[1].atMouse);
}

// The answer depends on the next child in the parent's order. It is yes only if that child is a
// tab stop and does not want a hot key itself.
TEST_F(JStaticTest, LendsItsHotKeyToATabStopAfterIt)
{
    CJStatic* const label = AddLabel("Name");
    EXPECT_FALSE(label->WantsAutoHotKey());

    auto* const field = new CJWindow(&m_Parent);
    m_Parent.AddChild(field);
    EXPECT_FALSE(label->WantsAutoHotKey());
    field->SetTabStop(true);
    EXPECT_TRUE(label->WantsAutoHotKey());

    // Not when the control after it wants a hot key of its own.
    m_Parent.RemoveChild(field);
    CJStatic* const second = AddLabel("Other");
    second->SetTabStop(true);
    m_Parent.AddChild(field);
    EXPECT_TRUE(second->WantsAutoHotKey());
    EXPECT_FALSE(label->WantsAutoHotKey());
}

TEST_F(JStaticTest, TakesItsSkinFromTheTheme)
{
    CJStatic label(&m_Parent, CJString("Skinned"));
    EXPECT_NE(label.GetSkin(), nullptr);
}
