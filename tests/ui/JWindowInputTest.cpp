#include "ui/JWindow.h"

#include "core/input/TypedKey.h"
#include "core/lists/DynamicList.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JComboBox.h"
#include "ui/controls/JEdit.h"
#include "ui/controls/JListBox.h"
#include "ui/controls/JPopUpListBox.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JSpin.h"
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

namespace {

// The value controls that the wheel steps, each made in a pane and read as a text.
enum class EValueControl { Combo, Spin, Slider, OneRowList };

struct CValueControlKind {
    EValueControl kind;
    const char* name;
};
const CValueControlKind kValueControls[] = {
    {EValueControl::Combo, "a combo box"},
    {EValueControl::Spin, "a spin"},
    {EValueControl::Slider, "a slider"},
    {EValueControl::OneRowList, "a one-row list"},
};

// How the focus came to the control before the wheel turns over it.
enum class EFocusWay { WindowOpened, Clicked, Tabbed, ShiftTabbed, ClickedThenOtherClicked, ClickedThenDialogClosed };

struct CFocusWay {
    EFocusWay way;
    const char* name;
    bool chosen;
};
const CFocusWay kFocusWays[] = {
    {EFocusWay::WindowOpened, "focused by its window opening", false},
    {EFocusWay::Clicked, "clicked", true},
    {EFocusWay::Tabbed, "reached by Tab", true},
    {EFocusWay::ShiftTabbed, "reached by Shift+Tab", true},
    {EFocusWay::ClickedThenOtherClicked, "clicked, then another control clicked", false},
    {EFocusWay::ClickedThenDialogClosed, "clicked, then focused again as a dialog over it closed", false},
};

class WheelChoiceTest : public ToolkitRootTest {
protected:
    WheelChoiceTest()
    {
        for (const char* name : {"Cotton", "Lace", "Linen"})
            m_Fabrics.AddItem(name);
    }

    // A pane whose page scrolls, holding the control in front (so that its opening focuses it) and another tab stop
    // below it; the pane opens on the root.
    void OpenPane(EValueControl kind)
    {
        m_Pane = new CJWindow(nullptr);
        m_Pane->SetRectXYWH(0, 0, 200, 100);
        switch (kind) {
        case EValueControl::Combo: {
            auto* const combo = new CJComboBox(m_Pane, &m_Fabrics, 30, nullptr);
            m_Control = combo;
            m_Face = combo->GetList();
            break;
        }
        case EValueControl::Spin: {
            auto* const spin = new CJSpin(m_Pane);
            m_Control = spin;
            m_Face = spin->GetEdit();
            break;
        }
        case EValueControl::Slider:
            m_Control = m_Face = new CJSlider(m_Pane, 11, 1);
            break;
        case EValueControl::OneRowList: {
            auto* const list = new CJListBox(m_Pane, &m_Fabrics, nullptr, 30, true);
            list->SetVisibleRows(1);
            m_Control = m_Face = list;
            break;
        }
        }
        m_Pane->AddChild(m_Control, CJWindow::PlaceAtOffsets, nullptr, 10, 10,
                         CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent);
        m_Other = new CStop("Other", CRect{120, 60, 170, 70});
        m_Pane->AddChild(m_Other, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        m_Pane->SetContentSize(200, 300);
        m_Pane->EnableScrollBars(true);
        m_Pane->BringChildToFront(m_Control);
        SetValue(kind);
        Add(m_Pane);
    }

    void SetValue(EValueControl kind)
    {
        switch (kind) {
        case EValueControl::Combo: static_cast<CJComboBox*>(m_Control)->SelectItemByData(1, true); break;
        case EValueControl::Spin: m_Control->SetText(CJString("10")); break;
        case EValueControl::Slider: static_cast<CJSlider*>(m_Control)->SetValue(5, true); break;
        case EValueControl::OneRowList: static_cast<CJListBox*>(m_Control)->SelectItemByData(1, true); break;
        }
    }

    std::string Value() const
    {
        if (auto* const slider = dynamic_cast<CJSlider*>(m_Control))
            return std::to_string(slider->GetValue());
        if (auto* const combo = dynamic_cast<CJComboBox*>(m_Control)) {
            CJString text;
            return combo->GetSelectedText(text).GetText();
        }
        if (auto* const list = dynamic_cast<CJListBox*>(m_Control)) {
            CJString text;
            return list->GetSelectedText(text).GetText();
        }
        return m_Control->GetTextCStr();
    }

    static CPoint CentreOf(const CJWindow& window)
    {
        const CRect& rect = window.GetScreenRect();
        return CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
    }
    void ClickOn(const CJWindow& window)
    {
        const CPoint centre = CentreOf(window);
        Click(centre.m_X, centre.m_Y);
    }
    void Tab(bool shift)
    {
        if (shift)
            HoldKey(42);
        Type(TypedTab);
        LetGoKey(42);
    }

    void FocusBy(EFocusWay way)
    {
        switch (way) {
        case EFocusWay::WindowOpened: break;
        case EFocusWay::Clicked: ClickOn(*m_Face); break;
        case EFocusWay::Tabbed:
        case EFocusWay::ShiftTabbed:
            // Away to the other tab stop and back.
            Tab(way == EFocusWay::ShiftTabbed);
            ASSERT_TRUE(m_Other->IsActive());
            Tab(way == EFocusWay::ShiftTabbed);
            break;
        case EFocusWay::ClickedThenOtherClicked:
            ClickOn(*m_Face);
            ClickOn(*m_Other);
            ASSERT_TRUE(m_Other->IsActive());
            m_Pane->BringChildToFront(m_Control);
            break;
        case EFocusWay::ClickedThenDialogClosed: {
            ClickOn(*m_Face);
            auto* const dialog = new CJWindow(nullptr);
            dialog->SetRectXYWH(50, 20, 100, 60);
            dialog->AddChild(new CStop("OK", CRect{10, 10, 40, 20}));
            m_Root->AddChildOnTop(dialog);
            ASSERT_FALSE(m_Control->IsActive());
            Type(TypedReturn);
            dialog->Destroy();
            break;
        }
        }
    }

    CDynamicList m_Fabrics;
    CJWindow* m_Pane = nullptr;
    CJWindow* m_Control = nullptr;
    // Where the player points at the control: a combo box's row, a spin's number.
    CJWindow* m_Face = nullptr;
    CJWindow* m_Other = nullptr;
};

} // namespace

// A value control takes the wheel only once the player chose it, by a click or by Tab, while the focus stays in it;
// the focus its window gave it as it opened, or that came back to it as a dialog closed, is no choice. A control
// that declines leaves the wheel to the page, which scrolls.
TEST_F(WheelChoiceTest, AValueControlTakesTheWheelOnlyOnceThePlayerChoseIt)
{
    for (const CValueControlKind& control : kValueControls)
        for (const CFocusWay& way : kFocusWays) {
            const std::string what = std::string(control.name) + ", " + way.name;
            OpenPane(control.kind);
            FocusBy(way.way);
            ASSERT_TRUE(m_Control->IsActive()) << what;
            const std::string before = Value();
            const CPoint face = CentreOf(*m_Face);
            MoveTo(face.m_X, face.m_Y);
            Wheel(-1.0f);
            EXPECT_EQ(Value() != before, way.chosen)
                << what << ": the value went from " << before << " to " << Value();
            EXPECT_EQ(m_Pane->GetScrollY() == 0, way.chosen)
                << what << ": the page scrolled to " << m_Pane->GetScrollY();
            m_Pane->Destroy();
        }
}

// A combo box's pop-up, opened by a click on its button: a choice in it, or Esc, gives the focus back to the combo
// as chosen, and the wheel then steps it; a press elsewhere that cancels the pop-up chooses nothing, and the wheel
// over the combo scrolls the page.
TEST_F(WheelChoiceTest, AComboBoxIsChosenByWhatThePlayerDidInItsPopUp)
{
    enum class EEnd { RowClicked, Escape, PressElsewhere };
    struct Case {
        EEnd end;
        const char* what;
        bool chosen;
    } const cases[] = {
        {EEnd::RowClicked, "a row clicked", true},
        {EEnd::Escape, "Esc", true},
        {EEnd::PressElsewhere, "a press elsewhere", false},
    };
    for (const Case& c : cases) {
        OpenPane(EValueControl::Combo);
        auto* const combo = static_cast<CJComboBox*>(m_Control);
        ClickOn(*combo->GetDropButton());
        CJPopUpListBox* const popUp = combo->GetPopUp();
        ASSERT_NE(popUp, nullptr) << c.what;
        switch (c.end) {
        case EEnd::RowClicked: {
            // The first row: Cotton.
            const CRect& list = popUp->GetScreenRect();
            Click(list.m_Left + 10, list.m_Top + popUp->GetUnit() + popUp->GetRowHeight() / 2 - popUp->GetScroll());
            EXPECT_EQ(Value(), "Cotton");
            break;
        }
        case EEnd::Escape: Type(TypedEscape); break;
        case EEnd::PressElsewhere: ClickOn(*m_Other); break;
        }
        ASSERT_EQ(combo->GetPopUp(), nullptr) << c.what;
        ASSERT_TRUE(combo->IsActive()) << c.what;
        const std::string before = Value();
        const CPoint face = CentreOf(*m_Face);
        MoveTo(face.m_X, face.m_Y);
        Wheel(-1.0f);
        EXPECT_EQ(Value() != before, c.chosen) << c.what << ": the value went from " << before << " to " << Value();
        EXPECT_EQ(m_Pane->GetScrollY() == 0, c.chosen) << c.what;
        m_Pane->Destroy();
    }
}

namespace {

// A browser behind a property window, as the level editor shows them: the browser holds a type box (a combo box)
// above a list of many rows that scrolls; the property window, in front and over the list's right part, holds a page
// that fits, with a combo box of its own. Neither combo box has been chosen.
class WheelTargetTest : public ToolkitRootTest {
protected:
    WheelTargetTest()
    {
        for (int i = 0; i < 30; ++i)
            m_Costumes.AddItem(("Costume " + std::to_string(i)).c_str());
        for (const char* name : {"Cotton", "Lace", "Linen"})
            m_Fabrics.AddItem(name);
        constexpr uint32_t kAtPixels = CJWindow::LayoutPixelOffsets | CJWindow::LayoutNoGrowParent;

        m_Properties = new CJWindow(nullptr);
        m_Properties->SetRectXYWH(70, 30, 110, 60);
        m_Page = new CJWindow(nullptr);
        m_Page->SetRectXYWH(0, 0, 110, 60);
        m_Properties->AddChild(m_Page, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        m_PageCombo = new CJComboBox(m_Page, &m_Fabrics, 20, nullptr);
        m_Page->AddChild(m_PageCombo, CJWindow::PlaceAtOffsets, nullptr, 10, 10, kAtPixels);
        m_Page->SetContentSize(110, 60);
        m_Page->EnableScrollBars(true);
        Add(m_Properties);

        m_Browser = new CJWindow(nullptr);
        m_Browser->SetRectXYWH(0, 0, 150, 95);
        m_TypeBox = new CJComboBox(m_Browser, &m_Fabrics, 20, nullptr);
        m_Browser->AddChild(m_TypeBox, CJWindow::PlaceAtOffsets, nullptr, 4, 4, kAtPixels);
        m_List = new CJListBox(m_Browser, &m_Costumes, nullptr, 60, false);
        m_Browser->AddChild(m_List, CJWindow::PlaceAtOffsets, nullptr, 4, 24, kAtPixels);
        m_List->SetRectXYWH(4, 24, 140, 66);
        Add(m_Browser);

        m_PageCombo->SelectItemByData(1, true);
        m_TypeBox->SelectItemByData(1, true);
    }

    static CPoint CentreOf(const CJWindow& window)
    {
        const CRect& rect = window.GetScreenRect();
        return CPoint{(rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2};
    }
    static std::string Choice(CJComboBox& combo)
    {
        CJString text;
        return combo.GetSelectedText(text).GetText();
    }

    CDynamicList m_Costumes;
    CDynamicList m_Fabrics;
    CJWindow* m_Properties = nullptr;
    CJWindow* m_Page = nullptr;
    CJComboBox* m_PageCombo = nullptr;
    CJWindow* m_Browser = nullptr;
    CJComboBox* m_TypeBox = nullptr;
    CJListBox* m_List = nullptr;
};

} // namespace

// The wheel goes to the frontmost window under the pointer and the windows it lies in: a window covered there, or
// one the pointer is not over, gets none of it, even with the keyboard's focus; what the window under the pointer
// does not use is lost. Only the list, turned at where nothing covers it, scrolls.
TEST_F(WheelTargetTest, TheWheelReachesOnlyTheFrontmostWindowUnderThePointerAndItsParents)
{
    enum class EAt { PageBlank, PageCombo, TypeBox, List, BareScreen };
    struct Case {
        const char* what;
        bool listFocused; // the list clicked first: its browser comes to the front, the list holds the focus
        EAt at;
        bool listScrolls;
    } const cases[] = {
        {"a bare part of the property window's page that fits, over the list", false, EAt::PageBlank, false},
        {"the property window's combo box, over the list", false, EAt::PageCombo, false},
        {"the browser's type box, above the list that holds the focus", true, EAt::TypeBox, false},
        {"the bare screen, the list holding the focus", true, EAt::BareScreen, false},
        {"the list where nothing covers it", false, EAt::List, true},
    };
    for (const Case& c : cases) {
        ResetInput();
        m_Root->SetActive(true);
        if (c.listFocused) {
            const CPoint row{m_List->GetScreenRect().m_Left + 10, m_List->GetScreenRect().m_Top + 5};
            Click(row.m_X, row.m_Y);
            ASSERT_TRUE(m_List->IsActive()) << c.what;
            ASSERT_EQ(m_Root->GetFrontChild(), m_Browser) << c.what;
        }
        ASSERT_GT(m_List->GetRowCount(), m_List->GetVisibleRows()) << "the list has rows to scroll to";
        ASSERT_EQ(m_Page->GetVerticalScrollBar(), nullptr) << "the page fits";
        const CRect& page = m_Page->GetScreenRect();
        const CRect& list = m_List->GetScreenRect();
        CPoint at{};
        switch (c.at) {
        case EAt::PageBlank: at = CPoint{page.m_Left + 15, page.m_Bottom - 10}; break;
        case EAt::PageCombo: at = CentreOf(*m_PageCombo->GetList()); break;
        case EAt::TypeBox: at = CentreOf(*m_TypeBox->GetList()); break;
        case EAt::List: at = CPoint{list.m_Left + 10, list.m_Top + 10}; break;
        case EAt::BareScreen: at = CPoint{195, 95}; break;
        }
        if (c.at == EAt::PageBlank || c.at == EAt::PageCombo)
            ASSERT_TRUE(list.Contains(at)) << c.what << ": the list lies behind the point";
        MoveTo(at.m_X, at.m_Y);
        const int32_t scroll = m_List->GetTargetScroll();
        Wheel(-1.0f);
        Wheel(-1.0f);
        EXPECT_EQ(m_List->GetTargetScroll() != scroll, c.listScrolls)
            << c.what << ": the list's scroll went from " << scroll << " to " << m_List->GetTargetScroll();
        EXPECT_EQ(Choice(*m_PageCombo), "Lace") << c.what;
        EXPECT_EQ(Choice(*m_TypeBox), "Lace") << c.what;
        m_List->ScrollTo(0);
        m_Root->BringChildToFront(m_Properties);
    }
}
