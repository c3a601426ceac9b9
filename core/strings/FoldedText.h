#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string_view>

// Names compared without regard to case (A-Z taken as a-z; every other byte stands as it is), eight bytes at a
// time: class and property names as lines of text spell them.

// A word of eight bytes folded: A-Z become a-z, every other byte stays (a byte above 127 is no letter).
inline uint64_t FoldWord(uint64_t word)
{
    constexpr uint64_t kOnes = 0x0101010101010101ull;
    constexpr uint64_t kHighBits = 0x8080808080808080ull;
    const uint64_t low = word & ~kHighBits;
    const uint64_t atLeastA = low + (0x80 - 'A') * kOnes;
    const uint64_t pastZ = low + (0x80 - 'Z' - 1) * kOnes;
    const uint64_t upper = atLeastA & ~pastZ & ~word & kHighBits;
    return word | (upper >> 2);
}

// The first and the last Half of a text of one to two Halves, as one word.
template <typename Half>
uint64_t GetEnds(const char* text, size_t size)
{
    Half head = 0;
    Half tail = 0;
    std::memcpy(&head, text, sizeof(Half));
    std::memcpy(&tail, text + size - sizeof(Half), sizeof(Half));
    return head | static_cast<uint64_t>(tail) << (8 * sizeof(Half));
}

// The words a text is read in, eight bytes each: from its start, the last one the text's last eight bytes (over
// the one before it where the length is no multiple of eight); a text of fewer bytes is one word of its first and
// last halves, which may overlap. Nothing past the text is read: a name may be read from a line of text that ends
// where a file's bytes do. Folding takes each byte alone, so where a byte lands in a word does not matter.
inline size_t GetWordCount(size_t size)
{
    return size > 8 ? (size + 7) / 8 : (size > 0 ? 1 : 0);
}

inline uint64_t GetWord(const char* text, size_t size, size_t index)
{
    uint64_t word = 0;
    if (size >= 8) {
        std::memcpy(&word, text + std::min(8 * index, size - 8), 8);
        return word;
    }
    if (size >= 4)
        return GetEnds<uint32_t>(text, size);
    if (size >= 2)
        return GetEnds<uint16_t>(text, size);
    return size > 0 ? static_cast<unsigned char>(text[0]) : 0;
}

// Whether the two texts are the same without regard to case; words that match byte for byte are not folded. Built
// into every caller: a reader asks it for each line's name.
[[gnu::always_inline]] inline bool IsSameFolded(std::string_view first, std::string_view second)
{
    const size_t size = first.size();
    if (size != second.size())
        return false;
    for (size_t i = 0; i < GetWordCount(size); ++i) {
        const uint64_t a = GetWord(first.data(), size, i);
        const uint64_t b = GetWord(second.data(), size, i);
        if (a != b && FoldWord(a) != FoldWord(b))
            return false;
    }
    return true;
}
