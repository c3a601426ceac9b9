/*
 * Drives the process-wide CMouseState with moves, buttons, double clicks, wheel turns and cursor
 * images, and checks both what it stores and what it sends to its listeners. Most event tests
 * collect with a CEventRecorder, while CScriptedListener changes the set of listeners from inside
 * a call. Mapping tests add a windowed game screen, so window points are scaled to game pixels;
 * cursor tests read the result from the headless window. State carries over between tests, so
 * SetUp clears it before a test body builds its listeners, and the events of that clearing are not
 * recorded.
 */
#include "core/input/MouseState.h"

#include "core/input/CursorDrawing.h"
#include "core/system/SystemServices.h"
#include "graphics/frames/screen/ScreenFrame.h"

#include "platform/window/headless/HeadlessWindow.h"
#include "platform/window/Window.h"

#include "support/SettingsFileScope.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The cast to a reference throws std::bad_cast if the bound window is not the headless one, so a
// wrong setup fails at once rather than through a null pointer.
platform::HeadlessWindow& Headless()
{
    return dynamic_cast<platform::HeadlessWindow&>(platform::GetWindow());
}

// Sequences belong to the frame library; the mouse state only keeps and compares them, so distinct addresses stand
// in for two cursor images.
alignas(16) unsigned char g_CursorStorage[2][16];
CSequence* const kArrowCursor = reinterpret_cast<CSequence*>(g_CursorStorage[0]);
CSequence* const kHandCursor = reinterpret_cast<CSequence*>(g_CursorStorage[1]);

// Building one is enough to start hearing events; no test signs it up by hand. It stores copies,
// so a test can look at them after the call that sent them has returned.
class CEventRecorder : public CMouseEventListenerMixin {
public:
    void OnMouseEvent(const CMouseEvent& event) override { m_Events.push_back(event); }
    std::vector<CMouseEvent> m_Events;
};

// Writes its name and the event's kind to a shared log, then runs its action, which may destroy this listener.
class CScriptedListener : public CMouseEventListenerMixin {
public:
    // The log is held by reference and shared by several listeners, so it has to be declared
    // before them and outlive them.
    CScriptedListener(std::string name, std::string& log) : m_Name(std::move(name)), m_Log(log) {}
    void OnMouseEvent(const CMouseEvent& event) override
    {
        // Written before the action runs, so an event sent by the action appears in the log after
        // this entry, and the name is read while the object still exists.
        m_Log += m_Name + ":" + std::to_string(event.m_Kind) + " ";
        // A copy, since the action may destroy this object and the original with it.
        const std::function<void(const CMouseEvent&)> action = m_Action;
        // An empty std::function throws when called, and a listener without an action is a normal
        // case here.
        if (action)
            action(event);
    }
    // Set after construction, because an action may refer to listeners that are built later.
    std::function<void(const CMouseEvent&)> m_Action;

private:
    std::string m_Name;
    std::string& m_Log;
};

class MouseStateTest : public testing::Test {
protected:
    // The stand-in addresses above are no sequences: the mouse state draws them through a cursor that has no frames.
    CNoCursorDrawing m_Cursors;
    // Must stay below m_Cursors: members are built in order and destroyed in reverse, so the
    // service is bound only while the object it points to is alive.
    CServiceBinding<CCursorDrawingService> m_CursorsBinding{GetCursorDrawingService(), m_Cursors};

    void SetUp() override
    {
        // The mouse state is process-wide: start every test from released buttons, no clicks, no notches and no
        // cursor image.
        CMouseState& mouse = GetMouseState();
        // Every button released by its own message, so that none stays let go from a test before.
        mouse.ReleaseButton(31);
        mouse.SetButtons(0);
        // 31 is the five lowest button bits together, 1 + 2 + 4 + 8 + 16, which covers the buttons
        // these tests use.
        mouse.TakeDoubleClick(31);
        // Takes whole notches only. A fraction stays behind, so a test that turns the wheel by
        // part of a notch has to complete it itself.
        mouse.TakeWheelNotches();
        mouse.SetCursorImage(nullptr, 1, false, false);
        mouse.DisableCursorImage();
        // Undoes the forcing by OnCursorOutside, which would otherwise keep the system cursor
        // shown whatever the image settings are.
        mouse.HideSystemCursor();
    }
};

// A game screen with its drawing device, so that window points map to game pixels as they do in the game.
class MouseMappingTest : public MouseStateTest {
protected:
    // The base version has to be called by name, since this one replaces it. If the screen cannot
    // be set up, the fatal failure keeps the test body from running.
    void SetUp() override
    {
        MouseStateTest::SetUp();
        ASSERT_TRUE(GetScreenFrame().SetFullScreen(false)) << GetScreenFrame().GetLastErrorText();
    }

private:
    TempFolder m_Folder;
    // Needs m_Folder built first, as its path comes from there. Being destroyed first, it also
    // ends while the folder object still exists.
    const SettingsFileScope m_Settings{m_Folder / "Test.CFG"};
};

} // namespace

TEST_F(MouseMappingTest, MovesAreTakenToGamePixelsAndOnlyChangesAreSent)
{
    CEventRecorder recorder;
    CMouseState& mouse = GetMouseState();
    // No window point maps here, so the first move is a change.
    mouse.SetPosition(-1, -1);
    // Mirrors the position set above, so that the first move counts as a change here too.
    int32_t lastX = -1, lastY = -1;
    // The repeated points land on the pixel the mouse is already at and must send nothing.
    struct Case { int32_t windowX, windowY; } const moves[] = {
        {200, 100}, {200, 100}, {201, 100}, {7, 3}, {0, 0}, {0, 0}, {905, 679},
    };
    for (const Case& c : moves) {
        float mappedX = static_cast<float>(c.windowX);
        float mappedY = static_cast<float>(c.windowY);
        // Maps both values in place. The expected pixel comes from the same mapping and is cut to
        // whole numbers, so the test does not depend on the window size.
        Get3DViewSettings().MapDisplayToGame(mappedX, mappedY);
        const int32_t gameX = static_cast<int32_t>(mappedX);
        const int32_t gameY = static_cast<int32_t>(mappedY);
        const bool changed = gameX != lastX || gameY != lastY;

        recorder.m_Events.clear();
        mouse.MoveTo(c.windowX, c.windowY);
        int32_t x = -1, y = -1;
        mouse.GetPosition(&x, &y);
        EXPECT_EQ(x, gameX) << c.windowX << "," << c.windowY;
        EXPECT_EQ(y, gameY) << c.windowX << "," << c.windowY;
        // Stops the test on a wrong count, because the checks below read the first event.
        ASSERT_EQ(recorder.m_Events.size(), changed ? 1u : 0u) << c.windowX << "," << c.windowY;
        if (changed) {
            EXPECT_EQ(recorder.m_Events[0].m_Kind, CMouseEvent::kMove);
            EXPECT_EQ(recorder.m_Events[0].m_ChangedButtons, 0);
            EXPECT_EQ(recorder.m_Events[0].m_X, gameX);
            EXPECT_EQ(recorder.m_Events[0].m_Y, gameY);
        }
        lastX = gameX;
        lastY = gameY;
    }
}

TEST_F(MouseMappingTest, PlacingTheMouseMovesThePointerThereWithoutAnEvent)
{
    CEventRecorder recorder;
    CMouseState& mouse = GetMouseState();
    // SetPosition takes game pixels, unlike MoveTo, which takes window pixels and maps them.
    mouse.SetPosition(100, 50);
    EXPECT_TRUE(recorder.m_Events.empty());
    float x = 0.0f, y = 0.0f;
    mouse.GetPositionF(x, y);
    EXPECT_EQ(x, 100.0f);
    EXPECT_EQ(y, 50.0f);

    // The pointer goes to the display pixel the game point is drawn at, truncated.
    float displayX = 100.0f, displayY = 50.0f;
    // Runs the mapping the other way, from game to display, writing over both values.
    Get3DViewSettings().ProjectPoint(displayX, displayY);
    int pointerX = 0, pointerY = 0;
    Headless().GetCursorPosition(pointerX, pointerY);
    EXPECT_EQ(pointerX, static_cast<int>(displayX));
    EXPECT_EQ(pointerY, static_cast<int>(displayY));
}

TEST_F(MouseMappingTest, WindowPointsMapProportionallyToTheGameAndTruncate)
{
    // A desktop only 678 pixels high scales the window down to 800 x 600; a full screen on a 1024 x 768 desktop is
    // the game's own size.
    C3DViewSettings& view = Get3DViewSettings();
    const uint32_t desktopWidth = view.m_DesktopWidth, desktopHeight = view.m_DesktopHeight;
    // In the 800 x 600 window one pixel is 1.28 game pixels: 799 gives 1022.72 and 599 gives
    // 766.72, cut to 1022 and 766, while 3,2 gives 3.84 and 2.56, cut to 3,2. At full screen the
    // scale is 1, and points left of or above the screen stay negative rather than being clamped.
    struct Case {
        bool fullScreen;
        uint32_t desktopWidth, desktopHeight;
        int32_t windowX, windowY;
        int32_t gameX, gameY;
    } const cases[] = {
        {false, 1920, 678, 799, 599, 1022, 766}, {false, 1920, 678, 3, 2, 3, 2},
        {false, 1920, 678, 0, 0, 0, 0},          {false, 1920, 678, 400, 300, 512, 384},
        {true, 1024, 768, -5, -20, -5, -20},     {true, 1024, 768, 1023, 767, 1023, 767},
    };
    CMouseState& mouse = GetMouseState();
    for (const Case& c : cases) {
        // The desktop size has to be in place before SetFullScreen, which works out the display
        // size from it.
        view.m_DesktopWidth = c.desktopWidth;
        view.m_DesktopHeight = c.desktopHeight;
        ASSERT_TRUE(GetScreenFrame().SetFullScreen(c.fullScreen)) << GetScreenFrame().GetLastErrorText();
        ASSERT_EQ(view.m_DisplayWidth, c.fullScreen ? 1024u : 800u);
        // Starts away from the expected points, so a move that did nothing would show.
        mouse.SetPosition(-100, -100);
        mouse.MoveTo(c.windowX, c.windowY);
        int32_t x = 0, y = 0;
        mouse.GetPosition(x, y);
        EXPECT_EQ(x, c.gameX) << c.windowX << "," << c.windowY << " on " << view.m_DisplayWidth;
        EXPECT_EQ(y, c.gameY) << c.windowX << "," << c.windowY << " on " << view.m_DisplayWidth;
    }
    // The view settings are shared with later tests, so the real desktop size goes back before the
    // screen is set up once more.
    view.m_DesktopWidth = desktopWidth;
    view.m_DesktopHeight = desktopHeight;
    EXPECT_TRUE(GetScreenFrame().SetFullScreen(false));
}

TEST_F(MouseStateTest, ButtonChangesSendOnePressOrReleaseListingEveryChangedBit)
{
    CEventRecorder recorder;
    CMouseState& mouse = GetMouseState();
    // The rows run on one state, each starting from the bits the row before left. The changed bits
    // are old XOR new, and a gained bit makes the event a press even if another was lost: from 1
    // to 2 the change is 3 and bit 2 is new, so one press goes out. From 3 to 1 only bit 2 is
    // lost, so it is a release.
    struct Case { int32_t bits; bool sends; int32_t kind; int32_t changed; const char* what; } const cases[] = {
        {2, true, CMouseEvent::kPress, 2, "right pressed"},
        {3, true, CMouseEvent::kPress, 1, "left pressed while right is held"},
        {3, false, 0, 0, "nothing changed"},
        {1, true, CMouseEvent::kRelease, 2, "right released"},
        {2, true, CMouseEvent::kPress, 3, "one gained and one lost at once"},
        {16 | 8, true, CMouseEvent::kPress, 2 | 8 | 16, "extra buttons"},
        {0, true, CMouseEvent::kRelease, 24, "all released"},
    };
    for (const Case& c : cases) {
        recorder.m_Events.clear();
        mouse.SetButtons(c.bits);
        EXPECT_EQ(mouse.GetButtons(), c.bits) << c.what;
        ASSERT_EQ(recorder.m_Events.size(), c.sends ? 1u : 0u) << c.what;
        if (!c.sends)
            continue;
        const CMouseEvent& event = recorder.m_Events[0];
        EXPECT_EQ(event.m_Kind, c.kind) << c.what;
        EXPECT_EQ(event.m_ChangedButtons, c.changed) << c.what;
        // The event carries the buttons as they are after the change, not before.
        EXPECT_EQ(event.m_Buttons, c.bits) << c.what;
    }
}

// A button held on from a screen that has gone (let go when the splash closed) is no press on the next screen,
// however the moves report it held, until the player releases it or presses it again.
TEST_F(MouseStateTest, AButtonLetGoStaysUpUntilThePlayerLetsGoOfItOrPressesItAgain)
{
    CEventRecorder recorder;
    CMouseState& mouse = GetMouseState();
    enum EAct { kPress, kRelease, kMoveHolding, kLetGo };
    // Marks a row that sends no event, and so must differ from the press and release kinds used in
    // the other rows.
    constexpr int32_t kNone = -1;
    // The rows build on each other, so their order matters. After both buttons are let go, a move
    // reporting only 2 shows that left is really up, which ends the ignoring of left but not of
    // right. The next move reports 3, so left counts as a new press and held becomes 1. The last
    // one reports 5: right is up at last, and middle joins as a press, giving 5.
    struct Case {
        EAct act;
        int32_t bits;
        int32_t held;
        int32_t kind;
        int32_t changed;
        const char* what;
    } const cases[] = {
        {kPress, 1, 1, CMouseEvent::kPress, 1, "left pressed"},
        {kLetGo, 0, 0, CMouseEvent::kRelease, 1, "left let go as the splash closes"},
        {kMoveHolding, 1, 0, kNone, 0, "a move finds left still held"},
        {kPress, 2, 2, CMouseEvent::kPress, 2, "right pressed anew"},
        {kMoveHolding, 1 | 2, 2, kNone, 0, "a move finds both held"},
        {kRelease, 1, 2, kNone, 0, "left released by the player"},
        {kPress, 1, 3, CMouseEvent::kPress, 1, "left pressed anew"},
        {kLetGo, 0, 0, CMouseEvent::kRelease, 3, "both let go"},
        {kMoveHolding, 2, 0, kNone, 0, "a move finds right held and left up"},
        {kMoveHolding, 1 | 2, 1, CMouseEvent::kPress, 1, "then left held: a press whose message was missed"},
        {kMoveHolding, 1 | 4, 5, CMouseEvent::kPress, 4, "right found up, middle held"},
    };
    for (const Case& c : cases) {
        recorder.m_Events.clear();
        switch (c.act) {
        case kPress: mouse.PressButton(c.bits); break;
        // Releasing a button that was already let go sends nothing, as it counts as up, but a
        // later press of it is heard again.
        case kRelease: mouse.ReleaseButton(c.bits); break;
        // Takes the whole set of buttons found down, so a bit missing from it means that button is
        // up.
        case kMoveHolding: mouse.ReportHeldButtons(c.bits); break;
        // Sends a single release naming the buttons that were held, 3 when left and right were
        // down.
        case kLetGo: mouse.LetGoOfHeldButtons(); break;
        }
        EXPECT_EQ(mouse.GetButtons(), c.held) << c.what;
        ASSERT_EQ(recorder.m_Events.size(), c.kind == kNone ? 0u : 1u) << c.what;
        if (c.kind == kNone)
            continue;
        EXPECT_EQ(recorder.m_Events[0].m_Kind, c.kind) << c.what;
        EXPECT_EQ(recorder.m_Events[0].m_ChangedButtons, c.changed) << c.what;
    }
}

TEST_F(MouseStateTest, DoubleClicksAreKeptUntilTaken)
{
    CEventRecorder recorder;
    CMouseState& mouse = GetMouseState();
    // No bits means no double click, so nothing is sent.
    mouse.AddDoubleClick(0);
    EXPECT_TRUE(recorder.m_Events.empty());

    mouse.AddDoubleClick(4);
    mouse.AddDoubleClick(2);
    ASSERT_EQ(recorder.m_Events.size(), 2u);
    EXPECT_EQ(recorder.m_Events[0].m_Kind, CMouseEvent::kDoubleClick);
    EXPECT_EQ(recorder.m_Events[0].m_ChangedButtons, 4);

    // Bits 4 and 2 are pending. Asking for 4 | 1 succeeds because one of the two matches, and it
    // uses up 4 but leaves 2 for the later row. A second request for the same bit finds nothing.
    struct Case { int32_t bits; bool taken; } const takes[] = {
        {1, false}, {4 | 1, true}, {4, false}, {2, true}, {2, false},
    };
    for (const Case& c : takes)
        EXPECT_EQ(mouse.TakeDoubleClick(c.bits), c.taken) << "bits " << c.bits;
}

TEST_F(MouseStateTest, WheelNotchesAddUpAndOnlyWholeOnesAreTaken)
{
    CEventRecorder recorder;
    CMouseState& mouse = GetMouseState();
    // A turn of half a notch is what a fine-stepped wheel sends (60 of 120).
    struct Case { float turn; int32_t taken; } const steps[] = {
        {0.5f, 0}, {0.5f, 1}, {2.0f, 2}, {-1.5f, -1}, {0.5f, 0}, {0.0f, 0}, {3.75f, 3}, {0.25f, 1},
    };
    for (const Case& c : steps) {
        recorder.m_Events.clear();
        mouse.AddWheel(c.turn);
        // A turn of zero changes nothing and sends no event.
        EXPECT_EQ(recorder.m_Events.size(), c.turn == 0.0f ? 0u : 1u) << "turn " << c.turn;
        if (!recorder.m_Events.empty()) {
            EXPECT_EQ(recorder.m_Events[0].m_Kind, CMouseEvent::kWheel);
            EXPECT_FLOAT_EQ(recorder.m_Events[0].m_WheelDelta, c.turn);
        }
        EXPECT_EQ(mouse.TakeWheelNotches(), c.taken) << "turn " << c.turn;
    }
    EXPECT_EQ(mouse.TakeWheelNotches(), 0);
}

TEST_F(MouseStateTest, EveryEventCarriesTheWholeState)
{
    CEventRecorder recorder;
    CMouseState& mouse = GetMouseState();
    int32_t x = 0, y = 0;
    // Read rather than assumed, since SetUp does not reset the position.
    mouse.GetPosition(x, y);
    mouse.SetButtons(4);
    mouse.AddWheel(0.5f);
    ASSERT_EQ(recorder.m_Events.size(), 2u);
    const CMouseEvent& wheel = recorder.m_Events[1];
    EXPECT_EQ(wheel.m_X, x);
    EXPECT_EQ(wheel.m_Y, y);
    EXPECT_EQ(wheel.m_Buttons, 4);
    // m_Wheel is the turn not yet taken, while m_WheelDelta, checked in the wheel test, is the
    // turn of this one event.
    EXPECT_FLOAT_EQ(wheel.m_Wheel, 0.5f);
    EXPECT_EQ(wheel.m_ChangedButtons, 0);
    // Completes the notch so that no half is left for the next test. The recorder grows here and
    // may move its events, so the reference above must not be used past this line.
    mouse.AddWheel(0.5f);
    mouse.TakeWheelNotches();
}

TEST_F(MouseStateTest, ListenersMayLeaveJoinOrDestroyOthersWhileEventsGoOut)
{
    // Declared before the listeners, which keep a reference to it until they are destroyed.
    std::string log;
    auto a = std::make_unique<CScriptedListener>("A", log);
    auto b = std::make_unique<CScriptedListener>("B", log);
    auto c = std::make_unique<CScriptedListener>("C", log);
    auto d = std::make_unique<CScriptedListener>("D", log);
    auto f = std::make_unique<CScriptedListener>("F", log);
    std::unique_ptr<CScriptedListener> e;

    // B destroys itself during its own call, which works because OnMouseEvent runs a copy of the
    // action and touches no member afterwards.
    b->m_Action = [&](const CMouseEvent&) { b.reset(); };
    // Runs for later events too: resetting D again does nothing, and the check keeps E from being
    // built twice.
    c->m_Action = [&](const CMouseEvent&) {
        d.reset();
        if (!e)
            e = std::make_unique<CScriptedListener>("E", log);
    };

    CMouseState& mouse = GetMouseState();
    mouse.SetButtons(1);
    // D went before its turn; E joined during the walk and hears from the next event on.
    EXPECT_EQ(log, "A:1 B:1 C:1 F:1 ");
    EXPECT_FALSE(b);

    log.clear();
    mouse.SetButtons(0);
    // Listeners are called in the order they joined, so E comes last.
    EXPECT_EQ(log, "A:2 C:2 F:2 E:2 ");

    // An event sent from inside a listener reaches everyone; one that leaves during it is not called again by the
    // outer walk.
    log.clear();
    a->m_Action = [&](const CMouseEvent& event) {
        // Without this check A would answer its own double click with another one, without end.
        if (event.m_Kind == CMouseEvent::kPress)
            mouse.AddDoubleClick(1);
    };
    c->m_Action = [&](const CMouseEvent& event) {
        if (event.m_Kind == CMouseEvent::kDoubleClick)
            f.reset();
    };
    mouse.SetButtons(1);
    // A's press handler sends the double click before the press goes further. That inner walk
    // reaches A, then C, which destroys F, then E. The outer walk then carries on with C and E, so
    // F hears neither event.
    EXPECT_EQ(log, "A:1 A:3 C:3 E:3 C:1 E:1 ");

    log.clear();
    a->m_Action = nullptr;
    mouse.SetButtons(0);
    EXPECT_EQ(log, "A:2 C:2 E:2 ");
}

TEST_F(MouseStateTest, TheSystemCursorShowsWhenForcedOrWhenTheImageIsOnWithoutASequence)
{
    CMouseState& mouse = GetMouseState();
    // Shown when the pointer is outside, or when the image is enabled but no sequence is set. The
    // last row shows that being outside wins over an image.
    struct Case { bool outside; bool enabled; CSequence* image; bool shown; } const cases[] = {
        {false, false, nullptr, false},
        {false, true, nullptr, true},
        {false, true, kArrowCursor, false},
        {false, false, kArrowCursor, false},
        {true, false, nullptr, true},
        {true, true, kArrowCursor, true},
    };
    for (const Case& c : cases) {
        mouse.SetCursorImage(c.image, 1, false, false);
        if (c.outside)
            mouse.OnCursorOutside();
        else
            mouse.HideSystemCursor();
        mouse.SetCursorImageEnabled(c.enabled);
        // Applies the rule by hand: where two rows in a row have the image enabled, setting the
        // flag again changes nothing by itself.
        mouse.UpdateCursorVisibility();
        EXPECT_EQ(Headless().IsSystemCursorShown(), c.shown)
            << "outside " << c.outside << ", enabled " << c.enabled << ", image " << (c.image != nullptr);
    }
}

TEST_F(MouseStateTest, SwitchingTheCursorImageAppliesTheRuleUnlessNothingChanges)
{
    CMouseState& mouse = GetMouseState();
    // These switches answer the flag as it was before the call. With no sequence set, turning the
    // image on shows the system cursor in its place.
    EXPECT_FALSE(mouse.EnableCursorImage());
    EXPECT_TRUE(Headless().IsSystemCursorShown());

    // Hidden behind the mouse state's back: setting the flag it already has changes nothing ...
    HideSystemCursorNow();
    EXPECT_TRUE(mouse.SetCursorImageEnabled(true));
    EXPECT_FALSE(Headless().IsSystemCursorShown());
    // ... while enabling again applies the rule.
    EXPECT_TRUE(mouse.EnableCursorImage());
    EXPECT_TRUE(Headless().IsSystemCursorShown());

    EXPECT_TRUE(mouse.SetCursorImageEnabled(false));
    EXPECT_FALSE(mouse.IsCursorImageEnabled());
    EXPECT_FALSE(Headless().IsSystemCursorShown());
    EXPECT_FALSE(mouse.DisableCursorImage());
}

TEST_F(MouseStateTest, GoingOutsideShowsAndFreesThePointer)
{
    CMouseState& mouse = GetMouseState();
    // Sets a clip first, so there is something for OnCursorOutside to free.
    platform::GetWindow().ClipCursor(0, 0, 100, 100);
    mouse.OnCursorOutside();
    EXPECT_TRUE(Headless().IsSystemCursorShown());
    EXPECT_FALSE(Headless().IsCursorClipped());

    mouse.HideSystemCursor();
    EXPECT_FALSE(Headless().IsSystemCursorShown());

    platform::GetWindow().ClipCursor(0, 0, 100, 100);
    mouse.ReleaseCursorClip();
    EXPECT_FALSE(Headless().IsCursorClipped());
}

TEST_F(MouseStateTest, SettingACursorImageAnswersThePreviousOne)
{
    CMouseState& mouse = GetMouseState();
    // SetUp left no image, so the first call answers null.
    EXPECT_EQ(mouse.SetCursorImage(kArrowCursor, 1, false, false), nullptr);
    EXPECT_EQ(mouse.SetCursorImage(kHandCursor, 0, true, true), kArrowCursor);
    EXPECT_EQ(mouse.GetCursorImage(), kHandCursor);
    EXPECT_EQ(mouse.SetCursorImage(kArrowCursor, 1, false, false), kHandCursor);
}
