#pragma once

#include "core/strings/JString.h"

// A text written in UTF-8 in the source (a caption with an arrow or a triangle) as the string the fonts draw: plain
// 8-bit text when every byte is ASCII, else wide text holding the characters the bytes encode. Read as 8-bit text,
// such a caption would draw each byte of a character as a letter of its own.
CJString JStringFromUtf8(const char* text);
