#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// The lines of a text in memory, counted once: the line that holds a position is then found in a few steps however
// many are asked for, as a reader that names the line of everything it notes asks once a note. The text must stay
// where it is, unchanged, while the index is used.
class CLineIndex {
public:
    CLineIndex() = default;
    CLineIndex(const uint8_t* data, size_t size);

    // Whether the index counts these bytes.
    bool Counts(const uint8_t* data, size_t size) const { return data == m_Data && size == m_Size; }
    // The line of the text that holds the position, counted from 1; "\r\n", "\n" and "\r" each end a line.
    int32_t GetLineNumberAt(size_t position) const;

private:
    // Positions are found from the last stretch boundary before them: the index takes a sixty-fourth of the text.
    static constexpr size_t kStretch = 256;
    // How many lines end in [from, to).
    int32_t CountLineEnds(size_t from, size_t to) const;

    const uint8_t* m_Data = nullptr;
    size_t m_Size = 0;
    // How many lines end before each stretch of the text starts.
    std::vector<int32_t> m_EndsBefore;
};
