#pragma once

#include <cstdint>

// The typed codes of the keyboard state that are not printable characters: the control codes that keys type
// (Ctrl+A..Ctrl+Z type 1..26, Backspace 8, Tab 9, Return 13, Escape 27) and the codes the message pump gives the
// navigation and function keys, which type no character of their own. The numbers are shared with Ctrl+letters, so
// a reader cannot tell Home from Ctrl+E or F11 from Ctrl+Z; the toolkit and the game rely on exactly these values.
// F3 and F12 type nothing.
enum ETypedKey : int32_t {
    TypedCtrlA = 1, // Ctrl+A; the letters follow in order up to TypedCtrlZ
    TypedF5 = 2,
    TypedCtrlC = 3,
    TypedCtrlD = 4, // copies as Ctrl+C does
    TypedHome = 5,
    TypedArrowUp = 6,
    TypedPageUp = 7,
    TypedBackspace = 8,
    TypedTab = 9, // Tab's own character, and Ctrl+Tab from the pump
    TypedArrowDown = 10,
    TypedArrowLeft = 11,
    TypedArrowRight = 12,
    TypedReturn = 13,
    TypedEnd = 14,
    TypedPageDown = 15,
    TypedInsert = 16,
    TypedDelete = 17,
    TypedContextMenu = 18,
    TypedF4 = 20,
    TypedF7 = 21,
    TypedCtrlV = 22,
    TypedF8 = 23,
    TypedCtrlX = 24,
    TypedF10 = 25,
    TypedF11 = 26,
    TypedCtrlZ = 26,
    TypedEscape = 27,
    TypedF6 = 28,
    TypedF9 = 29,
    TypedF2 = 30,
    TypedF1 = 31,
    TypedSpace = 32, // the first printable character: codes from here on are characters
};
