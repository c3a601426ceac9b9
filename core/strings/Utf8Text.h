#pragma once

#include "core/strings/JString.h"

#include <optional>
#include <string>
#include <string_view>

// A text written in UTF-8 in the source (a caption with an arrow or a triangle) as the string the fonts draw: plain
// 8-bit text when every byte is ASCII, else wide text holding the characters the bytes encode. Read as 8-bit text,
// such a caption would draw each byte of a character as a letter of its own.
CJString JStringFromUtf8(const char* text);

// The characters that bytes (without a zero byte) encode when they are UTF-8 through and through and hold a character
// beyond 7 bits; characters beyond U+FFFF become the two UTF-16 units that stand for them. Nothing when a byte beyond
// 7 bits is no part of a whole, shortest sequence of one character (a byte of 8-bit text, a sequence cut short, an
// overlong form, a surrogate, a code beyond U+10FFFF), or when every byte is 7-bit: such bytes are 8-bit text.
std::optional<CJString> JStringFromWholeUtf8(std::string_view bytes);

// The text's characters in UTF-8, two UTF-16 units that stand for one character as that character; a unit of a pair
// that stands alone as U+FFFD. For reports written where UTF-8 is read.
std::string Utf8FromJString(const CJString& text);

// The first character of the text beyond U+FFFF, which no font of the game draws (it draws one UTF-16 unit at a time),
// as its code; a unit of a pair that stands alone counts as its own code. 0 when there is none.
uint32_t FindCharacterBeyondTheFonts(const CJString& text);
