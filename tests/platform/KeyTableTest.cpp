/*
 * Pins the keyboard translation from SDL's keys and text to the codes the rest of the program
 * receives: scan codes, virtual keys, the system-key decision, control codes and typed bytes. Each
 * function is called directly with plain values, so no window or event queue is needed and the
 * tests can run in any order. Most are tables of inputs and expected results; the uniqueness test
 * instead walks the whole SDL scancode range.
 */
#include "platform/window/sdl/SdlKeyTable.h"

#include "platform/window/Message.h"

#include <gtest/gtest.h>

#include <map>

using namespace platform;

TEST(ScanCodeFromSdl, GivesSetOneCodesWithTheExtendedBit)
{
    // An extended key is its base code plus 256: left Ctrl is 29 and right Ctrl 256 + 29 = 285,
    // keypad 8 is 72 and the Up arrow 256 + 72 = 328. Pause and Num Lock share base 69, and it is
    // Num Lock that carries the bit. The last row is one past SDL's valid range and must give 0
    // like an unmapped key.
    struct Case { SDL_Scancode key; int code; } const cases[] = {
        {SDL_SCANCODE_ESCAPE, 1}, {SDL_SCANCODE_1, 2}, {SDL_SCANCODE_0, 11}, {SDL_SCANCODE_BACKSPACE, 14},
        {SDL_SCANCODE_TAB, 15}, {SDL_SCANCODE_Q, 16}, {SDL_SCANCODE_RETURN, 28}, {SDL_SCANCODE_LCTRL, 29},
        {SDL_SCANCODE_A, 30}, {SDL_SCANCODE_LSHIFT, 42}, {SDL_SCANCODE_Z, 44}, {SDL_SCANCODE_M, 50},
        {SDL_SCANCODE_RSHIFT, 54}, {SDL_SCANCODE_LALT, 56}, {SDL_SCANCODE_SPACE, 57}, {SDL_SCANCODE_F1, 59},
        {SDL_SCANCODE_F10, 68}, {SDL_SCANCODE_PAUSE, 69}, {SDL_SCANCODE_F11, 87}, {SDL_SCANCODE_F12, 88},
        {SDL_SCANCODE_KP_8, 72}, {SDL_SCANCODE_KP_0, 82},
        {SDL_SCANCODE_RCTRL, 285}, {SDL_SCANCODE_RALT, 312}, {SDL_SCANCODE_KP_ENTER, 284},
        {SDL_SCANCODE_NUMLOCKCLEAR, 325}, {SDL_SCANCODE_HOME, 327}, {SDL_SCANCODE_UP, 328},
        {SDL_SCANCODE_PAGEUP, 329}, {SDL_SCANCODE_LEFT, 331}, {SDL_SCANCODE_RIGHT, 333}, {SDL_SCANCODE_END, 335},
        {SDL_SCANCODE_DOWN, 336}, {SDL_SCANCODE_PAGEDOWN, 337}, {SDL_SCANCODE_INSERT, 338},
        {SDL_SCANCODE_DELETE, 339}, {SDL_SCANCODE_LGUI, 347}, {SDL_SCANCODE_APPLICATION, 349},
        {SDL_SCANCODE_UNKNOWN, 0}, {SDL_SCANCODE_INTERNATIONAL9, 0},
        {static_cast<SDL_Scancode>(SDL_NUM_SCANCODES), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScanCodeFromSdl(c.key), c.code) << "SDL scancode " << static_cast<int>(c.key);
}

TEST(ScanCodeFromSdl, GivesEachKeyItsOwnCode)
{
    // Two keys on one code would be one key to the shell; only the ANSI and ISO keys beside Return share theirs,
    // as no keyboard has both.
    std::map<int, int> keyOfCode;
    for (int key = 0; key < SDL_NUM_SCANCODES; ++key) {
        const int code = ScanCodeFromSdl(static_cast<SDL_Scancode>(key));
        // Zero means the key has no code, and many scancodes give it, so counting it would report
        // false duplicates.
        if (code == 0)
            continue;
        // A base code below 256 plus the extended bit stays below 512.
        EXPECT_LT(code, 512) << "SDL scancode " << key;
        // emplace keeps the first entry when the code is already present, so where->second is the
        // earlier key. The loop runs upward and Backslash has the lower scancode, which is why the
        // exception below tests the pair in one order only.
        const auto [where, added] = keyOfCode.emplace(code, key);
        if (!added && !(where->second == SDL_SCANCODE_BACKSLASH && key == SDL_SCANCODE_NONUSHASH))
            ADD_FAILURE() << "SDL scancodes " << where->second << " and " << key << " share code " << code;
    }
}

TEST(VirtualKeyFromSdl, NamesLettersByLayoutAndOtherKeysByPosition)
{
    // A letter follows the symbol and comes out in upper case, whatever the key's position; the
    // digit row ignores the symbol. Num Lock matters to the keypad: keypad 8 is 0x68 with it on
    // and the Up arrow with it off. Left and right Ctrl merge into one virtual key, while the two
    // Windows keys stay apart.
    struct Case { SDL_Scancode key; SDL_Keycode symbol; bool numLock; int virtualKey; } const cases[] = {
        {SDL_SCANCODE_A, SDLK_a, false, 'A'},
        {SDL_SCANCODE_Q, SDLK_a, false, 'A'},            // AZERTY: the key at Q types 'a'
        {SDL_SCANCODE_SEMICOLON, SDLK_m, false, 'M'},
        {SDL_SCANCODE_1, SDLK_AMPERSAND, false, '1'},    // AZERTY's digit row is still digits
        {SDL_SCANCODE_0, SDLK_0, false, '0'},
        {SDL_SCANCODE_KP_8, SDLK_KP_8, true, 0x68}, {SDL_SCANCODE_KP_8, SDLK_KP_8, false, vk::Up},
        {SDL_SCANCODE_KP_0, SDLK_KP_0, false, vk::Insert}, {SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, false, vk::Delete},
        {SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, false, vk::Return},
        {SDL_SCANCODE_LCTRL, SDLK_LCTRL, false, vk::Control}, {SDL_SCANCODE_RCTRL, SDLK_RCTRL, false, vk::Control},
        {SDL_SCANCODE_LSHIFT, SDLK_LSHIFT, false, vk::Shift}, {SDL_SCANCODE_RALT, SDLK_RALT, false, vk::Alt},
        {SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, false, vk::Back}, {SDL_SCANCODE_TAB, SDLK_TAB, false, vk::Tab},
        {SDL_SCANCODE_RETURN, SDLK_RETURN, false, vk::Return}, {SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, false, vk::Escape},
        {SDL_SCANCODE_SPACE, SDLK_SPACE, false, vk::Space}, {SDL_SCANCODE_PAUSE, SDLK_PAUSE, false, vk::Pause},
        {SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, false, vk::PageUp}, {SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, false, vk::PageDown},
        {SDL_SCANCODE_HOME, SDLK_HOME, false, vk::Home}, {SDL_SCANCODE_END, SDLK_END, false, vk::End},
        {SDL_SCANCODE_LEFT, SDLK_LEFT, false, vk::Left}, {SDL_SCANCODE_UP, SDLK_UP, false, vk::Up},
        {SDL_SCANCODE_RIGHT, SDLK_RIGHT, false, vk::Right}, {SDL_SCANCODE_DOWN, SDLK_DOWN, false, vk::Down},
        {SDL_SCANCODE_INSERT, SDLK_INSERT, false, vk::Insert}, {SDL_SCANCODE_DELETE, SDLK_DELETE, false, vk::Delete},
        {SDL_SCANCODE_LGUI, SDLK_LGUI, false, vk::LeftWin}, {SDL_SCANCODE_RGUI, SDLK_RGUI, false, vk::RightWin},
        {SDL_SCANCODE_APPLICATION, SDLK_APPLICATION, false, vk::Apps},
        {SDL_SCANCODE_F1, SDLK_F1, false, vk::F1}, {SDL_SCANCODE_F3, SDLK_F3, false, vk::F3},
        {SDL_SCANCODE_F10, SDLK_F10, false, vk::F10}, {SDL_SCANCODE_F12, SDLK_F12, false, vk::F12},
        {SDL_SCANCODE_UNKNOWN, SDLK_UNKNOWN, false, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(VirtualKeyFromSdl(c.key, c.symbol, c.numLock), c.virtualKey)
            << "SDL scancode " << static_cast<int>(c.key) << " numLock " << c.numLock;
}

TEST(IsSystemKey, HoldsWhileAltIsDownWithoutCtrl)
{
    // Ctrl cancels the system state in every row that sets it. Alt and F10 count as system keys
    // even with the alt flag clear, whereas F9 does not.
    struct Case { int virtualKey; bool alt; bool control; bool system; } const cases[] = {
        {'X', false, false, false}, {'X', true, false, true}, {'X', true, true, false},
        {vk::Alt, true, false, true}, {vk::Alt, false, false, true}, {vk::Alt, true, true, false},
        {vk::F10, false, false, true}, {vk::F10, false, true, false}, {vk::F9, false, false, false},
        {vk::Return, true, false, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSystemKey(c.virtualKey, c.alt, c.control), c.system)
            << "key " << c.virtualKey << " alt " << c.alt << " ctrl " << c.control;
}

TEST(ControlCodeForKey, TypesTheCodesTheLayoutsType)
{
    // Ctrl with a letter gives its place in the alphabet, so C is 3 and Z is 26. Ctrl also turns
    // Backspace from 8 into 127 and Return from 13 into 10, silences Tab and leaves Escape at 27.
    // Alt alone changes neither Backspace nor Return, but Ctrl and Alt together give 0, meaning no
    // control code.
    struct Case { int virtualKey; bool control; bool alt; int code; } const cases[] = {
        {'A', true, false, 1}, {'C', true, false, 3}, {'Z', true, false, 26}, {'A', false, false, 0},
        {'A', false, true, 0}, {'A', true, true, 0},
        {vk::Back, false, false, 8}, {vk::Back, true, false, 127}, {vk::Back, false, true, 8},
        {vk::Tab, false, false, 9}, {vk::Tab, true, false, 0},
        {vk::Return, false, false, 13}, {vk::Return, true, false, 10}, {vk::Return, false, true, 13},
        {vk::Escape, false, false, 27}, {vk::Escape, true, false, 27},
        {'5', true, false, 0}, {vk::F1, false, false, 0}, {vk::Space, true, false, 0}, {vk::Return, true, true, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ControlCodeForKey(c.virtualKey, c.control, c.alt), c.code)
            << "key " << c.virtualKey << " ctrl " << c.control << " alt " << c.alt;
}

TEST(TypedBytesFromUtf8, GivesLatinOneBytesAndQuestionMarksForTheRest)
{
    // C3 A9 decodes to (3 << 6) + 0x29 = 0xE9, which fits one byte. A well-formed character beyond
    // 0xFF becomes a single question mark however many bytes it takes, while F8 starts no valid
    // sequence, so its five bytes give five. A sequence cut short must not swallow the character
    // after it. When adding rows, note that a hex escape absorbs any hex digits that follow it
    // directly.
    struct Case { const char* text; std::string bytes; } const cases[] = {
        {"", ""},
        {"aZ9 ~", "aZ9 ~"},
        {"\xC3\xA9\xC3\xBF", "\xE9\xFF"},           // e acute, y diaeresis
        {"\xC2\xA0", "\xA0"},
        {"\xE2\x82\xAC", "?"},                        // the euro sign has no Latin-1 byte
        {"\xE6\x97\xA5\xE6\x9C\xAC", "??"},
        {"\xF0\x9F\x98\x80!", "?!"},
        {"\xC0\x80", "?"},                            // overlong encodings are not characters
        {"\x80x", "?x"},                              // a stray continuation byte
        {"\xC3", "?"},                                // cut short at the end
        {"\xE2\x82(", "?("},                          // cut short before another character
        {"\xF8\x88\x80\x80\x80", "?????"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TypedBytesFromUtf8(c.text), c.bytes) << "text '" << c.text << "'";
}
