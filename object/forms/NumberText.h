#pragma once

#include <cstdint>

class CJString;

// Numbers in the text form, independent of the locale (the C locale is never changed) and kept to 32 bits: integer
// texts beyond the range saturate at its limits. Each parser skips leading white space, takes what forms a number
// and points `end` (may be null) after it, or at the text when nothing did.

// `base` 10, or 0 for "0x" hexadecimal, "0" octal and otherwise decimal.
int32_t ParseInt32(const char* text, const char** end, int base);
// As "%u" reads: a leading "-" negates modulo 2^32 (so "-1" is 4294967295).
uint32_t ParseUint32(const char* text, const char** end);
float ParseFloat(const char* text, const char** end);
// Whether a parser that began at `text` and ended at `end` took something, and nothing but blanks follows.
bool IsWholeNumber(const char* text, const char* end);
// Two numbers separated by a comma directly after the first ("%d,%d"); false, with nothing stored, when the text
// does not hold both.
[[nodiscard]] bool ParseInt32Pair(const char* text, int32_t& x, int32_t& y);
[[nodiscard]] bool ParseFloatPair(const char* text, float& x, float& y);

// "%.12g": twelve significant digits, trailing zeros dropped.
void FormatFloat(CJString& out, float value);
