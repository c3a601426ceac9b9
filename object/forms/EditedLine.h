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

// The name and the value of a line whose "=" stands at `equals`, as a stream that reads what it can takes them: the
// name without blanks after it, and where blanks stood there, the value without the one blank that follows the "="
// (a formatter's "Name = Value"; a value's own blanks after a bare "=" are its own).
void SplitEditedLine(std::string_view text, size_t equals, std::string_view& name, std::string_view& value);

// A value that ends with the opening brace of the block it names (a formatter that opens each block at the end of
// the line before, "Player=CPlayerStats {"): true, and the value without the brace and the blanks before it. False,
// the value unchanged, for any other value, and for a brace alone.
bool TakeOpeningBraceAtItsEnd(std::string_view& value);

// The same for the value of a property whose value may open a block (an object, a list, the dynamic properties): a
// text's brace is its own.
bool TakeOpeningBraceOfItsBlock(const CProperty& property, std::string_view& value);
