// The translation of SDL events into window messages, fed with events made by hand: nothing here starts SDL, so it
// runs on machines without a display.
#include "platform/window/sdl/SdlEventTranslator.h"

#include "MessageText.h"

#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Modifiers are passed by hand and don't follow from earlier events, so each call gives the state
// as it stands after its own key change: a Ctrl press carries KMOD_LCTRL, its release carries
// none.
SDL_Event Key(bool down, SDL_Scancode scancode, SDL_Keycode symbol, uint16_t modifiers = KMOD_NONE, bool repeat = false)
{
    SDL_Event event{};
    event.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = scancode;
    event.key.keysym.sym = symbol;
    event.key.keysym.mod = modifiers;
    return event;
}

SDL_Event Text(const char* text)
{
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    // Copies at most one byte less than the buffer holds. The zeroed event then supplies the
    // terminator, which strncpy leaves out when it cuts a longer text short.
    std::strncpy(event.text.text, text, sizeof(event.text.text) - 1);
    return event;
}

// The clicks argument is SDL's count of presses in a quick run, so 1 is a lone press and 2 the
// second of a pair.
SDL_Event Button(bool down, uint8_t button, int x, int y, uint8_t clicks = 1)
{
    SDL_Event event{};
    event.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = button;
    event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = clicks;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// The state is SDL's mask of buttons held during the motion, built with the SDL_BUTTON_*MASK
// values; 0 means none.
SDL_Event Motion(int x, int y, uint32_t state = 0)
{
    SDL_Event event{};
    event.type = SDL_MOUSEMOTION;
    event.motion.x = x;
    event.motion.y = y;
    event.motion.state = state;
    return event;
}

SDL_Event Wheel(float notches, int x, int y, bool flipped = false)
{
    SDL_Event event{};
    event.type = SDL_MOUSEWHEEL;
    // The cast cuts towards zero: half a notch gives y 0 and preciseY 0.5, so the 60 expected for
    // it can only come from preciseY.
    event.wheel.y = static_cast<int>(notches);
    event.wheel.preciseY = notches;
    // Only the direction flag changes here. The notches keep their sign, and turning it round is
    // left to the translator.
    event.wheel.direction = flipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
    event.wheel.mouseX = x;
    event.wheel.mouseY = y;
    return event;
}

// What data1 and data2 mean depends on the event: width and height for SIZE_CHANGED, x and y for
// MOVED. Other events here leave them 0.
SDL_Event WindowEvent(SDL_WindowEventID what, int data1 = 0, int data2 = 0)
{
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = what;
    event.window.data1 = data1;
    event.window.data2 = data2;
    return event;
}

// Feeds the events in order through the caller's translator, so held keys, buttons and sizes carry
// over from one to the next. One event may add no message or several, so the lines returned don't
// pair up with the events.
std::vector<std::string> Translate(SdlEventTranslator& translator, const std::vector<SDL_Event>& events)
{
    std::deque<Message> messages;
    for (const SDL_Event& event : events)
        translator.Translate(event, messages);
    std::vector<std::string> described;
    for (const Message& m : messages)
        described.push_back(Describe(m));
    return described;
}

using Lines = std::vector<std::string>;

} // namespace

TEST(SdlEventTranslator, ReportsKeysWithScanCodesAndTypesControlCodes)
{
    // Key lines read key code/scan code, and 256 in the scan code is the extended bit: left Ctrl
    // is 29, right Ctrl 256 + 29 = 285, keypad Enter 256 + 28 = 284. Ctrl+C types 67 - 64 = 3.
    // Under Alt, the X key and its text together give a single SysChar 120, while Return, which
    // has no text event, still gives SysChar 13. The euro sign has no place in the byte expected
    // and comes out as 63, a question mark; U+00E9 fits as 233.
    struct Case { const char* what; std::vector<SDL_Event> events; Lines messages; } const cases[] = {
        {"Ctrl+C",
         {Key(true, SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL), Key(true, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL),
          Key(false, SDL_SCANCODE_C, SDLK_c, KMOD_LCTRL), Key(false, SDL_SCANCODE_LCTRL, SDLK_LCTRL)},
         {"KeyDown 17/29", "KeyDown 67/46", "Char 3", "KeyUp 67/46", "KeyUp 17/29"}},
        {"right Ctrl+Tab types nothing",
         {Key(true, SDL_SCANCODE_RCTRL, SDLK_RCTRL, KMOD_RCTRL), Key(true, SDL_SCANCODE_TAB, SDLK_TAB, KMOD_RCTRL)},
         {"KeyDown 17/285", "KeyDown 9/15"}},
        {"editing keys and auto-repeat",
         {Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE), Key(true, SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, 0, true),
          Key(true, SDL_SCANCODE_TAB, SDLK_TAB), Key(true, SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER),
          Key(true, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE), Key(false, SDL_SCANCODE_ESCAPE, SDLK_ESCAPE)},
         {"KeyDown 8/14", "Char 8", "KeyDown 8/14 repeat", "Char 8", "KeyDown 9/15", "Char 9", "KeyDown 13/284",
          "Char 13", "KeyDown 27/1", "Char 27", "KeyUp 27/1"}},
        {"arrows carry the extended bit",
         {Key(true, SDL_SCANCODE_UP, SDLK_UP), Key(true, SDL_SCANCODE_LEFT, SDLK_LEFT),
          Key(true, SDL_SCANCODE_RIGHT, SDLK_RIGHT), Key(true, SDL_SCANCODE_DOWN, SDLK_DOWN)},
         {"KeyDown 38/328", "KeyDown 37/331", "KeyDown 39/333", "KeyDown 40/336"}},
        {"Alt+X and Alt+Return are system keys and characters",
         {Key(true, SDL_SCANCODE_LALT, SDLK_LALT, KMOD_LALT), Key(true, SDL_SCANCODE_X, SDLK_x, KMOD_LALT), Text("x"),
          Key(false, SDL_SCANCODE_X, SDLK_x, KMOD_LALT), Key(true, SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
          Key(false, SDL_SCANCODE_LALT, SDLK_LALT), Text("x")},
         {"SysKeyDown 18/56", "SysKeyDown 88/45", "SysChar 120", "SysKeyUp 88/45", "SysKeyDown 13/28", "SysChar 13",
          "SysKeyUp 18/56", "Char 120"}},
        {"AltGr is Ctrl and Alt: plain keys, only the text's character",
         {Key(true, SDL_SCANCODE_RALT, SDLK_RALT, KMOD_RALT | KMOD_LCTRL),
          Key(true, SDL_SCANCODE_E, SDLK_e, KMOD_RALT | KMOD_LCTRL), Text("\xE2\x82\xAC")},
         {"KeyDown 18/312", "KeyDown 69/18", "Char 63"}},
        {"F10 alone is a system key",
         {Key(true, SDL_SCANCODE_F10, SDLK_F10), Key(false, SDL_SCANCODE_F10, SDLK_F10)},
         {"SysKeyDown 121/68", "SysKeyUp 121/68"}},
        {"the menu key asks for the context menu when let go",
         {Key(true, SDL_SCANCODE_APPLICATION, SDLK_APPLICATION), Key(false, SDL_SCANCODE_APPLICATION, SDLK_APPLICATION)},
         {"KeyDown 93/349", "KeyUp 93/349", "ContextMenu"}},
        {"typed text becomes bytes", {Text("a\xC3\xA9")}, {"Char 97", "Char 233"}},
        {"keys without a code are left out", {Key(true, SDL_SCANCODE_INTERNATIONAL9, SDLK_UNKNOWN)}, {}},
    };
    for (const Case& c : cases) {
        // A fresh translator for each case, because some cases end with keys still down, such as
        // right Ctrl+Tab, and that state must not reach the next one.
        SdlEventTranslator translator;
        EXPECT_EQ(Translate(translator, c.events), c.messages) << c.what;
    }
}

TEST(SdlEventTranslator, ReportsButtonsWithTheHeldBitsAfterTheChange)
{
    SdlEventTranslator translator;
    // SDL numbers left, middle, right as 1, 2, 3, while the messages use 0 for left, 1 for right
    // and 2 for middle. The held bit is 1 shifted by the message's number: middle, X1 and X2
    // together give 4 + 8 + 16 = 28, and letting X1 go leaves 20. Button 9 must add neither a
    // message nor a bit.
    const Lines messages = Translate(translator, {
        Motion(-3, 7),
        Button(true, SDL_BUTTON_LEFT, 5, 6), Button(true, SDL_BUTTON_RIGHT, 5, 6), Button(false, SDL_BUTTON_LEFT, 6, 6),
        Motion(8, 9, SDL_BUTTON_RMASK), Button(false, SDL_BUTTON_RIGHT, 8, 9),
        Button(true, SDL_BUTTON_MIDDLE, 1, 1), Button(true, SDL_BUTTON_X1, 1, 1), Button(true, SDL_BUTTON_X2, 1, 1),
        Button(false, SDL_BUTTON_X1, 1, 1),
        Button(true, 9, 1, 1),   // buttons past the fifth do not exist for the shell
    });
    EXPECT_EQ(messages, (Lines{"MouseMove -3,7 held 0", "ButtonDown 0 5,6 held 1", "ButtonDown 1 5,6 held 3",
                               "ButtonUp 0 6,6 held 2", "MouseMove 8,9 held 2", "ButtonUp 1 8,9 held 0",
                               "ButtonDown 2 1,1 held 4", "ButtonDown 3 1,1 held 12", "ButtonDown 4 1,1 held 28",
                               "ButtonUp 3 1,1 held 20"}));
}

TEST(SdlEventTranslator, ReplacesEverySecondPressOfARunWithADoubleClick)
{
    SdlEventTranslator translator;
    std::vector<SDL_Event> events;
    // Counts 1 to 4 make one run: presses 2 and 4 become double clicks in place of their
    // ButtonDown, while press 3 is plain again. Releases carry the same count but stay ordinary
    // ButtonUp lines.
    for (uint8_t clicks = 1; clicks <= 4; ++clicks) {
        events.push_back(Button(true, SDL_BUTTON_LEFT, 4, 4, clicks));
        events.push_back(Button(false, SDL_BUTTON_LEFT, 4, 4, clicks));
    }
    EXPECT_EQ(Translate(translator, events),
              (Lines{"ButtonDown 0 4,4 held 1", "ButtonUp 0 4,4 held 0", "ButtonDoubleClick 0 4,4 held 1",
                     "ButtonUp 0 4,4 held 0", "ButtonDown 0 4,4 held 1", "ButtonUp 0 4,4 held 0",
                     "ButtonDoubleClick 0 4,4 held 1", "ButtonUp 0 4,4 held 0"}));
}

TEST(SdlEventTranslator, ReportsTheWheelInHundredTwentiethsOfANotch)
{
    SdlEventTranslator translator;
    // Five events give four lines, since a wheel event of zero notches is left out. The flipped
    // notch reports -120 where the same unflipped one gives 120.
    EXPECT_EQ(Translate(translator, {Wheel(1.0f, 10, 20), Wheel(-2.0f, 0, 0), Wheel(0.5f, 3, 4),
                                     Wheel(1.0f, 3, 4, true), Wheel(0.0f, 3, 4)}),
              (Lines{"Wheel 120 10,20", "Wheel -240 0,0", "Wheel 60 3,4", "Wheel -120 3,4"}));
}

TEST(SdlEventTranslator, ReportsActivationMinimisingAndTheWindowsPlace)
{
    SdlEventTranslator translator;
    translator.NoteClientSize(320, 200);
    // RESTORED carries no size of its own, so its 640x480 must be remembered from SIZE_CHANGED,
    // which replaced the 320x200 noted first; the 0x0 sent on minimising must not overwrite it.
    // Losing focus in between is marked minimised, and ENTER gives no message.
    EXPECT_EQ(Translate(translator, {
                  WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480),
                  WindowEvent(SDL_WINDOWEVENT_MOVED, 12, -5), WindowEvent(SDL_WINDOWEVENT_MINIMIZED),
                  WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), WindowEvent(SDL_WINDOWEVENT_RESTORED),
                  WindowEvent(SDL_WINDOWEVENT_EXPOSED), WindowEvent(SDL_WINDOWEVENT_CLOSE),
                  WindowEvent(SDL_WINDOWEVENT_ENTER), WindowEvent(SDL_WINDOWEVENT_LEAVE),
              }),
              (Lines{"Activate 1", "Size 640x480", "Move 12,-5", "Size 0x0 minimised", "Activate 0 minimised",
                     "Size 640x480", "Paint", "Close", "MouseLeave"}));
    EXPECT_FALSE(translator.IsMinimised());
}
