#include "core/files/LineIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace {

// The line of each position, counted from the text's start as the index stands for.
int32_t CountedFromTheStart(const std::string& text, size_t position)
{
    int32_t line = 1;
    for (size_t at = 0; at < position && at < text.size(); ++at)
        if (text[at] == '\n' || (text[at] == '\r' && (at + 1 >= text.size() || text[at + 1] != '\n')))
            ++line;
    return line;
}

// Texts longer than the stretches the index keeps, with line ends of every kind, one "\r\n" split by a stretch's
// boundary and a "\r" at the very end: every position, and those past the end, lies on the line counted from the
// start.
TEST(LineIndex, EveryPositionLiesOnTheLineCountedFromTheStart)
{
    std::string mixed;
    for (int i = 0; mixed.size() < 1500; ++i)
        mixed += "Name=" + std::to_string(i) + (i % 3 == 0 ? "\r\n" : i % 3 == 1 ? "\n" : "\r");
    std::string split(255, 'x');
    split += "\r\n\r\n";
    split += std::string(300, 'y') + "\r";
    for (const std::string& text : {std::string(), std::string("one line"), std::string(1000, '\n'), mixed, split}) {
        const CLineIndex index(reinterpret_cast<const uint8_t*>(text.data()), text.size());
        for (size_t position = 0; position <= text.size() + 2; ++position)
            ASSERT_EQ(index.GetLineNumberAt(position), CountedFromTheStart(text, position))
                << "at " << position << " of a text of " << text.size();
    }
}

} // namespace
