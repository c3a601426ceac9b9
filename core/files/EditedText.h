#pragma once

#include "core/strings/JString.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// A text file of 8-bit lines as a text editor, a file tool or a disk may leave it, made into the 8-bit lines the game
// writes: text after a UTF-16 mark (either byte order), and each line that is UTF-8 through and through (with a UTF-8
// mark or without one), as 8-bit text with each character beyond 8 bits in its encoded section; every other line
// stays the 8-bit text it is. Zero bytes are taken out. Line ends stay as they were.
struct SReadableText {
    std::string m_Bytes;
    // How many zero bytes (or UTF-16 zero units) were taken out, and the line of the first, counted from 1.
    uint32_t m_ZeroBytes = 0;
    int32_t m_FirstZeroLine = 0;
};
// Nothing when the text is 8-bit text without a zero byte or a line of UTF-8 already, which reads as it is.
std::optional<SReadableText> MakeEditedTextReadable(const uint8_t* data, size_t size);

// The 8-bit form of one line of text: a name before "=" and the value after it each in its own form, as a writer of
// 8-bit text writes them, so that the name stays plain where only the value has characters beyond 8 bits.
CJString GetEightBitFormOfLine(const CJString& line);

// The line of the text that holds the position, counted from 1; "\r\n", "\n" and "\r" each end a line.
int32_t GetLineNumberAt(const uint8_t* data, size_t size, size_t position);
