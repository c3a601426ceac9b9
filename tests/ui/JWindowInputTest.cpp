#include "ui/JWindow.h"

#include "core/input/TypedKey.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JStatic.h"
#include "ui/JFrameWindow.h"

#include "ToolkitRootTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

// A named tab stop that takes every press.
class CStop : public CJWindow {
public:
    CStop(const char* name, const CRect& rect) : CJWindow(nullptr, CJString(name))
    {
        SetRect(rect);
        SetTabStop(true);
    }
    bool OnMouse(const CPoint&, const CPoint&, uint32_t, int32_t&) override { return true; }
};

std::string FrontName(const CJWindow& window)
{
    return window.GetFrontChild() ? window.GetFrontChild()->GetText().GetText() : "";
}

using JWindowInputTest = ToolkitRootTest;

} // namespace

TEST_F(JWindowInputTest, TabWalksTheVisibleTabStopsBothWaysAndWraps)
{
    auto* const panel = Add(new CJWindow(nullptr));
    panel->SetRect(CRect{0, 0, 200, 100});
    for (const char* name : {"One", "Two", "Label", "Hidden"})
        panel->AddChild(new CStop(name, CRect{0, 0, 10, 10}), CJWindow::PlaceKeepRect, nullptr, 0, 0,
                        CJWindow::LayoutNoGrowParent);
    panel->GetFrontChild()->GetNextSibling()->GetNextSibling()->SetTabStop(false);
    panel->GetBackChild()->Show(false, false);

    struct Press {
        bool shift;
        const char* focus;
    } const presses[] = {{false, "Two"}, {false, "One"}, {true, "Two"}, {true, "One"}};
    for (const Press& press : presses) {
        if (press.shift)
            HoldKey(42);
        Type(TypedTab);
        LetGoKey(42);
        EXPECT_EQ(FrontName(*panel), press.focus) << (press.shift ? "Shift+Tab" : "Tab");
        EXPECT_TRUE(panel->GetFrontChild()->IsActive());
    }
    EXPECT_TRUE(GetJWindowDefaults().m_ShowFocusFrames) << "keyboard navigation shows the focus frames";
    Click(150, 90);
    EXPECT_FALSE(GetJWindowDefaults().m_ShowFocusFrames) << "a press hides them";

    auto* const lone = new CJWindow(nullptr);
    lone->AddChild(new CStop("Alone", CRect{0, 0, 10, 10}));
    lone->SetActive(true);
    EXPECT_FALSE(lone->OnKey(TypedTab)) << "Tab in a window with one child does nothing";
    delete lone;
}

TEST_F(JWindowInputTest, AHotKeyOnALabelFocusesTheControlAfterItAndOneOnADisabledControlSoundsAnError)
{
    CSoundRecorder sounds;
    auto* const window = Add(new CJFrameWindow(nullptr, CJString("Fitting")));
    window->SetRect(CRect{0, 0, 200, 100});
    auto* const save = new CJButton(window, "&Save");
    window->AddChild(save, CJWindow::PlaceTopLeft);
    window->AddChild(new CJStatic(window, CJString("&Name:")), CJWindow::PlaceBelowPrevious);
    auto* const name = new CJEdit(window, CJString("Gown"));
    window->AddChild(name, CJWindow::PlaceRightOfPrevious);
    auto* const cut = new CJButton(window, "&Cut");
    window->AddChild(cut, CJWindow::PlaceBelowPrevious);
    cut->SetEnabled(false);
    ASSERT_EQ(window->GetFrontChild(), save);

    // With Alt held the letter is a hot key first.
    HoldKey(56);
    Type('n');
    LetGoKey(56);
    EXPECT_EQ(window->GetFrontChild(), name) << "the label hands its key to the edit after it";
    EXPECT_TRUE(name->IsActive());

    HoldKey(56);
    Type('c');
    LetGoKey(56);
    EXPECT_EQ(sounds.m_Sounds, std::vector<std::string>{"Player Error.wav"});
    EXPECT_EQ(window->GetFrontChild(), name) << "a disabled control takes no focus";
}

namespace {

// A control that is no tab stop and takes its own hot key, as a tool button does; it counts the hot keys it takes.
class CToolKey : public CJWindow {
public:
    explicit CToolKey(const char* text) : CJWindow(nullptr, CJString(text))
    {
        SetParseAmpersands(true);
        SetText(CJString(text));
        SetTakesOwnHotKey(true);
    }
    bool OnHotKey() override
    {
        ++m_HotKeys;
        return true;
    }
    int m_HotKeys = 0;
};

} // namespace

// After a label's key finds its control disabled, the walk goes on from that control: what stands between them is
// passed by. A label whose control wraps round to the front goes on from the label, so the walk still ends.
TEST_F(JWindowInputTest, AfterADisabledMatchTheHotKeyWalkGoesOnFromTheLabelsControl)
{
    struct Case {
        const char* what;
        bool wrapped;
    } const cases[] = {{"the control behind the label", false}, {"the control wrapped round to the front", true}};
    for (const Case& c : cases) {
        CSoundRecorder sounds;
        auto* const window = Add(new CJFrameWindow(nullptr, CJString("Fitting")));
        window->SetRect(CRect{0, 0, 200, 100});
        auto* const name = new CJEdit(window, CJString("Gown"));
        auto* const tool = new CToolKey("&New");
        auto* const label = new CJStatic(window, CJString("&Name:"));
        // Front to back: the label, the tool, the edit; or the edit, the label, the tool.
        for (CJWindow* const child : c.wrapped ? std::vector<CJWindow*>{name, label, tool}
                                               : std::vector<CJWindow*>{label, tool, name})
            window->AddChild(child, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        name->SetEnabled(false);

        HoldKey(56);
        Type('n');
        LetGoKey(56);
        EXPECT_EQ(tool->m_HotKeys, c.wrapped ? 1 : 0) << c.what;
        EXPECT_EQ(sounds.m_Sounds, c.wrapped ? std::vector<std::string>{} : std::vector<std::string>{"Player Error.wav"})
            << c.what;
        window->Destroy();
    }
}

TEST_F(JWindowInputTest, APressOnAnEditSelectsAsTheMouseDragsAcrossTheText)
{
    auto* const edit = Add(new CJEdit(nullptr, CJString("Velvet cape")));
    edit->SetRect(CRect{10, 10, 150, 30});
    const int32_t textX = 10 + edit->GetBevelWidth();
    // Between the characters 1 and 2, then between 5 and 6 (6 pixels each).
    MoveTo(textX + 6, 20);
    Press();
    EXPECT_EQ(edit->GetCapturedButtons(), MouseBitLeft) << "the edit holds the button it was pressed with";
    MoveTo(textX + 30, 20);
    EXPECT_EQ(edit->GetAnchor(), 1);
    EXPECT_EQ(edit->GetCaret(), 5);
    Release();
    EXPECT_EQ(edit->GetCapturedButtons(), 0u);
}

TEST_F(JWindowInputTest, TheDragThresholdHoldsMovesBackUntilTheSquaredDistanceIsReached)
{
    CJWindow window(nullptr);
    window.SetPressPoint(CPoint{100, 100});
    struct Move {
        CPoint point;
        CPoint delta;
        bool past;
        CPoint out;
    } const moves[] = {
        {{102, 101}, {2, 1}, false, {0, 0}},
        {{101, 100}, {-1, -1}, false, {0, 0}},
        {{103, 102}, {2, 2}, true, {3, 2}}, // 13 reaches 10: the whole way from the press point
        {{104, 102}, {1, 0}, true, {1, 0}},
        {{104, 102}, {0, 0}, false, {0, 0}},
    };
    for (const Move& move : moves) {
        CPoint out{-7, -7};
        EXPECT_EQ(window.DragDeltaPastThreshold(move.point, move.delta, out, 10), move.past) << move.point.m_X;
        EXPECT_EQ(out.m_X, move.out.m_X) << move.point.m_X;
        EXPECT_EQ(out.m_Y, move.out.m_Y) << move.point.m_X;
    }
}
