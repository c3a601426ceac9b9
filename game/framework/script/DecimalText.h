#pragma once

#include <cstdint>

class CJString;

// Decimal numbers at the start of a script text, 8-bit or 16-bit alike, in the C locale. Only decimal forms count:
// "inf", "nan" and "0x10" are not numbers to a script, whatever the C library would make of them.

// Leading blanks, an optional sign and digits up to the first other character; 0 when there are none. Values beyond
// 32 bits saturate at the limits.
int32_t ReadLeadingDecimalInt(const CJString& text);
// Leading blanks, an optional sign, digits with an optional fraction and an optional exponent; 0 when none.
float ReadLeadingDecimalFloat(const CJString& text);
// True, with the number in `value`, when the whole non-empty text is one such number with nothing after it.
[[nodiscard]] bool ReadWholeDecimalFloat(const CJString& text, float& value);
