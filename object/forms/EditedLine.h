#pragma once

#include <cstdint>
#include <string_view>

class CJString;
class CObjectStream;
class CProperty;

// How a stream that reads what it can (text a person or a tool may have edited) takes a line of a block apart. The
// readers of objects, of lists and of dynamic properties all read their lines this way.

// The text without the blanks, tabs and line ends a text editor or a hand edit may leave after it.
std::string_view TrimLineEnd(std::string_view text);

// Reads the next line; a stream that reads what it can first passes over blank lines (as a text editor may leave
// them before a block's opening brace). False at the end of the data.
[[nodiscard]] bool ReadLinePastBlankLines(CObjectStream& stream, CJString& line);

// The value of a property's line as read: without blanks after it. A text's blanks are its characters, so a text
// read without them is noted (as the line starting at `lineStart`), since the text changed.
std::string_view ValueWithoutBlanksAfterIt(CObjectStream& stream, const CProperty& property, std::string_view value,
                                           int32_t lineStart);
