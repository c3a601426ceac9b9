/*
 * Checks the down and pressed marks kept for each key code, and the ring of typed codes beside
 * them. KeyDown sets both marks, KeyUp removes only the down mark, and TakePressedKey uses up a
 * press. Typed codes pass through the character handlers first and reach the ring only if none
 * takes them. Many tests use a keyboard of their own, but ClearKeyboardState works on the
 * process-wide one from GetKeyboardInput, so the tests that fill that one end by clearing it.
 */
#include "core/input/KeyboardState.h"

#include "core/services/SystemEvents.h"

#include "platform/system/Clock.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Zero means the ring is empty and ends the loop, so a stored zero would hide the codes behind it.
// Reading also removes the codes, which leaves the ring empty for the caller's next step.
std::vector<int32_t> TakeAllTypedCodes(CKeyboardState& keyboard)
{
    std::vector<int32_t> codes;
    while (const int32_t code = keyboard.GetTypedCode())
        codes.push_back(code);
    return codes;
}

} // namespace

TEST(KeyboardState, KeepsTheNewestNineTypedCodesOldestFirst)
{
    // Nine codes fit, and each further one pushes out the oldest. After 25 codes the first 16 are
    // gone, so reading starts at 17.
    struct Case { int32_t typed; std::vector<int32_t> read; } const cases[] = {
        {0, {}},
        {1, {1}},
        {9, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {10, {2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {25, {17, 18, 19, 20, 21, 22, 23, 24, 25}},
    };
    for (const Case& c : cases) {
        CKeyboardState keyboard;
        for (int32_t code = 1; code <= c.typed; ++code)
            keyboard.AddTypedCode(code);
        EXPECT_EQ(TakeAllTypedCodes(keyboard), c.read) << c.typed << " codes typed";
        EXPECT_EQ(keyboard.GetTypedCode(), 0);
    }
}

TEST(KeyboardState, KeepsTheLowByteOfTypedCodesAndIgnoresEmptyOnes)
{
    CKeyboardState keyboard;
    // Only the low byte is kept: 0x1E9 becomes 0xE9, while 0 and 0x100 both come to zero and are
    // dropped.
    for (const int32_t code : {0, int32_t{'a'}, 0x1E9, 0x100, 27})
        keyboard.AddTypedCode(code);
    // 0x100 would read back as "empty" and hide the Escape behind it.
    EXPECT_EQ(TakeAllTypedCodes(keyboard), (std::vector<int32_t>{'a', 0xE9, 27}));

    // The ring keeps working after being emptied part way round.
    keyboard.AddTypedCode(5);
    // The 5 is discarded unread, so the 6 typed next must be the first code found.
    keyboard.ClearTypedCodes(true);
    keyboard.AddTypedCode(6);
    EXPECT_EQ(TakeAllTypedCodes(keyboard), std::vector<int32_t>{6});
}

TEST(KeyboardState, CharacterHandlersSeeCodesInOrderAndTheFirstTakerKeepsThemFromTheRing)
{
    struct SHandler {
        int32_t takes;
        std::string* log;
    };
    // The lambda captures nothing, so it can be passed as a plain function; its state comes
    // through the data pointer. That state must outlive the keyboard's calls to it.
    const auto handle = [](void* data, int32_t code) {
        const SHandler& handler = *static_cast<const SHandler*>(data);
        *handler.log += std::to_string(handler.takes) + ":" + std::to_string(code) + " ";
        // True means the code is taken: later handlers aren't called and the ring doesn't get it.
        return code == handler.takes;
    };

    std::string log;
    SHandler first{'a', &log};
    SHandler second{'b', &log};
    CKeyboardState keyboard;
    keyboard.AddCharacterHandler(handle, &first);
    keyboard.AddCharacterHandler(handle, &second);

    // 'a' is 97 and 'b' is 98. For 'b' the first handler logs "97:98" and declines, then the
    // second logs "98:98" and takes it. Nobody takes 'c', so it alone reaches the ring.
    struct Case { int32_t code; const char* log; std::vector<int32_t> ring; } const cases[] = {
        {'a', "97:97 ", {}},
        {'b', "97:98 98:98 ", {}},
        {'c', "97:99 98:99 ", {'c'}},
    };
    for (const Case& c : cases) {
        log.clear();
        keyboard.AddTypedCode(c.code);
        EXPECT_EQ(log, c.log) << "code " << c.code;
        EXPECT_EQ(TakeAllTypedCodes(keyboard), c.ring) << "code " << c.code;
    }
}

// Adding handlers from inside a call can move the array being walked, so the walk must not hold on
// to a pointer or reference into the old one.
TEST(KeyboardState, AHandlerMayAddAnotherWhileItIsCalled)
{
    struct SRegistry {
        CKeyboardState* keyboard;
        int32_t calls = 0;
    };
    const auto handle = [](void* data, int32_t) {
        SRegistry& registry = *static_cast<SRegistry*>(data);
        ++registry.calls;
        // Enough additions to move the handler array.
        if (registry.calls == 1) {
            for (int32_t i = 0; i < 64; ++i)
                registry.keyboard->AddCharacterHandler([](void*, int32_t) { return false; }, nullptr);
        }
        return false;
    };
    CKeyboardState keyboard;
    SRegistry registry{&keyboard};
    keyboard.AddCharacterHandler(handle, &registry);
    keyboard.AddTypedCode('x');
    keyboard.AddTypedCode('y');
    // The handler runs once for each code, and only its first call adds others. None of the
    // handlers takes a code, so both arrive in the ring.
    EXPECT_EQ(registry.calls, 2);
    EXPECT_EQ(TakeAllTypedCodes(keyboard), (std::vector<int32_t>{'x', 'y'}));
}

TEST(KeyboardState, AHeldKeyStaysDownAndPressedAndItsReleaseClearsOnlyTheDownBit)
{
    // 1 and 511 are the ends of the usable range: 512 is already outside the table, and code 0 has
    // a meaning of its own.
    struct Case { unsigned code; } const cases[] = {{1}, {29}, {285}, {511}};
    for (const Case& c : cases) {
        CKeyboardState keyboard;
        const int32_t code = static_cast<int32_t>(c.code);
        // The desktop repeats the press while the key is held.
        keyboard.KeyDown(c.code);
        keyboard.KeyDown(c.code);
        keyboard.KeyDown(c.code);
        EXPECT_TRUE(keyboard.IsKeyDown(code)) << c.code;
        EXPECT_EQ(keyboard.TakePressedKey(), code);
        // Three KeyDown calls without a release leave one press to take, not three.
        EXPECT_EQ(keyboard.TakePressedKey(), 0);

        keyboard.KeyDown(c.code);
        keyboard.KeyUp(c.code);
        EXPECT_FALSE(keyboard.IsKeyDown(code)) << c.code;
        // A tap between two updates is still seen as a press.
        EXPECT_EQ(keyboard.TakePressedKey(), code);
    }
}

TEST(KeyboardState, AnswersForKeyCodesOutsideTheTable)
{
    CKeyboardState keyboard;
    // Codes past the table are ignored, including 0xFFFFFFFF, which would be -1 as a signed index.
    keyboard.KeyDown(512);
    keyboard.KeyDown(0xFFFFFFFFu);
    keyboard.KeyUp(600);
    EXPECT_EQ(keyboard.TakeAnyKey(), 0);

    // Code 0 counts as down even on a fresh keyboard, yet TakeAnyKey above didn't report it as a
    // key. 42 is inside the table but was never pressed.
    struct Case { int32_t code; bool down; } const cases[] = {
        {0, true}, {-1, false}, {512, false}, {100000, false}, {42, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(keyboard.IsKeyDown(c.code), c.down) << "code " << c.code;
    EXPECT_TRUE(IsKeyDown(0));
}

TEST(KeyboardState, TakesTheLowestActiveKey)
{
    CKeyboardState keyboard;
    keyboard.KeyDown(20);   // held, its press already seen
    keyboard.KeyDown(30);   // gone, its press already seen
    keyboard.KeyUp(30);
    // This drops the presses of 20 and 30 but leaves 20 down. It has to come before the tap of 40,
    // whose press must survive.
    keyboard.ClearPressed(true);
    keyboard.KeyDown(40);   // tapped
    keyboard.KeyUp(40);

    // 20 is lower and still down, but its press is gone, so only 40 qualifies. TakeAnyKey also
    // accepts keys that are down and therefore finds 20.
    EXPECT_EQ(keyboard.TakePressedKey(), 40);
    EXPECT_EQ(keyboard.TakePressedKey(), 0);
    // A held key keeps answering while it is down.
    EXPECT_EQ(keyboard.TakeAnyKey(), 20);
    EXPECT_EQ(keyboard.TakeAnyKey(), 20);
    keyboard.KeyUp(20);
    EXPECT_EQ(keyboard.TakeAnyKey(), 0);
}

TEST(KeyboardState, EachClearTakesOneKindOfState)
{
    CKeyboardState keyboard;
    keyboard.KeyDown(50);
    keyboard.AddTypedCode('q');

    keyboard.ClearPressed(true);
    EXPECT_TRUE(keyboard.IsKeyDown(50));
    EXPECT_EQ(keyboard.TakePressedKey(), 0);

    // A new KeyDown restores the press although the key was still down. Clearing the down mark
    // then leaves that press and the typed 'q' untouched.
    keyboard.KeyDown(50);
    keyboard.ClearDown(true);
    EXPECT_FALSE(keyboard.IsKeyDown(50));
    EXPECT_EQ(keyboard.TakePressedKey(), 50);
    EXPECT_EQ(keyboard.GetTypedCode(), 'q');

    // ClearKeyboardState removes all three kinds at once from the shared keyboard: down marks,
    // presses and typed codes.
    CKeyboardState& process = GetKeyboardInput();
    process.KeyDown(60);
    process.AddTypedCode('r');
    ClearKeyboardState(true);
    EXPECT_FALSE(IsKeyDown(60));
    EXPECT_EQ(process.TakeAnyKey(), 0);
    EXPECT_EQ(process.GetTypedCode(), 0);
}

TEST(KeyboardState, ClearingPumpsTheQueuedInputFirstUnlessToldNotTo)
{
    // A pump whose first pass delivers a held key and a typed 'a', as the window's pump delivers queued input.
    class CDeliveringPump final : public CSystemEventPump {
    public:
        void ProcessSystemEvents() override
        {
            // Later passes are counted but deliver nothing, so pumping more than once adds no
            // further input.
            if (m_Passes++ > 0)
                return;
            GetKeyboardInput().KeyDown(30);
            GetKeyboardInput().AddTypedCode('a');
        }
        int m_Passes = 0;
    };
    CDeliveringPump pump;
    // The binding makes this pump the service while it is in scope. The pump is declared first and
    // so outlives it.
    CServiceBinding<CSystemEventPump> binding(GetSystemEventPumpService(), pump);

    // With false the pump has to run before the clearing. In the opposite order key 30 and the 'a'
    // would arrive afterwards and still be there.
    for (const bool noPump : {false, true}) {
        pump.m_Passes = 0;
        ClearKeyboardState(noPump);
        EXPECT_EQ(pump.m_Passes > 0, !noPump) << "noPump " << noPump;
        // Pumped or not, the clear leaves nothing behind.
        EXPECT_FALSE(IsKeyDown(30)) << "noPump " << noPump;
        EXPECT_EQ(GetKeyboardInput().GetTypedCode(), 0) << "noPump " << noPump;
    }
}

TEST(KeyboardState, RepeatTimingFollowsTheDesktopSettings)
{
    // Each step adds a quarter of a second, starting from 0.25 at setting 0. Settings outside 0 to
    // 3 are clamped, so -4 acts as 0 and 9 as 3.
    struct Case { int32_t setting; float seconds; } const delays[] = {
        {0, 0.25f}, {1, 0.5f}, {2, 0.75f}, {3, 1.0f}, {-4, 0.25f}, {9, 1.0f},
    };
    for (const Case& c : delays)
        EXPECT_FLOAT_EQ(KeyRepeatDelayFromSetting(c.setting), c.seconds) << "delay " << c.setting;

    // A higher speed setting means a shorter interval: 0 gives 0.4 seconds, or 2.5 repeats a
    // second, and 31 gives a thirtieth. Here 40 is clamped to 31 and -1 to 0.
    const Case intervals[] = {
        {31, 0.033333335f}, {0, 0.4f}, {40, 0.033333335f}, {-1, 0.4f},
    };
    for (const Case& c : intervals)
        EXPECT_FLOAT_EQ(KeyRepeatIntervalFromSetting(c.setting), c.seconds) << "speed " << c.setting;

    // These equal the results above for delay setting 1 and speed setting 31.
    EXPECT_FLOAT_EQ(GetKeyRepeatDelay(), 0.5f);
    EXPECT_FLOAT_EQ(GetKeyRepeatInterval(), 0.033333335f);
}
