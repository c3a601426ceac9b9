/*
 * Checks how the message pump turns window messages into input state. Tests queue hand-built
 * messages on the headless back end, run a pass with ProcessSystemEvents, and read the outcome
 * from the keyboard ring, the key bits, the mouse state or a mouse event queue. The keyboard, the
 * mouse and the application are global and outlive a test, so the fixture resets the keyboard and
 * the activity flags first. Time runs on a test clock, which lets waits and sleeps be measured
 * exactly.
 */
#include "core/input/KeyboardState.h"
#include "core/input/MouseEventQueue.h"
#include "core/input/MouseState.h"
#include "core/services/SystemEvents.h"
#include "shell/Application.h"
#include "shell/MessagePump.h"
#include "support/IdentityDisplayMapping.h"
#include "support/TestClockScope.h"

#include "platform/system/Clock.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace {

using platform::Message;
using platform::MessageKind;

// The virtual key decides the typed code, while IsKeyDown is asked by scan code, so a test of key
// bits depends on the second number.
Message Key(MessageKind kind, int virtualKey, int scanCode)
{
    Message message;
    message.kind = kind;
    message.virtualKey = virtualKey;
    message.scanCode = scanCode;
    return message;
}

Message Char(int character)
{
    Message message;
    message.kind = MessageKind::Char;
    message.character = character;
    return message;
}

// `button` is the number of the button that changed (0 left, 1 right, 2 middle), while `buttons`
// is the mask of those held once the message has happened, so a release passes a mask without its
// own bit.
Message Mouse(MessageKind kind, int x, int y, int button = 0, uint32_t buttons = 0)
{
    Message message;
    message.kind = kind;
    message.x = x;
    message.y = y;
    message.button = button;
    message.buttons = buttons;
    return message;
}

class MessagePumpTest : public testing::Test {
protected:
    // Messages left by an earlier test would be handled in this one's first pass, and an inactive
    // application would make each pass sleep 100 ms of test time, upsetting the tests that count
    // time.
    void SetUp() override
    {
        platform::ClearHeadlessMessages();
        GetApplication().m_Active = true;
        GetApplication().m_Minimised = false;
        ClearKeyboardState(true);
    }

    // Pumps the messages and answers the typed codes they left in the ring.
    std::vector<int> TypedCodesOf(std::initializer_list<Message> messages)
    {
        // The whole list is queued before the single pass, so the messages are handled together as
        // they would be after a long frame.
        for (const Message& message : messages)
            platform::QueueHeadlessMessage(message);
        ProcessSystemEvents();
        std::vector<int> codes;
        // A code of 0 means that the ring is empty, which is why it ends the loop and can never
        // appear among the answers.
        while (const int code = GetKeyboardInput().GetTypedCode())
            codes.push_back(code);
        return codes;
    }

    // The pointer's points are the window's, whatever view an earlier test left.
    CIdentityDisplayMappingBinding m_Mapping;
    const TestClockScope m_Clock{1000};
};

} // namespace

TEST_F(MessagePumpTest, KeyPressesAddTheirTypedCodes)
{
    using namespace platform;
    const int leftCtrl = scan::LeftControl;
    // Keys without a character message, such as F1 or Page Up, give their code on the key press.
    // Tab gives 9 on the press only while Ctrl is down; alone it waits for its character, so that
    // one Tab is not typed twice. F3 and F12 translate to 0 and add nothing. Of the character
    // 0x1E9 the low byte 0xE9 is kept.
    struct Case { std::vector<Message> messages; std::vector<int> codes; const char* what; } const cases[] = {
        {{Key(MessageKind::KeyDown, vk::Control, leftCtrl), Key(MessageKind::KeyDown, vk::Tab, scan::Tab)},
         {9}, "Ctrl+Tab"},
        {{Key(MessageKind::KeyDown, vk::Tab, scan::Tab)}, {}, "Tab alone"},
        {{Key(MessageKind::KeyDown, vk::Tab, scan::Tab), Char(9)}, {9}, "Tab's character"},
        {{Key(MessageKind::KeyDown, vk::F1, scan::F1)}, {31}, "F1"},
        {{Key(MessageKind::KeyDown, vk::F3, scan::F1 + 2)}, {}, "F3"},
        {{Key(MessageKind::KeyDown, vk::F12, 88)}, {}, "F12"},
        {{Key(MessageKind::KeyDown, vk::PageUp, 0x149), Key(MessageKind::KeyDown, vk::Delete, 0x153)}, {7, 17}, "Page Up, Delete"},
        {{Char('a'), Char(0x1E9)}, {'a', 0xE9}, "characters keep their low byte"},
    };
    for (const Case& c : cases) {
        // No case sends a key release, so without this the Ctrl of the first case would still be
        // down for "Tab alone" and type a 9 there.
        ClearKeyboardState(true);
        for (const Message& message : c.messages)
            platform::QueueHeadlessMessage(message);
        ProcessSystemEvents();
        std::vector<int> codes;
        while (const int code = GetKeyboardInput().GetTypedCode())
            codes.push_back(code);
        EXPECT_EQ(codes, c.codes) << c.what;
    }
}

TEST_F(MessagePumpTest, AltEnterTypesNoReturn)
{
    // Two messages of the same kind differ only in their character: the 13 is dropped and the 'a'
    // is typed, which shows that the pump filters the return and not system characters as a whole.
    Message sysChar;
    sysChar.kind = MessageKind::SysChar;
    sysChar.character = 13;
    Message sysA = sysChar;
    sysA.character = 'a';
    EXPECT_EQ(TypedCodesOf({sysChar, sysA}), std::vector<int>{'a'});
}

TEST_F(MessagePumpTest, TypingBeyondTheRingWaitsForTheNextPassAndNothingStalls)
{
    // Twelve characters queued in one pass, as a quick typist can during a long frame: each reader's pass sees
    // the next of them in order, none lost.
    const std::string typed = "Wren Tin Mop";
    for (const char c : typed)
        platform::QueueHeadlessMessage(Char(c));
    std::string read;
    // Three passes must do for twelve characters, so a pass that is followed by a full read has to
    // bring in four on average.
    for (int pass = 0; pass < 3; ++pass) {
        ProcessSystemEvents();
        while (const int code = GetKeyboardInput().GetTypedCode())
            read.push_back(static_cast<char>(code));
    }
    EXPECT_EQ(read, typed);

    // With nobody reading, the other input waits only for a while; then a full ring keeps the old rule (the oldest
    // codes give way) and the messages behind are handled.
    ClearKeyboardState(true);
    // The ring holds kRingSlots - 1 codes at once, so these fill it exactly and the 'b' behind
    // them finds no room. The Ctrl press stands behind the 'b' and shows whether the pump is still
    // waiting.
    for (const char c : std::string(CKeyboardState::kRingSlots - 1, 'a'))
        platform::QueueHeadlessMessage(Char(c));
    platform::QueueHeadlessMessage(Char('b'));
    platform::QueueHeadlessMessage(Key(MessageKind::KeyDown, platform::vk::Control, platform::scan::LeftControl));
    ProcessSystemEvents();
    // After 100 ms the Ctrl press must still be held back; 400 ms later, 500 ms after the first
    // pass, the pump must have given up waiting. The limit may lie anywhere between the two.
    platform::AdvanceTestClock(100);
    ProcessSystemEvents();
    EXPECT_FALSE(IsKeyDown(platform::scan::LeftControl));
    platform::AdvanceTestClock(400);
    ProcessSystemEvents();
    EXPECT_TRUE(IsKeyDown(platform::scan::LeftControl));
    std::string kept;
    while (const int code = GetKeyboardInput().GetTypedCode())
        kept.push_back(static_cast<char>(code));
    // The 'b' pushed out one 'a', so kRingSlots - 2 of them remain in front of it.
    EXPECT_EQ(kept, std::string(CKeyboardState::kRingSlots - 2, 'a') + "b");
}

TEST_F(MessagePumpTest, KeyBitsFollowDownAndUp)
{
    // Both Ctrl keys share one virtual key, so only the scan code can tell the right one from the
    // left.
    TypedCodesOf({Key(MessageKind::KeyDown, platform::vk::Control, platform::scan::RightControl)});
    EXPECT_TRUE(IsKeyDown(platform::scan::RightControl));
    EXPECT_FALSE(IsKeyDown(platform::scan::LeftControl));
    TypedCodesOf({Key(MessageKind::KeyUp, platform::vk::Control, platform::scan::RightControl)});
    EXPECT_FALSE(IsKeyDown(platform::scan::RightControl));
}

TEST_F(MessagePumpTest, MouseMessagesFeedTheMouseState)
{
    CMouseState& mouse = GetMouseState();
    TypedCodesOf({Mouse(MessageKind::MouseMove, -5, 10)});
    int x = -1, y = -1;
    mouse.GetPosition(&x, &y);
    // The -5 is clamped to the window's left edge.
    EXPECT_EQ(x, 0);

    // The buttons add up as bits: left 1 and right 2 make 3, letting the left go leaves 2, and the
    // middle button's 4 then makes 6.
    TypedCodesOf({Mouse(MessageKind::ButtonDown, 20, 30, 0, platform::kButtonLeft),
                  Mouse(MessageKind::ButtonDown, 20, 30, 1, platform::kButtonLeft | platform::kButtonRight)});
    EXPECT_EQ(mouse.GetButtons(), 3);
    TypedCodesOf({Mouse(MessageKind::ButtonUp, 20, 30, 0, platform::kButtonRight)});
    EXPECT_EQ(mouse.GetButtons(), 2);
    TypedCodesOf({Mouse(MessageKind::ButtonDoubleClick, 20, 30, 2, platform::kButtonRight | platform::kButtonMiddle)});
    EXPECT_EQ(mouse.GetButtons(), 6);
    // The argument is the middle button's bit, 4, not its number in the message, 2.
    EXPECT_TRUE(mouse.TakeDoubleClick(4));
    // A move reports the main buttons held; the extra ones keep their bits.
    TypedCodesOf({Mouse(MessageKind::ButtonDown, 20, 30, 3, platform::kButtonX1)});
    // This move's mask names the left button alone: the left is added, the right and middle bits
    // go, and the extra button stays although the mask leaves it out.
    TypedCodesOf({Mouse(MessageKind::MouseMove, 21, 30, 0, platform::kButtonLeft)});
    EXPECT_EQ(mouse.GetButtons(), static_cast<int>(platform::kButtonLeft | platform::kButtonX1));

    Message wheel;
    wheel.kind = MessageKind::Wheel;
    // One notch is a delta of 120, so 60 is half of one. Taking 0 notches must not throw the half
    // away, since the second 60 completes it.
    wheel.wheelDelta = 60;
    TypedCodesOf({wheel});
    EXPECT_EQ(mouse.TakeWheelNotches(), 0);
    TypedCodesOf({wheel});
    EXPECT_EQ(mouse.TakeWheelNotches(), 1);
}

TEST_F(MessagePumpTest, APassHandsEveryPressAndReleaseToTheListenersInOrderAtTheirPoints)
{
    // A quick click's press and release come in one pass; the readers of the mouse take them from its listeners in
    // their next update, so the pass must neither lose nor hold back either, nor what follows them.
    const Message press = Mouse(MessageKind::ButtonDown, 20, 30, 0, platform::kButtonLeft);
    const Message release = Mouse(MessageKind::ButtonUp, 20, 30, 0, 0);
    // No release message comes with this one: its empty mask is the only sign that the left button
    // was let go. The pump has to report the release first, at the old point 20,30, and then the
    // move.
    const Message moveLettingGo = Mouse(MessageKind::MouseMove, 22, 30, 0, 0);
    const Message rightPress = Mouse(MessageKind::ButtonDown, 40, 50, 1, platform::kButtonRight);
    const Message rightRelease = Mouse(MessageKind::ButtonUp, 41, 50, 1, 0);
    // The number after "press" or "release" is the button's bit, 1 for left and 2 for right. A
    // move is heard only when a message's point differs from the last one, so the second click of
    // the double click has none, while the right release at 41,50 is preceded by one.
    struct Case { std::vector<Message> pass; std::vector<std::string> heard; const char* what; } const cases[] = {
        {{press, release}, {"move 20,30", "press 1 at 20,30", "release 1 at 20,30"}, "a quick click"},
        {{press, moveLettingGo}, {"move 20,30", "press 1 at 20,30", "release 1 at 20,30", "move 22,30"},
         "a move that reports the button let go"},
        {{press, release, press, release},
         {"move 20,30", "press 1 at 20,30", "release 1 at 20,30", "press 1 at 20,30", "release 1 at 20,30"},
         "a quick double click"},
        {{rightPress, rightRelease}, {"move 40,50", "press 2 at 40,50", "move 41,50", "release 2 at 41,50"},
         "a quick click of the right button that slips a pixel"},
    };
    CMouseState& mouse = GetMouseState();
    for (const Case& c : cases) {
        // Each case starts from 0,0 with no button held, so that its first press has to report a
        // move. This is done before the queue below exists, which keeps the reset out of what is
        // heard.
        TypedCodesOf({Mouse(MessageKind::MouseMove, 0, 0)});
        mouse.SetButtons(0);
        // It has to be in place before the pass, because the events reach it while the messages
        // are handled. A new one for each case starts empty.
        CMouseEventQueue heard;
        for (const Message& message : c.pass)
            platform::QueueHeadlessMessage(message);
        ProcessSystemEvents();
        std::vector<std::string> events;
        CMouseEvent event;
        while (heard.TakeFirst(event)) {
            const std::string at = std::to_string(event.m_X) + "," + std::to_string(event.m_Y);
            if (event.m_Kind == CMouseEvent::kMove)
                events.push_back("move " + at);
            else
                events.push_back((event.m_Kind == CMouseEvent::kPress ? "press " : "release ") +
                                 std::to_string(event.m_ChangedButtons) + " at " + at);
        }
        EXPECT_EQ(events, c.heard) << c.what;
        EXPECT_EQ(mouse.GetButtons(), 0) << c.what;
    }

    // Typing behind a quick click is typed in the same pass.
    EXPECT_EQ(TypedCodesOf({press, release, Char('k')}), std::vector<int>{'k'});
}

TEST_F(MessagePumpTest, AnInactiveWindowSleepsBeforePumping)
{
    GetApplication().m_Active = false;
    // The sleep moves the test clock instead of taking real time, so the difference is exactly
    // 100.
    const uint64_t before = platform::GetMilliseconds();
    ProcessSystemEvents();
    EXPECT_EQ(platform::GetMilliseconds() - before, 100u);
}

TEST(TranslateVirtualKey, GivesTheTypedCodeOfEachKey)
{
    // A code of 0 means that the key press types nothing by itself: F3 (0x72) and F12 (0x7B) have
    // no code, and letters and Return (0x0D) are typed by their character messages instead.
    struct Case { int key; int code; } const cases[] = {
        {0x21, 7}, {0x22, 15}, {0x23, 14}, {0x24, 5}, {0x25, 11}, {0x26, 6}, {0x27, 12}, {0x28, 10}, {0x2D, 16},
        {0x2E, 17}, {0x70, 31}, {0x71, 30}, {0x72, 0}, {0x73, 20}, {0x74, 2}, {0x75, 28}, {0x76, 21}, {0x77, 23},
        {0x78, 29}, {0x79, 25}, {0x7A, 26}, {0x7B, 0}, {'A', 0}, {0x0D, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TranslateVirtualKey(c.key), c.code) << "key " << c.key;
}
