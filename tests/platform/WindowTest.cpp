/*
 * Drives the window layer by putting messages or SDL events in at one end and comparing what
 * PeekMessage hands out, turned into text, with the exact lines expected. The headless tests share
 * the one window GetWindow returns, so its message queue is emptied around each of them. The SDL
 * tests borrow a real window, push events into SDL's queue stamped with that window's id, and are
 * skipped where no screen can be had. Tests that depend on how SDL starts, or on the environment,
 * run their body in a child process and judge it by exit code and standard error.
 */
#include "platform/window/Window.h"

#include "platform/gpu/GpuDevice.h"
#include "platform/Platform.h"
#include "platform/system/Clock.h"
#include "platform/window/headless/HeadlessWindow.h"
#include "platform/window/MessageBox.h"

#include "MessageText.h"
#include "RealScreen.h"

#include "XWindowSize.h"
#include "support/TempFolder.h"
#include "support/TestClockScope.h"
#include "support/UnservedXDisplay.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Sets the kind alone; the other fields keep what Message's own initialisation gives them, so a
// test fills in just the fields its kind needs.
Message Record(MessageKind kind)
{
    Message message;
    message.kind = kind;
    return message;
}

// One pump of the window: it reads until PeekMessage returns false. That need not mean an empty
// queue, since an EndOfPass record also ends the pump, and what follows the marker waits for the
// next call.
std::vector<std::string> TakeAll(Window& window)
{
    std::vector<std::string> taken;
    Message message;
    while (window.PeekMessage(message))
        taken.push_back(Describe(message));
    return taken;
}

using Lines = std::vector<std::string>;

// The queue belongs to the process and not to the fixture, so a record left by one test would turn
// up in the next one's TakeAll. Clearing on both sides also protects tests outside this fixture.
class HeadlessWindowTest : public testing::Test {
protected:
    void SetUp() override { ClearHeadlessMessages(); }
    void TearDown() override { ClearHeadlessMessages(); }
};

} // namespace

TEST_F(HeadlessWindowTest, IsTheProcessWindowOfHeadlessRuns)
{
    ASSERT_TRUE(IsHeadless());
    Window& window = GetWindow();
    EXPECT_EQ(&window, GetWindowIfBuilt());
    EXPECT_NE(dynamic_cast<HeadlessWindow*>(&window), nullptr);
    EXPECT_TRUE(window.Create("Tatterly", "missing.bmp"));
    EXPECT_TRUE(window.IsCreated());
    EXPECT_EQ(window.GetNativeHandle(), nullptr);
}

// The child exits with 0 only if the device was created and SDL_WasInit reports no subsystem at
// all. The last argument is a pattern looked for on the child's standard error, so the message box
// must have printed its title and text there.
TEST_F(HeadlessWindowTest, NeverStartsSdl)
{
    // In a fresh process: other tests of this program start SDL for the real window.
    EXPECT_EXIT(
        {
            Window& window = GetWindow();
            ASSERT_TRUE(window.Create("Tatterly", ""));
            QueueHeadlessMessage(Record(MessageKind::Paint));
            TakeAll(window);
            window.SetFullScreenStyle();
            window.ShowSystemCursor(false);
            ShowMessageBox("Note", "printed, not shown");
            std::string error;
            const bool drawn = CreateGpuDevice()->Create(window, 8, 8, true, error);
            std::exit(drawn && SDL_WasInit(SDL_INIT_EVERYTHING) == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0), "Note: printed, not shown");
}

// PostMessage and QueueHeadlessMessage feed one sequence: the Quit posted between two queued
// records comes out between them. The key reads "65/30" because 'A' is 65 and the scan code was
// set to 30.
TEST_F(HeadlessWindowTest, HandsOutQueuedThenPostedMessagesInOrder)
{
    Window& window = GetWindow();
    Message key = Record(MessageKind::KeyDown);
    key.virtualKey = 'A';
    key.scanCode = 30;
    QueueHeadlessMessage(key);
    window.PostMessage(Record(MessageKind::Quit));
    QueueHeadlessMessage(Record(MessageKind::Close));
    EXPECT_EQ(TakeAll(window), (Lines{"KeyDown 65/30", "Quit", "Close"}));

    // A record still waiting is dropped by the clear, so the next PeekMessage finds nothing.
    QueueHeadlessMessage(Record(MessageKind::Paint));
    ClearHeadlessMessages();
    Message none;
    EXPECT_FALSE(window.PeekMessage(none));
}

// The marker itself never shows up in the taken lines: the first pump stops at it with just Paint,
// and the second starts behind it with Close. Without the marker one pump would return both.
TEST_F(HeadlessWindowTest, AnEndOfPassEndsOnePumpAndTheNextGoesOnAfterIt)
{
    Window& window = GetWindow();
    QueueHeadlessMessage(Record(MessageKind::Paint));
    QueueHeadlessMessage(Record(MessageKind::EndOfPass));
    QueueHeadlessMessage(Record(MessageKind::Close));
    EXPECT_EQ(TakeAll(window), (Lines{"Paint"}));
    EXPECT_EQ(TakeAll(window), (Lines{"Close"}));
}

// The clock moves at the moment the record is handed out: it stays at 1000 while the advance is
// queued, reads 1000 + 250 = 1250 once it is taken, and the Paint after it adds nothing.
TEST_F(HeadlessWindowTest, MovesTheTestClockWhenAnAdvanceIsTaken)
{
    Window& window = GetWindow();
    const TestClockScope clock(1000);
    Message advance = Record(MessageKind::AdvanceClock);
    advance.milliseconds = 250;
    QueueHeadlessMessage(advance);
    QueueHeadlessMessage(Record(MessageKind::Paint));
    EXPECT_EQ(GetMilliseconds(), 1000u) << "queueing alone must not move the clock";

    Message taken;
    // Taken one at a time and not through TakeAll, so the clock can be read between the two
    // records.
    ASSERT_TRUE(window.PeekMessage(taken));
    EXPECT_EQ(Describe(taken), "AdvanceClock 250");
    EXPECT_EQ(GetMilliseconds(), 1250u);
    ASSERT_TRUE(window.PeekMessage(taken));
    EXPECT_EQ(GetMilliseconds(), 1250u);
}

TEST_F(HeadlessWindowTest, RemembersStylesOverA1024By768Display)
{
    Window& window = GetWindow();
    int width = 0, height = 0;
    window.GetDisplaySize(width, height);
    EXPECT_EQ(width, 1024);
    EXPECT_EQ(height, 768);

    window.SetWindowedStyle();
    window.SetClientSize(640, 480);
    EXPECT_FALSE(window.IsFullScreenStyle());
    window.GetClientSize(width, height);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);

    // No size is passed here, yet the client size goes from 640 by 480 to the display's 1024 by
    // 768: in the full-screen style it follows the display.
    window.SetFullScreenStyle();
    EXPECT_TRUE(window.IsFullScreenStyle());
    window.GetClientSize(width, height);
    EXPECT_EQ(width, 1024) << "full screen covers the display";
    EXPECT_EQ(height, 768);
    // The window outlives this test, so it is left in the windowed style for whichever test comes
    // next.
    window.SetWindowedStyle();
}

// Both Size records are queued before either is taken, so the first check shows that the state
// follows the record handed out and not the newest one queued. The second record leaves minimised
// unset, which restores the window.
TEST_F(HeadlessWindowTest, IsMinimisedAsTheRecordsHandedOutSay)
{
    Window& window = GetWindow();
    Message minimise = Record(MessageKind::Size);
    minimise.minimised = true;
    QueueHeadlessMessage(minimise);
    QueueHeadlessMessage(Record(MessageKind::Size));
    Message taken;
    ASSERT_TRUE(window.PeekMessage(taken));
    EXPECT_TRUE(window.IsMinimised());
    ASSERT_TRUE(window.PeekMessage(taken));
    EXPECT_FALSE(window.IsMinimised());
}

// The SDL window for real, on whatever display this machine offers; events are pushed into SDL's own queue.
class SdlWindowTest : public testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so the bodies may use m_Screen
    // without checking it for null.
    void SetUp() override
    {
        std::string whyNot;
        m_Screen = GetRealScreen(whyNot);
        if (!m_Screen)
            GTEST_SKIP() << whyNot;
    }

    // The id is written through the window member for key and button events too; this works
    // because SDL lays out type, timestamp and windowID alike at the start of these event structs.
    // The event is taken by value, so the caller's copy stays unstamped. SDL_PushEvent returns 1
    // when the event was queued, 0 when a filter dropped it and a negative number on error.
    void Push(SDL_Event event)
    {
        event.window.windowID = SDL_GetWindowID(static_cast<SDL_Window*>(m_Screen->window.GetNativeHandle()));
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    // SDL keeps the press both in the event type and in the state field, so the two are set
    // together. Zeroing the event first also leaves its repeat count at 0, which marks a fresh
    // press.
    void PushKey(bool down, SDL_Scancode scancode, SDL_Keycode symbol, uint16_t modifiers)
    {
        SDL_Event event{};
        event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.scancode = scancode;
        event.key.keysym.sym = symbol;
        event.key.keysym.mod = modifiers;
        Push(event);
    }

    // A clicks value of 2 on a press is SDL's sign of a double click. The position is fixed at
    // 10,11, which the expected lines repeat.
    void PushButton(bool down, uint8_t clicks)
    {
        SDL_Event event{};
        event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = clicks;
        event.button.x = 10;
        event.button.y = 11;
        Push(event);
    }

    void PushWindowEvent(SDL_WindowEventID what)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = what;
        Push(event);
    }

    // Borrowed from GetRealScreen and not deleted here; null when there is no screen to test on.
    RealScreen* m_Screen = nullptr;
};

// Everything is pushed before the first read, so the result also proves the order. Key lines give
// virtual key and scan code: Ctrl is 17/29 and C is 67/46, not SDL's own numbers. With Ctrl held,
// C also yields character 67 - 64 = 3, right after its KeyDown. The second press arrives as
// ButtonDoubleClick in place of ButtonDown, while its release is an ordinary ButtonUp. Gaining and
// losing focus become Activate 1 and Activate 0.
TEST_F(SdlWindowTest, TranslatesKeysClicksAndFocusFromSdlsQueue)
{
    PushKey(true, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL);
    PushKey(true, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL);
    PushKey(false, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL);
    PushKey(false, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_NONE);
    PushButton(true, 1);
    PushButton(false, 1);
    PushButton(true, 2);
    PushButton(false, 2);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    PushWindowEvent(SDL_WINDOWEVENT_CLOSE);

    EXPECT_EQ(TakeAll(m_Screen->window),
              (Lines{"KeyDown 17/29", "KeyDown 67/46", "Char 3", "KeyUp 67/46", "KeyUp 17/29",
                     "ButtonDown 0 10,11 held 1", "ButtonUp 0 10,11 held 0", "ButtonDoubleClick 0 10,11 held 1",
                     "ButtonUp 0 10,11 held 0", "Activate 1", "Activate 0", "Close"}));
}

TEST_F(SdlWindowTest, HandsOutThePostedQuit)
{
    m_Screen->window.PostMessage(Record(MessageKind::Quit));
    EXPECT_EQ(TakeAll(m_Screen->window), (Lines{"Quit"}));
}

// The sizes are compared with the display measured at run time, as a real screen can have any
// size. Going back to a window uses 300 by 200 and not the earlier 320 by 240, so a remembered old
// size cannot pass for the new one.
TEST_F(SdlWindowTest, SwitchesBetweenAWindowAndTheWholeDisplay)
{
    SdlWindow& window = m_Screen->window;
    int displayWidth = 0, displayHeight = 0;
    window.GetDisplaySize(displayWidth, displayHeight);
    EXPECT_GT(displayWidth, 0);
    EXPECT_GT(displayHeight, 0);

    window.SetWindowedStyle();
    window.SetClientSize(320, 240);
    window.MoveToOrigin();
    EXPECT_FALSE(window.IsFullScreenStyle());
    int width = 0, height = 0;
    window.GetClientSize(width, height);
    EXPECT_EQ(width, 320);
    EXPECT_EQ(height, 240);

    window.SetFullScreenStyle();
    EXPECT_TRUE(window.IsFullScreenStyle());
    window.GetClientSize(width, height);
    EXPECT_EQ(width, displayWidth);
    EXPECT_EQ(height, displayHeight);

    window.SetWindowedStyle();
    window.SetClientSize(300, 200);
    EXPECT_FALSE(window.IsFullScreenStyle());
    window.GetClientSize(width, height);
    EXPECT_EQ(width, 300);
    EXPECT_EQ(height, 200);
}

// Full screen is a request to the window manager, and a bare X server (a kiosk, or Xvfb as the gpu tests use) has
// none: the window must cover the display by itself. CTest runs this test on SDL's X11 driver.
TEST_F(SdlWindowTest, CoversTheDisplayWithoutAWindowManager)
{
    // SDL returns null here when no video driver is running, so that is checked before the
    // comparison.
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (!driver || std::strcmp(driver, "x11") != 0)
        GTEST_SKIP() << "needs SDL's X11 driver on an X server";
    SdlWindow& window = m_Screen->window;
    window.SetWindowedStyle();
    window.SetClientSize(320, 240);
    window.SetFullScreenStyle();
    DrainMessages(window);
    int displayWidth = 0, displayHeight = 0;
    window.GetDisplaySize(displayWidth, displayHeight);
    int width = 0, height = 0;
    // Asks the X server and not the window, whose own answer could be right while the screen shows
    // something smaller.
    ASSERT_TRUE(GetXWindowSize(window.GetNativeHandle(), width, height));
    EXPECT_EQ(width, displayWidth);
    EXPECT_EQ(height, displayHeight);
    window.SetWindowedStyle();
}

// Where the real window's video starts, each start in a fresh process: on the driver SDL_VIDEODRIVER names, else on
// X11 at the display DISPLAY names, else on the first of SDL's drivers that shows a window on a screen. A start that
// cannot show the window there makes none and says why on standard error, where SDL left to itself would fall
// through to its offscreen driver and the game would run on with no window anywhere.
TEST(SdlWindowVideoTest, StartsWhereThePlayerAskedOrMakesNoWindowAndSaysWhy)
{
    const UnservedXDisplay notRunning;
    // An empty name would make the cases below unset DISPLAY, and they would then test a different
    // start.
    ASSERT_FALSE(notRunning.GetName().empty());
    // Null when DISPLAY is not set; the last case turns that into an empty string and is then
    // skipped.
    const char* const running = std::getenv("DISPLAY");
    // Chooses the form of exists that reports trouble through the code and does not throw; a
    // failed look counts as no graphics card.
    std::error_code ignored;
    // On a machine with a graphics card SDL may take the console for a start that names no display.
    const bool consoleMayShow = std::filesystem::exists("/dev/dri", ignored);
    // No Wayland compositor to be found either.
    const TempFolder runtimeFolder;

    struct Case {
        const char* what;
        const char* named;     // SDL_VIDEODRIVER, or null
        std::string display;   // DISPLAY, or empty
        const char* driver;    // the driver the window is made on, or null for none
        const char* said;      // on standard error when none
    };
    // The texts in the last column are regular expressions searched for in the child's output,
    // hence the "[0-9]+" for a display number known only at run time.
    const Case cases[] = {
        {"DISPLAY names a display that is not running", nullptr, notRunning.GetName(), nullptr,
         "The game's window cannot be shown: the X display \":[0-9]+\" that DISPLAY names could not be reached"},
        {"no display is named", nullptr, "", nullptr,
         "The game's window cannot be shown: DISPLAY names no X display, .*only its \"offscreen\" video driver, "
         "which shows nothing"},
        {"the driver named cannot start", "x11", notRunning.GetName(), nullptr,
         "The game's window cannot be shown: the video driver \"x11\" that SDL_VIDEODRIVER names did not start"},
        {"the driver named shows nothing", "offscreen", notRunning.GetName(), "offscreen", ""},
        {"DISPLAY names the running display", nullptr, running ? running : "", "x11", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.driver && std::strcmp(c.driver, "x11") == 0 && c.display.empty())
            continue;   // no X server for this run
        if (!c.named && c.display.empty() && consoleMayShow)
            continue;
        // A start that should succeed must name its driver, for example "made on x11"; one that
        // should fail must give its reason.
        const std::string expected = c.driver ? std::string("made on ") + c.driver : c.said;
        // The environment changes and SDL's start stay inside the child, so neither the next case
        // nor a later test sees them. Exit code and text must both match: 0 with a driver, 1
        // without.
        EXPECT_EXIT(
            {
                if (c.named)
                    setenv("SDL_VIDEODRIVER", c.named, 1);
                else
                    unsetenv("SDL_VIDEODRIVER");
                if (c.display.empty())
                    unsetenv("DISPLAY");
                else
                    setenv("DISPLAY", c.display.c_str(), 1);
                unsetenv("WAYLAND_DISPLAY");
                setenv("XDG_RUNTIME_DIR", runtimeFolder.Path().c_str(), 1);
                SdlWindow window;
                if (!window.Create("Tatterly", "")) {
                    // Extra output does no harm, since the expected reason may stand anywhere on
                    // standard error.
                    std::fprintf(stderr, "no window\n");
                    std::exit(1);
                }
                std::fprintf(stderr, "made on %s\n", SDL_GetCurrentVideoDriver());
                std::exit(0);
            },
            testing::ExitedWithCode(c.driver ? 0 : 1), expected);
    }
}
