#include "ui/ScreenWindow.h"

#include "core/input/TypedKey.h"
#include "ui/controls/JButton.h"
#include "ui/controls/JStatic.h"
#include "ui/CursorTable.h"
#include "ui/JFrameWindow.h"

#include "ToolkitRootTest.h"

#include "platform/system/Clock.h"
#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using CPoint = CJWindow::CPoint;

std::vector<std::string> g_Log;

// Takes every press on itself and says what reached its own handlers.
class CRecorder : public CJWindow {
public:
    CRecorder(const char* name, const CRect& rect) : CJWindow(nullptr), m_Name(name) { SetRect(rect); }

    // A captured move that goes nowhere (the root's refresh after a press) is not a drag.
    bool OnMouse(const CPoint&, const CPoint& delta, uint32_t, int32_t&) override
    {
        if (!GetCapturedButtons())
            g_Log.push_back(m_Name + " press");
        else if (delta.m_X != 0 || delta.m_Y != 0)
            g_Log.push_back(m_Name + " drag");
        return true;
    }
    void OnMouseRelease(const CPoint&, uint32_t) override { g_Log.push_back(m_Name + " release"); }
    void OnMouseCancel(uint32_t) override { g_Log.push_back(m_Name + " cancel"); }
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override
    {
        if (!CJWindow::OnDoubleClick(button, point, handled))
            g_Log.push_back(m_Name + " double");
        return true;
    }
    bool OnMouseWheel(int32_t notches, const CPoint& point) override
    {
        if (!CJWindow::OnMouseWheel(notches, point))
            g_Log.push_back(m_Name + " wheel");
        return true;
    }
    bool OnKey(int32_t key) override
    {
        if (!CJWindow::OnKey(key))
            g_Log.push_back(m_Name + " key");
        return true;
    }
    bool Copy(bool) override { return Record("copy"); }
    bool Paste(bool) override { return Record("paste"); }
    bool Cut(bool) override { return Record("cut"); }
    bool Delete(bool) override { return Record("delete"); }

    bool Record(const char* what)
    {
        g_Log.push_back(m_Name + " " + what);
        return true;
    }

    std::string m_Name;
};

// Opens a frame window at the top left of the root, clear of the pointer, as the level button opens the sorter.
class CWindowOpeningCommand : public CCommand {
public:
    CWindowOpeningCommand(CScreenWindow& root, int& opened) : m_Root(root), m_Opened(opened) {}
    void Execute() override
    {
        auto* const window = new CJFrameWindow(&m_Root, CJString("Level Sorter"));
        window->SetRect(CRect{0, 0, 60, 30});
        m_Root.AddChildOnTop(window);
        ++m_Opened;
    }

private:
    CScreenWindow& m_Root;
    int& m_Opened;
};

class ScreenWindowTest : public ToolkitRootTest {
protected:
    ScreenWindowTest() { g_Log.clear(); }
};

} // namespace

// A, in front of B where they overlap, then a disabled D and a hidden H; an optional modal M over everything.
TEST_F(ScreenWindowTest, HandsEachPressMoveReleaseWheelAndKeyToTheWindowThatMustHaveIt)
{
    struct Step {
        // m move, d press, u release, t press and release in one update, q the same and a move on to the point,
        // c double click, w wheel, k key
        char op;
        int32_t x = 0;
        int32_t y = 0;
    };
    struct Case {
        const char* what;
        bool modal;
        std::vector<Step> steps;
        std::vector<std::string> log;
        const char* front; // the root's front child afterwards
    };
    const std::vector<Case> cases = {
        {"a click on A", false, {{'m', 20, 20}, {'d'}, {'u'}}, {"A press", "A release"}, "A"},
        {"the release goes to the window that took the press, wherever it is",
         false, {{'m', 20, 20}, {'d'}, {'m', 150, 80}, {'u'}}, {"A press", "A drag", "A release"}, "A"},
        {"where A covers B, A takes the press", false, {{'m', 50, 50}, {'d'}, {'u'}}, {"A press", "A release"}, "A"},
        {"a press on B raises it", false, {{'m', 90, 80}, {'d'}, {'u'}}, {"B press", "B release"}, "B"},
        {"a disabled window takes nothing", false, {{'m', 130, 20}, {'d'}, {'u'}}, {}, "A"},
        {"a hidden window takes nothing", false, {{'m', 130, 70}, {'d'}, {'u'}}, {}, "A"},
        {"a press and release within one update is a click", false, {{'m', 20, 20}, {'t'}}, {"A press", "A release"},
         "A"},
        {"a quick click on B whose pointer went on to A before the update clicks B", false,
         {{'m', 90, 80}, {'q', 20, 20}}, {"B press", "B release"}, "B"},
        {"the second press of a double click is a double click", false, {{'m', 20, 20}, {'c'}, {'u'}},
         {"A double"}, "A"},
        {"the wheel goes to the window under the pointer, not to the active one", false, {{'m', 90, 80}, {'w'}},
         {"B wheel"}, "A"},
        {"where A covers B, A takes the wheel", false, {{'m', 50, 50}, {'w'}}, {"A wheel"}, "A"},
        {"the wheel where no window is, over a disabled window or a hidden one, goes nowhere", false,
         {{'m', 180, 90}, {'w'}, {'m', 130, 20}, {'w'}, {'m', 130, 70}, {'w'}}, {}, "A"},
        {"the raised window takes the keys, and the wheel still goes where the pointer is", false,
         {{'m', 90, 80}, {'d'}, {'u'}, {'m', 20, 20}, {'w'}, {'k'}}, {"B press", "B release", "A wheel", "B key"}, "B"},
        {"keys go to the active window", false, {{'k'}}, {"A key"}, "A"},
        {"a modal window takes presses anywhere", true, {{'m', 20, 20}, {'d'}, {'u'}}, {"M press", "M release"}, "M"},
        {"behind a modal window nothing gets the wheel, and keys go to the modal one", true,
         {{'m', 20, 20}, {'w'}, {'k'}}, {"M key"}, "M"},
        {"the wheel over a modal window is its", true, {{'m', 160, 15}, {'w'}}, {"M wheel"}, "M"},
    };
    for (const Case& c : cases) {
        ResetInput();
        m_Root = std::make_unique<CScreenWindow>(&m_Canvas, &m_Font);
        Add(new CRecorder("A", CRect{10, 10, 60, 60}));
        Add(new CRecorder("B", CRect{40, 40, 100, 90}));
        Add(new CRecorder("D", CRect{120, 10, 160, 50}))->SetEnabled(false);
        Add(new CRecorder("H", CRect{120, 60, 160, 90}))->Show(false, false);
        if (c.modal) {
            auto* const modal = new CRecorder("M", CRect{150, 5, 190, 25});
            modal->SetModal(true);
            m_Root->AddChildOnTop(modal);
        }
        g_Log.clear();
        for (const Step& step : c.steps) {
            switch (step.op) {
            case 'm': MoveTo(step.x, step.y); break;
            case 'd': Press(); break;
            case 'u': Release(); break;
            case 't':
            case 'q':
                GetMouseState().SetButtons(MouseBitLeft);
                GetMouseState().SetButtons(0);
                if (step.op == 'q')
                    GetMouseState().SetPosition(step.x, step.y);
                ToolkitRootTest::Step();
                break;
            case 'c': DoubleClick(); break;
            case 'w': Wheel(1.0f); break;
            case 'k': Type('k'); break;
            }
        }
        EXPECT_EQ(g_Log, c.log) << c.what;
        EXPECT_EQ(static_cast<CRecorder*>(m_Root->GetFrontChild())->m_Name, c.front) << c.what;
    }
}

TEST_F(ScreenWindowTest, KeysNoWindowTakesBecomeClipboardCommandsUnlessAPlugInTookThem)
{
    Add(new CRecorder("A", CRect{10, 10, 60, 60}));
    struct Case {
        int32_t key;
        int32_t heldScan; // 0: none
        const char* command;
    } const cases[] = {
        {3, 0, "A copy"},           {4, 0, "A copy"},          {TypedInsert, 42, "A paste"},
        {TypedInsert, 29, "A copy"}, {TypedInsert, 0, nullptr}, {TypedDelete, 42, "A cut"},
        {TypedDelete, 0, "A delete"}, {22, 0, "A paste"},       {24, 0, "A cut"},
        {'q', 0, nullptr},
    };
    // The recorder takes no key of its own here: it is not the active window.
    m_Root->GetFrontChild()->SetActive(false);
    for (const Case& c : cases) {
        g_Log.clear();
        if (c.heldScan)
            HoldKey(c.heldScan);
        const bool taken = m_Root->OnKey(c.key);
        if (c.heldScan)
            LetGoKey(c.heldScan);
        EXPECT_EQ(taken, c.command != nullptr) << c.key;
        EXPECT_EQ(g_Log, c.command ? std::vector<std::string>{c.command} : std::vector<std::string>{}) << c.key;
    }

    // A plug-in that turns the key into a command of the game keeps it from the clipboard.
    class CTakesCtrlX : public CGamePlugIn {
    public:
        bool HandleMessage(CMessage& message) override
        {
            return message.GetType() == CCharacterTypedMessage::GetTypeId() &&
                   static_cast<CCharacterTypedMessage&>(message).m_Code == 24;
        }
    } plugIn;
    g_Log.clear();
    EXPECT_TRUE(m_Root->OnKey(24));
    EXPECT_TRUE(g_Log.empty());
}

TEST_F(ScreenWindowTest, AHeldButtonRepeatsAfterTheKeyboardDelayAtItsRateOnlyOverTheButton)
{
    const TestClockScope clock(10000);
    ResetInput();
    m_Root = std::make_unique<CScreenWindow>(&m_Canvas, &m_Font);
    int clicks = 0;
    auto* const button = Add(new CJButton(nullptr, "Up"));
    button->SetRect(CRect{10, 10, 40, 30});
    button->SetRepeatWhileHeld(true);
    button->SetCommand(new CCountingCommand(clicks));

    MoveTo(20, 20);
    Press();
    // The desktop's settings on these machines: the first repeat after 0.5 s, then every 33 ms.
    struct Tick {
        uint32_t ms;
        CPoint pointer;
        int clicks;
    } const ticks[] = {
        {499, {20, 20}, 0}, {1, {20, 20}, 1}, {32, {20, 20}, 1}, {1, {20, 20}, 2},
        {33, {20, 20}, 3},  {33, {90, 90}, 3}, {33, {20, 20}, 4},
    };
    for (const Tick& tick : ticks) {
        platform::AdvanceTestClock(tick.ms);
        GetMouseState().SetPosition(tick.pointer.m_X, tick.pointer.m_Y);
        Step();
        EXPECT_EQ(clicks, tick.clicks) << "after " << tick.ms << " ms more";
    }
    Release();
    EXPECT_EQ(clicks, 4) << "a button that repeated does not click again on its release";
    m_Root.reset();
}

TEST_F(ScreenWindowTest, EscapeDuringADragPutsThePointerAndTheWindowBack)
{
    auto* const window = Add(new CJFrameWindow(nullptr, CJString("Till")));
    window->SetRect(CRect{20, 20, 120, 80});
    auto* const other = Add(new CRecorder("B", CRect{150, 10, 190, 90}));
    m_Root->BringChildToFront(window);
    MoveTo(60, 50);
    Press();
    MoveTo(70, 55);
    EXPECT_EQ(window->GetRect().m_Left, 30);
    Type(TypedEscape);
    int32_t x = 0;
    int32_t y = 0;
    GetMouseState().GetPosition(x, y);
    EXPECT_EQ(x, 60);
    EXPECT_EQ(y, 50);
    EXPECT_EQ(window->GetRect().m_Left, 20) << "the window follows the pointer back";
    EXPECT_EQ(window->GetCapturedButtons(), 0u);
    MoveTo(80, 60);
    EXPECT_EQ(window->GetRect().m_Left, 20) << "a cancelled drag moves nothing more";
    Release();
    EXPECT_TRUE(g_Log.empty()) << other->m_Name << " heard the release of a press it never took";
}

TEST_F(ScreenWindowTest, AToolTipShowsUnderTheCursorStaysOnTheScreenAndGoesOverTheBareScreen)
{
    auto* const button = Add(new CJButton(nullptr, "Hem"));
    button->SetRect(CRect{150, 70, 190, 90});
    button->SetToolTip(CJString("Takes up the hem of the gown"), 1);
    MoveTo(160, 80);
    EXPECT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Takes up the hem of the gown");
    const CRect tip = m_Root->GetToolTipRect();
    // The text wraps at 0.8 of the screen's width (160 pixels: 23 characters of 6), and the tip, which would start
    // below the cursor and run off the screen, keeps 3 pixels from the right and bottom edges.
    EXPECT_EQ(tip.GetWidth(), 23 * 6);
    EXPECT_EQ(tip.m_Right, 200 - 3);
    EXPECT_EQ(tip.m_Bottom, 100 - 3);

    MoveTo(20, 20);
    EXPECT_TRUE(m_Root->GetToolTipText().IsEmpty()) << "the bare screen hides the tip";
}

// The level button and the level sorter: a press that opens another window takes its control's tip away, and it
// shows again only when the pointer moves on the control; a press that opens nothing leaves it.
TEST_F(ScreenWindowTest, AToolTipGoesWhenItsControlsPressOpensAnotherWindow)
{
    int opened = 0;
    auto* const level = Add(new CJButton(nullptr, "1"));
    level->SetRect(CRect{150, 70, 190, 90});
    level->SetToolTip(CJString("Select Level / Level Sorter"), 1);
    level->SetCommand(new CWindowOpeningCommand(*m_Root, opened));
    auto* const next = Add(new CJButton(nullptr, ">"));
    next->SetRect(CRect{150, 40, 190, 60});
    next->SetToolTip(CJString("Next Level"), 1);

    Click(160, 50);
    EXPECT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Next Level") << "a press that opens nothing";
    Click(160, 80);
    ASSERT_EQ(opened, 1);
    EXPECT_TRUE(m_Root->GetToolTipText().IsEmpty()) << "the tip stayed over the window its press opened";
    Step();
    EXPECT_TRUE(m_Root->GetToolTipText().IsEmpty()) << "the tip came back with the pointer still";
    MoveTo(161, 80);
    EXPECT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Select Level / Level Sorter")
        << "the pointer moved on the control";
}

// A property window's page of labels, each with its tip: the wheel scrolls the label under the pointer away, and its
// tip goes with it, to show again only when the pointer moves, for the label then under it. A wheel no window takes
// leaves the tip.
TEST_F(ScreenWindowTest, AToolTipGoesWhenTheWheelScrollsItsControlFromUnderThePointer)
{
    auto* const page = Add(new CJWindow(nullptr));
    page->SetRect(CRect{0, 0, 120, 100});
    std::vector<CJStatic*> labels;
    for (int i = 0; i < 20; ++i) {
        auto* const label = new CJStatic(page, CJString(("Row " + std::to_string(i)).c_str()));
        label->SetToolTip(CJString(("Tip of row " + std::to_string(i)).c_str()), 0, 0);
        page->AddChild(label, CJWindow::PlaceKeepRect, nullptr, 0, 0, CJWindow::LayoutNoGrowParent);
        label->SetRectXYWH(10, 10 + 20 * i, 60, 12);
        labels.push_back(label);
    }
    page->SetContentSize(120, 420);
    page->EnableScrollBars(true);
    auto* const button = Add(new CJButton(nullptr, "Hem"));
    button->SetRect(CRect{150, 10, 190, 30});
    button->SetToolTip(CJString("Takes up the hem"), 1);

    MoveTo(20, 15);
    ASSERT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Tip of row 0");
    Wheel(-1.0f);
    ASSERT_GT(page->GetScrollY(), 0);
    ASSERT_FALSE(labels[0]->GetScreenClipRect().Contains(CPoint{20, 15}));
    EXPECT_TRUE(m_Root->GetToolTipText().IsEmpty()) << "the tip stayed after its label scrolled away";
    Step();
    EXPECT_TRUE(m_Root->GetToolTipText().IsEmpty()) << "the tip came back with the pointer still";
    MoveTo(21, 15);
    std::string under;
    for (const CJStatic* const label : labels)
        if (label->GetScreenClipRect().Contains(CPoint{21, 15}))
            under = "Tip of row " + std::string(label->GetTextCStr()).substr(4);
    ASSERT_FALSE(under.empty()) << "the page scrolled to " << page->GetScrollY() << ", a gap under the pointer";
    EXPECT_EQ(std::string(m_Root->GetToolTipText().GetText()), under) << "the pointer moved";

    MoveTo(160, 20);
    ASSERT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Takes up the hem");
    Wheel(-1.0f);
    EXPECT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Takes up the hem") << "a wheel nothing took";
}

// A window as small as the New Player dialog: the tip of its top control would fall, under the cursor, over the
// buttons below, and there is no room beside the control; it stands where it covers no control of the window.
TEST_F(ScreenWindowTest, AToolTipStandsClearOfTheOtherControlsOfItsWindowAndOnTheScreen)
{
    auto* const window = Add(new CJFrameWindow(nullptr, CJString("New Player")));
    window->SetRect(CRect{20, 10, 180, 75});
    auto* const kids = new CJButton(window, "Kids");
    window->AddChild(kids);
    kids->SetRect(CRect{10, 5, 150, 20});
    kids->SetToolTip(CJString("Never lose"), 1);
    auto* const save = new CJButton(window, "Save");
    window->AddChild(save);
    save->SetRect(CRect{10, 25, 75, 40});
    auto* const cancel = new CJButton(window, "Cancel");
    window->AddChild(cancel);
    cancel->SetRect(CRect{85, 25, 150, 40});
    MoveTo(60, 22);
    ASSERT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Never lose");
    const CRect tip = m_Root->GetToolTipBounds();
    for (const CJWindow* const other : {static_cast<const CJWindow*>(kids), static_cast<const CJWindow*>(save),
                                        static_cast<const CJWindow*>(cancel)}) {
        CRect overlap;
        EXPECT_FALSE(overlap.Intersect(tip, other->GetScreenRect()))
            << "the tip at " << tip.m_Left << "," << tip.m_Top << " covers " << other->GetText().GetText();
    }
    EXPECT_TRUE(tip.m_Left >= 0 && tip.m_Top >= 0 && tip.m_Right <= 200 && tip.m_Bottom <= 100)
        << "the tip runs off the screen: " << tip.m_Left << "," << tip.m_Top << " to " << tip.m_Right << ","
        << tip.m_Bottom;
    EXPECT_GE(tip.m_Top, 75) << "no room in the window, above the window runs off the screen: it stands below it";
}

// A window as tall as the screen whose rows leave no room near a label: its tip goes beside the window, not up over
// the window's title, where it would be held on the screen.
TEST_F(ScreenWindowTest, AToolTipLeavesItsWindowsTitleReadable)
{
    auto* const window = Add(new CJFrameWindow(nullptr, CJString("Fitting Room : CStationType")));
    window->SetRect(CRect{0, 0, 110, 100});
    const int32_t title = window->GetTopInset();
    ASSERT_GT(title, 0);
    const auto row = [window](const char* text, const CRect& rect) {
        auto* const control = new CJButton(window, text);
        window->AddChild(control);
        control->SetRect(rect);
        return control;
    };
    CJButton* label = nullptr;
    for (int32_t top = title; top + 11 <= 100; top += 12) {
        CJButton* const made = row("Label", CRect{2, top, 50, top + 11});
        label = label ? label : made;
        row("Value", CRect{52, top, 100, top + 11});
    }
    label->SetToolTip(CJString("Automatically"), 1);
    const CRect& rect = label->GetScreenRect();
    MoveTo((rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2);
    ASSERT_EQ(std::string(m_Root->GetToolTipText().GetText()), "Automatically");
    const CRect tip = m_Root->GetToolTipBounds();
    CRect overlap;
    EXPECT_FALSE(overlap.Intersect(tip, TitleBarOf(*window)))
        << "the tip at " << tip.m_Left << "," << tip.m_Top << " covers the window's title";
    for (CJWindow* control = window->GetFrontChild(); control; control = control->GetNextSibling())
        EXPECT_FALSE(overlap.Intersect(tip, control->GetScreenRect()))
            << "the tip at " << tip.m_Left << "," << tip.m_Top << " covers " << control->GetText().GetText();
}

// The places a tip tries, in turn: where it was asked for, beside the control, beside the window; the first clear of
// every control, else the nearest place on the screen that is, else the first clear of its own window's.
TEST_F(ScreenWindowTest, ATipTakesThePlaceNearestItsControlThatCoversNoControl)
{
    const CRect screen{0, 0, 400, 300};
    const CRect control{90, 80, 150, 98};
    const CRect window{50, 50, 250, 150};
    const CRect wanted{100, 100, 160, 120};
    const auto at = [](const CRect& rect) { return std::to_string(rect.m_Left) + "," + std::to_string(rect.m_Top); };
    EXPECT_EQ(at(PlaceToolTipClear(wanted, control, window, screen, {}, {})), "100,100") << "nothing in the way";
    // A button below the control: the tip goes above the control, 4 pixels off it.
    const std::vector<CRect> below = {CRect{90, 100, 150, 130}};
    EXPECT_EQ(at(PlaceToolTipClear(wanted, control, window, screen, below, {})), "100,56");
    // Above it stands a control of another window: right of the control, level with its top.
    const std::vector<CRect> behind = {CRect{100, 50, 160, 78}};
    EXPECT_EQ(at(PlaceToolTipClear(wanted, control, window, screen, below, behind)), "154,80");
    // Held within the screen: the place below the window runs off its bottom, so it is lifted.
    const CRect low{100, 270, 160, 290};
    EXPECT_EQ(at(PlaceToolTipClear(low, control, window, CRect{0, 0, 400, 280}, {}, {})), "100,260");
    // Every place beside the control and beside its window covered: the nearest place on the screen clear of every
    // control by the gap, here below the other window's controls under the window.
    const std::vector<CRect> around = {CRect{50, 50, 250, 80}, CRect{50, 80, 90, 98}, CRect{150, 80, 250, 98},
                                       CRect{50, 98, 250, 150}};
    const std::vector<CRect> outside = {CRect{0, 0, 400, 50}, CRect{250, 50, 400, 150}, CRect{0, 150, 400, 200}};
    EXPECT_EQ(at(PlaceToolTipClear(wanted, control, window, screen, around, outside)), "100,204");
}

TEST_F(ScreenWindowTest, TheWindowUnderThePointerChoosesTheCursor)
{
    CSequence arrow;
    CSequence resize;
    auto* const window = Add(new CJFrameWindow(nullptr, CJString("Sewing Room")));
    window->SetRect(CRect{20, 20, 120, 80});
    window->CreateResizeHandle();
    // The cursor table holds what the game found; here two stand-ins.
    struct Restore {
        ~Restore() { ClearCursorFrames(); }
    } restore;
    SetCursorFrame(0, &arrow);
    SetCursorFrame(7, &resize);
    MoveTo(60, 50);
    EXPECT_EQ(GetMouseState().GetCursorImage(), &arrow);
    MoveTo(21, 50);
    EXPECT_EQ(GetMouseState().GetCursorImage(), &resize) << "the left border";
    MoveTo(180, 90);
    EXPECT_EQ(GetMouseState().GetCursorImage(), &arrow);
}
