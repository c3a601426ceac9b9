/*
 * Checks a spin control, which joins a number edit with an up and a down button. Keys, wheel and
 * right drags all step the number held as text, and the tests read the result back from that text.
 * A step also runs the spin's command and sends a code to the parent, and one that would leave the
 * range plays an error sound. The fixture catches all three: m_Runs counts commands, m_Parent
 * records codes and m_Sounds counts error sounds.
 */
#include "ui/controls/JSpin.h"

#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "object/commands/Command.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"
#include "ui/JWindowDefaults.h"
#include "ui/themes/JWindowClassicTheme.h"

#include "../themes/ThemeTestSupport.h"
#include "../ToolkitRootTest.h"

#include "RecordingParentWindow.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

// Counts the error sounds; buttons play their own click sounds besides.
class CSoundCounter : public CGamePlugIn {
public:
    // The type is compared first because the cast below is unchecked. Any sound message is
    // reported as handled, but only the error sound adds to the count.
    bool HandleMessage(CMessage& message) override
    {
        if (message.GetType() != CPlaySoundMessage::GetTypeId())
            return false;
        if (static_cast<CPlaySoundMessage&>(message).m_SoundName.Compare("Player Error.wav") == 0)
            ++m_Count;
        return true;
    }
    int m_Count = 0;
};

// Builds one spin per test inside temporary window defaults. The members, m_Runs among them, are
// initialized before the constructor body hands m_Runs to the command.
class JSpinTest : public testing::Test {
protected:
    JSpinTest() : m_Saved(GetJWindowDefaults())
    {
        GetJWindowDefaults().m_DefaultFont = &m_Font;
        GetJWindowDefaults().m_BevelWidth = -1;
        m_Parent.SetFont(&m_Font);
        m_Spin = new CJSpin(&m_Parent);
        m_Parent.AddChild(m_Spin, CJWindow::PlaceKeepRect, nullptr, 0, 0,
                          CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
        m_Spin->SetCommand(new CCountingCommand(m_Runs));
    }
    ~JSpinTest() override { GetJWindowDefaults() = m_Saved; }

    CJWindowDefaults m_Saved;
    CSixPixelFont m_Font;
    CRecordingParentWindow m_Parent{400, 200};
    CSoundCounter m_Sounds;
    CJSpin* m_Spin = nullptr;
    int m_Runs = 0;
};

} // namespace

// The expected sizes derive from the font and the edit: five characters of 6 pixels plus 4 make it
// 34 wide, and the buttons are three quarters of its height wide. Only the spin is a tab stop, so
// Tab visits the group once.
TEST_F(JSpinTest, LaysOutAnEditAndTwoButtonsBesideIt)
{
    CJEdit& edit = *m_Spin->GetEdit();
    CJButton& up = *m_Spin->GetUpButton();
    CJButton& down = *m_Spin->GetDownButton();
    EXPECT_EQ(edit.GetRect().m_Left, 0);
    EXPECT_EQ(edit.GetRect().m_Top, 0);
    EXPECT_EQ(edit.GetWidth(), 5 * 6 + 4);
    EXPECT_TRUE(edit.m_NumbersOnly);
    EXPECT_FALSE(edit.IsTabStop());
    const int32_t height = edit.GetHeight();
    EXPECT_EQ(up.GetRect().m_Left, edit.GetRect().m_Right);
    EXPECT_EQ(up.GetRect().m_Top, 0);
    EXPECT_EQ(up.GetWidth(), height * 3 / 4);
    EXPECT_EQ(up.GetHeight(), (height + 2) / 2);
    EXPECT_EQ(down.GetRect().m_Left, up.GetRect().m_Left);
    EXPECT_EQ(down.GetRect().m_Top, up.GetRect().m_Bottom);
    EXPECT_TRUE(m_Spin->IsTabStop());
    EXPECT_FALSE(up.IsTabStop());
}

// A step that lands on a limit is silent, as 254 to 255 is, and one that would pass it is held
// there with a sound. A number already outside, such as 300, is brought back to 255.
TEST_F(JSpinTest, StepsWithinItsRange)
{
    m_Spin->m_Maximum = 255.0f;
    struct Case {
        const char* text;
        int32_t key;
        float value;
        int sounds;
    } const cases[] = {
        {"254", TypedArrowUp, 255.0f, 0}, {"255", TypedArrowUp, 255.0f, 1}, {"300", TypedArrowUp, 255.0f, 1},
        {"0", TypedArrowDown, 0.0f, 1},   {"7", TypedArrowDown, 6.0f, 0},
    };
    for (const Case& c : cases) {
        m_Spin->SetText(CJString(c.text));
        // Cleared after SetText, so that only the key's effects are counted.
        m_Sounds.m_Count = 0;
        m_Runs = 0;
        m_Parent.m_Codes.clear();
        EXPECT_TRUE(m_Spin->OnKey(c.key));
        EXPECT_FLOAT_EQ(m_Spin->GetText().ToFloat(), c.value) << c.text;
        EXPECT_EQ(m_Sounds.m_Count, c.sounds) << c.text;
        // The command runs and the parent is told even when the step was held at the limit and the
        // number stayed the same.
        EXPECT_EQ(m_Runs, 1);
        EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{1});
    }
}

TEST_F(JSpinTest, TheWheelAndARightDragStepToo)
{
    m_Spin->SetText(CJString("10"));
    m_Spin->m_Step = 2.0f;
    // The wheel steps the spin only once the player chose it, the focus still on it, and with the pointer over it.
    const CRect& shown = m_Spin->GetScreenRect();
    const CPoint over{shown.m_Left + 1, shown.m_Top + 1};
    EXPECT_FALSE(m_Spin->OnMouseWheel(1, over)) << "without the focus";
    m_Parent.SetActive(true);
    EXPECT_FALSE(m_Spin->OnMouseWheel(1, over)) << "focused, but not chosen";
    // This completes the conditions for the wheel: focus first, then a choice made by a press at
    // this point.
    m_Parent.NoteFocusChosenByPress(over);
    EXPECT_FALSE(m_Spin->OnMouseWheel(1, CPoint{shown.m_Right + 5, shown.m_Top + 1})) << "with the pointer elsewhere";
    EXPECT_STREQ(m_Spin->GetTextCStr(), "10");
    EXPECT_TRUE(m_Spin->OnMouseWheel(1, over));
    EXPECT_STREQ(m_Spin->GetTextCStr(), "12") << "numbers show in the short float form";
    m_Spin->m_Step = 0.5f;
    EXPECT_TRUE(m_Spin->OnMouseWheel(1, over));
    EXPECT_STREQ(m_Spin->GetTextCStr(), "12.5");
    m_Spin->SetText(CJString("12"));
    m_Spin->m_Step = 2.0f;
    EXPECT_TRUE(m_Spin->OnMouseWheel(-1, over));
    EXPECT_FLOAT_EQ(m_Spin->GetText().ToFloat(), 10.0f);
    int32_t cursor = 0;
    // Screen y grows downwards, so a movement of -3 is upwards and adds three steps of 2 to 10.
    // The same movement with the left button is not taken.
    EXPECT_TRUE(m_Spin->OnMouse(CPoint{}, CPoint{0, -3}, MouseBitRight, cursor));
    EXPECT_EQ(cursor, 10);
    EXPECT_FLOAT_EQ(m_Spin->GetText().ToFloat(), 16.0f);
    EXPECT_FALSE(m_Spin->OnMouse(CPoint{}, CPoint{0, -3}, MouseBitLeft, cursor));
}

// A step adds to the number as it reads and shows the sum's shortest text: no float drift (0.6 and 0.1 are not
// 0.70000005) and no digits cut (1234567 is not 1.23457e+06, which reads back as 1234570).
TEST_F(JSpinTest, StepsTheNumberAsItReadsAndShowsTheSumWhole)
{
    // The texts are compared as strings, because a float comparison would let 0.70000005 pass as
    // 0.7. The maximum is left at its default here, which has to let 1234567 through.
    struct Case {
        const char* text;
        float step;
        int32_t key;
        const char* shown;
    } const cases[] = {
        {"0.6", 0.1f, TypedArrowUp, "0.7"},
        {"1.05", 0.01f, TypedArrowDown, "1.04"},
        {"1234566", 1.0f, TypedArrowUp, "1234567"},
        {"-0.25", 0.25f, TypedArrowUp, "0"},
    };
    for (const Case& c : cases) {
        m_Spin->SetText(CJString(c.text));
        m_Spin->m_Step = c.step;
        EXPECT_TRUE(m_Spin->OnKey(c.key));
        EXPECT_STREQ(m_Spin->GetTextCStr(), c.shown) << c.text;
    }
}

TEST_F(JSpinTest, PassesTheEditsChangesOn)
{
    m_Spin->SetText(CJString(""));
    // The key goes to the inner edit, not to the spin, to show that typing there updates the
    // spin's text and is passed on.
    m_Spin->GetEdit()->OnKey('4');
    EXPECT_STREQ(m_Spin->GetTextCStr(), "4");
    // Nothing was cleared after SetText, so a single code and a single run also show that setting
    // the text from code reports nothing.
    EXPECT_EQ(m_Parent.m_Codes, std::vector<int32_t>{1});
    EXPECT_EQ(m_Runs, 1);
    // Letters never reach a number.
    m_Spin->GetEdit()->OnKey('x');
    EXPECT_STREQ(m_Spin->GetTextCStr(), "4");
}
