#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

class CFrameInterface;

// One run-length plane as the blits read it: the block (an int32 with the block's size in bytes, these four
// included, then the rows' codes) and its table of row offsets. Planes come from cache files on disk, so every
// read is checked against the block's size and a row whose codes run out simply ends there.
struct CRunPlaneStream {
    const uint8_t* m_Block = nullptr;
    const int32_t* m_Rows = nullptr;
    int64_t m_Size = 0;

    // Plane 0 is the frame's pixel block; 1 to 4 its run planes. Absent (null block) when the frame has none.
    static CRunPlaneStream FromFrame(const CFrameInterface& frame, int32_t plane);
    bool IsPresent() const { return m_Block != nullptr && m_Rows != nullptr; }
};

// A read position in one row of a plane.
class CRunCursor {
public:
    CRunCursor(const CRunPlaneStream& plane, int32_t row)
        : m_Block(plane.m_Block), m_Size(plane.m_Size), m_Position(plane.m_Rows ? plane.m_Rows[row] : 0)
    {
        if (m_Position < 4)
            m_Size = 0;
    }
    // The next `bytes` bytes, or null (and the cursor at the end) when the block has fewer.
    const uint8_t* Take(int64_t bytes)
    {
        if (bytes > m_Size - m_Position) {
            m_Position = m_Size;
            return nullptr;
        }
        const uint8_t* at = m_Block + m_Position;
        m_Position += bytes;
        return at;
    }

private:
    const uint8_t* m_Block;
    int64_t m_Size;
    int64_t m_Position;
};

inline uint32_t ReadRunValue(const uint8_t* at, int32_t valueBytes)
{
    uint32_t value = 0;
    std::memcpy(&value, at, static_cast<size_t>(valueBytes));
    return value;
}

// Walks one row of codes (and of the alpha bytes that run in step with them, when `alpha` is given) into columns
// left..right of a destination row. x is the destination column of the row's first source pixel. The sink gets
// Literal(column, values, alphas or null, count) and Fill(column, value, alpha, count) with counts of 1 to 63.
// With Clipped false the source row starts at the rectangle's left, so nothing lies left of it; the right edge is
// always kept, since a damaged stream may describe more pixels than the row has.
template <bool Clipped, class Sink>
void WalkRunRow(CRunCursor codes, CRunCursor* alpha, int32_t valueBytes, int32_t x, int32_t left, int32_t right,
                Sink& sink)
{
    while (x < right) {
        const uint8_t* code = codes.Take(1);
        if (!code)
            return;
        if (*code & 0x80) {
            x += *code & 0x7F;
            continue;
        }
        int32_t n = *code & 0x3F;
        if (*code & 0x40) {
            const uint8_t* values = codes.Take(static_cast<int64_t>(n) * valueBytes);
            const uint8_t* alphas = alpha ? alpha->Take(n) : nullptr;
            if (!values || (alpha && !alphas))
                return;
            if constexpr (Clipped) {
                if (x + n <= left) {
                    x += n;
                    continue;
                }
                if (x < left) {
                    const int32_t hidden = left - x;
                    values += static_cast<int64_t>(hidden) * valueBytes;
                    if (alphas)
                        alphas += hidden;
                    n -= hidden;
                    x = left;
                }
            }
            const int32_t count = std::min(x + n, right) - x;
            if (count > 0)
                sink.Literal(x, values, alphas, count);
            x += n;
        } else {
            const uint8_t* value = codes.Take(valueBytes);
            const uint8_t* alphaByte = alpha ? alpha->Take(1) : nullptr;
            if (!value || (alpha && !alphaByte))
                return;
            if constexpr (Clipped) {
                if (x + n <= left) {
                    x += n;
                    continue;
                }
                if (x < left) {
                    n -= left - x;
                    x = left;
                }
            }
            const int32_t count = std::min(x + n, right) - x;
            if (count > 0)
                sink.Fill(x, ReadRunValue(value, valueBytes), alphaByte ? *alphaByte : 0u, count);
            x += n;
        }
    }
}

// Walks every row of the source rectangle of one plane (with its alpha plane, when present) into the destination
// rectangle; the sink also gets Row(destination row address) before each row.
template <class Sink>
void WalkRunPlane(const CRunPlaneStream& plane, const CRunPlaneStream* alphaPlane, int32_t valueBytes,
                  int32_t sourceWidth, int32_t sourceLeft, int32_t sourceRight, int32_t sourceTop,
                  int32_t destinationLeft, int32_t destinationRight, int32_t rows, Sink& sink)
{
    if (!plane.IsPresent() || (alphaPlane && !alphaPlane->IsPresent()))
        return;
    const bool wholeRows = sourceLeft == 0 && sourceRight == sourceWidth;
    const int32_t start = destinationLeft - sourceLeft;
    for (int32_t j = 0; j < rows; ++j) {
        sink.Row(j);
        const CRunCursor codes(plane, sourceTop + j);
        if (alphaPlane) {
            CRunCursor alpha(*alphaPlane, sourceTop + j);
            if (wholeRows)
                WalkRunRow<false>(codes, &alpha, valueBytes, start, destinationLeft, destinationRight, sink);
            else
                WalkRunRow<true>(codes, &alpha, valueBytes, start, destinationLeft, destinationRight, sink);
        } else if (wholeRows) {
            WalkRunRow<false>(codes, nullptr, valueBytes, start, destinationLeft, destinationRight, sink);
        } else {
            WalkRunRow<true>(codes, nullptr, valueBytes, start, destinationLeft, destinationRight, sink);
        }
    }
}
