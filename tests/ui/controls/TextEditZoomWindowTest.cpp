/*
 * Checks the enlarged editor that F2 opens from an edit: how its window is set up and how its text
 * returns to the edit. The fixture puts a source edit holding "12" under a root window, and each
 * test opens the zoom through the source's key handler and finds it as the root's front child. The
 * window defaults are global, so the fixture copies them before changing them and puts the copy
 * back at the end.
 */
#include "ui/controls/TextEditZoomWindow.h"

#include "core/input/TypedKey.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"

#include <gtest/gtest.h>

namespace {

class TextEditZoomWindowTest : public testing::Test {
protected:
    TextEditZoomWindowTest() : m_Saved(GetJWindowDefaults())
    {
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        GetJWindowDefaults().m_BevelWidth = -1;
        m_Root.SetFont(&m_Font);
        m_Root.SetRectXYWH(0, 0, 800, 900);
        m_Source = new CJEdit(&m_Root, CJString("12"));
        m_Root.AddChild(m_Source);
        m_Source->SetEnterInsertsLineBreak(true);
        m_Source->SetZoomAllowed(true);
    }
    // Runs before the members are destroyed, so the global defaults stop pointing at m_Font while
    // it still exists.
    ~TextEditZoomWindowTest() override { GetJWindowDefaults() = m_Saved; }

    // Gives null when the front child is no zoom window, so callers assert on the result before
    // using it.
    CTextEditZoomWindow* OpenZoom()
    {
        m_Source->OnKey(TypedF2);
        return dynamic_cast<CTextEditZoomWindow*>(m_Root.GetFrontChild());
    }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
    CJWindow m_Root{nullptr};
    CJEdit* m_Source = nullptr;
};

} // namespace

TEST_F(TextEditZoomWindowTest, OpensAModalEditorWithTheSourcesText)
{
    CTextEditZoomWindow* const zoom = OpenZoom();
    ASSERT_NE(zoom, nullptr);
    EXPECT_STREQ(zoom->GetTextCStr(), "Text Editor");
    EXPECT_TRUE(zoom->IsModal());
    CJEdit& edit = *zoom->GetEdit();
    EXPECT_STREQ(edit.GetTextCStr(), "12");
    EXPECT_TRUE(edit.m_MultiLine);
    EXPECT_FALSE(edit.m_SelectAllOnFocus);
    EXPECT_TRUE(edit.EntersLineBreaks());
    EXPECT_EQ(edit.GetWidth(), 600);
    EXPECT_EQ(edit.GetHeight(), (m_Font.GetLineHeight() + 2) * 25 + 8);
    EXPECT_TRUE(edit.IsActive());
    EXPECT_STREQ(zoom->GetDoneButton()->GetTextCStr(), "DONE");
    EXPECT_GE(zoom->GetDoneButton()->GetRect().m_Top, edit.GetRect().m_Bottom);
}

TEST_F(TextEditZoomWindowTest, DoneHandsTheTextBackThroughTheSourcesValidation)
{
    struct Case {
        const char* typed;
        const char* result;
    } const cases[] = {{"7", "7"}, {"70", "12"}};
    // With the maximum at 50, 7 is accepted, while 70 exceeds it and leaves the source at "12".
    for (const Case& c : cases) {
        m_Source->SetText(CJString("12"));
        m_Source->m_Maximum = 50.0f;
        CTextEditZoomWindow* const zoom = OpenZoom();
        ASSERT_NE(zoom, nullptr);
        zoom->GetEdit()->SetText(CJString(c.typed));
        zoom->GetDoneButton()->Click();
        EXPECT_STREQ(m_Source->GetTextCStr(), c.result) << c.typed;
        EXPECT_TRUE(zoom->IsCloseRequested());
        // The click only requests the close; the root is updated before the next round opens
        // another zoom.
        m_Root.Update(0.0f);
    }
}
