/*
 * Checks message boxes driven through a root window, by typed keys, by mouse clicks and by direct
 * calls on their buttons. In the key and button tests the root's front child tells the outcome: it
 * is the box while that is open, and null once it has closed, because nothing else stands on the
 * root there. Commands that count their runs show whether a button did its work before the box
 * went away.
 */
#include "ui/JMessageBox.h"

#include "core/input/TypedKey.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JStatic.h"

#include "ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class JMessageBoxTest : public ToolkitRootTest {
protected:
    // A box on the root, as the game shows one.
    CJMessageBox* Show(const char* text, CCommand* command = nullptr, int32_t width = 500)
    {
        auto* const box =
            new CJMessageBox(m_Root.get(), CJString("Notice"), CJString(text), nullptr, command, true, width);
        m_Root->AddChildOnTop(box, CJWindow::PlaceCentred);
        return box;
    }
    CJStatic* TextOf(CJMessageBox& box)
    {
        // Walks the children from front to back and stops at the first static control, so buttons
        // standing in front of the text do not matter. The result is null if the box holds no
        // static.
        for (CJWindow* child = box.GetFrontChild(); child; child = child->GetNextSibling())
            if (auto* const text = dynamic_cast<CJStatic*>(child))
                return text;
        return nullptr;
    }
};

} // namespace

TEST_F(JMessageBoxTest, ShowMessageBoxWrapsALongTextAndCentresAModalBox)
{
    // 100 characters of 6 pixels: 600 pixels, wider than the box's 500.
    const std::string text = "Every seam of the bridal gown must be checked twice before the fitting & the "
                             "customer may see it.";
    auto* const window = Add(new CJWindow(nullptr));
    window->ShowMessageBox(CJString("Seams"), CJString(text.c_str()));
    auto* const box = dynamic_cast<CJMessageBox*>(m_Root->GetFrontChild());
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->IsModal());
    const std::string shown = TextOf(*box)->GetText().GetText();
    EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
    EXPECT_NE(shown.find('&'), std::string::npos) << "a message shows its ampersands";
    EXPECT_LE(box->GetWidth(), 200 + 500) << "no wider than the text may be, with margins";
    EXPECT_EQ(std::string(box->GetFirstButton()->GetText().GetText()), "OK");
}

TEST_F(JMessageBoxTest, EnterAndEscapeBothPressTheFirstButtonWhichRunsItsCommandAndCloses)
{
    for (const int32_t key : {TypedReturn, TypedEscape}) {
        // The count starts at zero for each key, and each pass needs a new box because the key
        // closes the one before.
        int runs = 0;
        Show("Done.", new CCountingCommand(runs));
        Type(key);
        EXPECT_EQ(runs, 1) << key;
        EXPECT_EQ(m_Root->GetFrontChild(), nullptr) << key << " leaves the box open";
    }
}

TEST_F(JMessageBoxTest, AddedButtonsStandInARowOfEqualWidthsAndEachClosesTheBox)
{
    int quits = 0;
    auto* const box =
        new CJMessageBox(m_Root.get(), CJString("Quit?"), CJString("Leave the shop?"), nullptr, nullptr, false, 500);
    // The row is equalized while the box is wide enough for two of the widest button.
    CJButton* const quit = box->AddButton(CJString("Leave"), new CCountingCommand(quits));
    m_Root->AddChildOnTop(box, CJWindow::PlaceCentred);
    CJButton* const first = box->GetFirstButton();
    EXPECT_EQ(first->GetWidth(), quit->GetWidth());
    EXPECT_EQ(first->GetRect().m_Top, quit->GetRect().m_Top);
    // The comparison is strict, so the buttons may not even touch: the first must end before the
    // second begins.
    EXPECT_LT(first->GetRect().m_Right, quit->GetRect().m_Left);

    Type(TypedArrowRight);
    EXPECT_EQ(box->GetFrontChild(), quit) << "Right moves to the next button";
    const CRect& rect = quit->GetScreenRect();
    Click((rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2);
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(m_Root->GetFrontChild(), nullptr);

    // A button without a command closes the box at the next update.
    auto* const plain = Show("Noted.");
    plain->GetFirstButton()->Click();
    // The click alone leaves the box in place. Only after Step has run an update is the root
    // empty, so the order of these checks matters.
    EXPECT_EQ(m_Root->GetFrontChild(), plain);
    Step();
    EXPECT_EQ(m_Root->GetFrontChild(), nullptr);
}
