/*
 * Looks up single pixels in run-length data without unpacking the row. Find walks a row's codes
 * from the left until one covers the wanted column, and the ordinal it reports lets ReadAlpha
 * fetch the matching byte from a separate alpha plane. Both take the block size from the plane's
 * first four bytes and use it as the limit for their reads.
 */
#include "graphics/frames/cache/RunPlane.h"

#include <cstring>

namespace {

int32_t GetBlockSize(const uint8_t* plane)
{
    int32_t size = 0;
    // Copied bytewise because a plane pointer need not be aligned for an int32.
    std::memcpy(&size, plane, 4);
    return size;
}

} // namespace

CRunPlane::CRunPlane(const uint8_t* plane, const int32_t* rows, int32_t height, int32_t valueBytes)
    : m_Plane(plane), m_Rows(rows), m_Height(height), m_ValueBytes(valueBytes)
{
}

bool CRunPlane::Find(int32_t x, int32_t y, int32_t width, uint32_t* value, int32_t* ordinal) const
{
    if (!m_Plane || !m_Rows || y < 0 || y >= m_Height || x < 0 || x >= width)
        return false;
    const int64_t size = GetBlockSize(m_Plane);
    int64_t position = m_Rows[y];
    if (position < 4)
        return false;
    const auto readValue = [&](int64_t at) {
        if (at + m_ValueBytes > size)
            return false;
        uint32_t v = 0;
        for (int32_t i = 0; i < m_ValueBytes; ++i)
            v |= static_cast<uint32_t>(m_Plane[at + i]) << (8 * i);
        if (value)
            *value = v;
        return true;
    };
    // `covered` counts the columns already passed, `alphaOrdinal` the alpha bytes that belong to
    // them. For a row 0x82, 0x43 a b c, 0x05 v, column 3 lies in the literal at index 1 and gives
    // b with ordinal 1; column 6 lies in the fill and gives v with ordinal 3.
    int32_t covered = 0;
    int32_t alphaOrdinal = 0;
    while (covered < width && position < size) {
        const uint8_t code = m_Plane[position++];
        if (code & 0x80) {
            const int32_t n = code & 0x7F;
            if (x < covered + n)
                return false;
            covered += n;
            continue;
        }
        const int32_t n = code & 0x3F;
        if (code & 0x40) {
            if (x < covered + n) {
                const int32_t index = x - covered;
                if (ordinal)
                    *ordinal = alphaOrdinal + index;
                return readValue(position + static_cast<int64_t>(index) * m_ValueBytes);
            }
            position += static_cast<int64_t>(n) * m_ValueBytes;
            alphaOrdinal += n;
        } else {
            if (x < covered + n) {
                if (ordinal)
                    *ordinal = alphaOrdinal;
                return readValue(position);
            }
            position += m_ValueBytes;
            alphaOrdinal += 1;
        }
        covered += n;
    }
    return false;
}

uint8_t CRunPlane::ReadAlpha(const uint8_t* plane, const int32_t* rows, int32_t height, int32_t y, int32_t ordinal)
{
    if (!plane || !rows || y < 0 || y >= height || ordinal < 0)
        return 0;
    const int64_t at = static_cast<int64_t>(rows[y]) + ordinal;
    if (rows[y] < 4 || at >= GetBlockSize(plane))
        return 0;
    return plane[at];
}
