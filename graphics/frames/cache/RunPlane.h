#pragma once

#include <cstdint>

// Reading single pixels of a run-length plane: an int32 holding the block's size in bytes (these four included),
// then each row's codes. A code c with bit 7 set skips (c & 0x7F) transparent pixels; otherwise n = c & 0x3F pixels
// follow, n values when bit 6 is set (a literal run), else one value standing for all n (a fill). Every read stays
// inside the block, whatever its codes say.
class CRunPlane {
public:
    // valueBytes: 1 to 4, the width of one value.
    CRunPlane(const uint8_t* plane, const int32_t* rows, int32_t height, int32_t valueBytes);

    // Whether a run covers column x of row y, with its value (little-endian) and its ordinal among the row's alpha
    // bytes (one per literal pixel, one per fill, in order), by which an alpha plane is read.
    bool Find(int32_t x, int32_t y, int32_t width, uint32_t* value, int32_t* ordinal) const;
    // Byte `ordinal` of row y of an alpha plane (no codes, only bytes); 0 outside the block.
    static uint8_t ReadAlpha(const uint8_t* plane, const int32_t* rows, int32_t height, int32_t y, int32_t ordinal);

private:
    const uint8_t* m_Plane;
    const int32_t* m_Rows;
    int32_t m_Height;
    int32_t m_ValueBytes;
};
