/*
 * Handles runs of 8-bit palette indices in three ways: plain copies and fills, blends that replace
 * a destination index through one of two shared 256 x 256 tables, and conversions to 16-, 24- or
 * 32-bit colour. The lookup spans pick a table and an index order and leave the loop to two
 * templates. The blend tables live as long as the program and must hold their data before a lookup
 * can change a pixel.
 */
#include "graphics/blit/spans/Span8.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/frames/colours/Palette.h"

#include <cstring>

namespace {

// A blend table is usable only with all 65,536 bytes present.
const uint8_t* GetTableData(const CPalette& table)
{
    return table.GetDataSize() >= 65536 ? table.GetData() : nullptr;
}

// SourceFirst picks which index selects the 256-byte line. With d = 3 and s = 10 the entry is 3 *
// 256 + 10 = 778 when false and 10 * 256 + 3 = 2563 when true. The largest index, 65535, is why
// GetTableData insists on the full size.
template <bool SourceFirst>
void LookupLiteral(const CPalette& table, uint8_t* destination, const uint8_t* source, int32_t count)
{
    const uint8_t* data = GetTableData(table);
    if (!data)
        return;
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t d = destination[i];
        const uint32_t s = source[i];
        destination[i] = SourceFirst ? data[s * 256 + d] : data[d * 256 + s];
    }
}

// The result depends on the old destination byte, so the run can't be set to one value at once.
template <bool SourceFirst>
void LookupFill(const CPalette& table, uint8_t* destination, uint32_t value, int32_t count)
{
    const uint8_t* data = GetTableData(table);
    if (!data)
        return;
    const uint32_t v = value & 0xFF;
    for (int32_t i = 0; i < count; ++i) {
        const uint32_t d = destination[i];
        destination[i] = SourceFirst ? data[v * 256 + d] : data[d * 256 + v];
    }
}

} // namespace

// The table is created on the first call and later calls return the same object, so changes made
// through the reference affect later A lookups.
CPalette& GetBlendTableA()
{
    static CPalette table;
    return table;
}

CPalette& GetBlendTableB()
{
    static CPalette table;
    return table;
}

void SpanCopy8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    // Stops a negative count from becoming a huge size in the cast.
    if (count > 0)
        std::memcpy(destination, source, static_cast<size_t>(count));
}

void SpanFill8(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    if (count > 0)
        std::memset(destination, static_cast<int>(value & 0xFF), static_cast<size_t>(count));
}

void SpanLookupA8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    LookupLiteral<false>(GetBlendTableA(), destination, source, count);
}

void SpanLookupFillA8(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    LookupFill<false>(GetBlendTableA(), destination, value, count);
}

void SpanLookupB8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    LookupLiteral<false>(GetBlendTableB(), destination, source, count);
}

void SpanLookupFillB8(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    LookupFill<false>(GetBlendTableB(), destination, value, count);
}

void SpanLookupBSrcFirst8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    LookupLiteral<true>(GetBlendTableB(), destination, source, count);
}

void SpanLookupFillBSrcFirst8(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    LookupFill<true>(GetBlendTableB(), destination, value, count);
}

void SpanLookupASrcFirst8(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    LookupLiteral<true>(GetBlendTableA(), destination, source, count);
}

void SpanLookupFillASrcFirst8(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    LookupFill<true>(GetBlendTableA(), destination, value, count);
}

void SpanPal8To16(uint8_t* destination, const uint8_t* source, int32_t count, const int32_t*)
{
    const int32_t* table = GetBlitTables().m_Palette16;
    for (int32_t i = 0; i < count; ++i) {
        const auto pixel = static_cast<uint16_t>(table[source[i]]);
        // The destination is a byte pointer that may be unaligned for 16-bit writes, so the two
        // bytes are copied.
        std::memcpy(destination + 2 * i, &pixel, 2);
    }
}

void SpanPalFill8To16(uint8_t* destination, uint32_t value, int32_t count, const int32_t*)
{
    // One lookup serves the run; the mask keeps the index within 0 to 255.
    const auto pixel = static_cast<uint16_t>(GetBlitTables().m_Palette16[value & 0xFF]);
    for (int32_t i = 0; i < count; ++i)
        std::memcpy(destination + 2 * i, &pixel, 2);
}

void PalKeyRowTo24(uint8_t* destination, const uint8_t* source, int32_t count, const uint8_t* palette)
{
    for (int32_t i = 0; i < count; ++i) {
        // The palette must hold 768 bytes, since index 255 reads bytes 765 to 767.
        if (source[i] != 0)
            std::memcpy(destination + 3 * i, palette + 3 * source[i], 3);
    }
}

void PalKeyRowTo32(uint8_t* destination, const uint8_t* source, int32_t count, const uint8_t* palette)
{
    for (int32_t i = 0; i < count; ++i) {
        // The skip covers the alpha byte too, so a pixel under index 0 keeps its old alpha.
        if (source[i] != 0) {
            std::memcpy(destination + 4 * i, palette + 3 * source[i], 3);
            destination[4 * i + 3] = 255;
        }
    }
}
