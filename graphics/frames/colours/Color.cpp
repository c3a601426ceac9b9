/*
 * Keeps the several forms of one colour in step. The setters all go through StoreChannels, which
 * refreshes the 32-bit, 24-bit and 5-6-5 forms together, and then differ in how they treat the
 * flags. Those flags tell whether the cached palette index still belongs to the colour and which
 * lookup finds a new one. Writing a channel field directly leaves the other forms stale.
 */
#include "graphics/frames/colours/Color.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Palette.h"

void CColor::StoreChannels(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    // The casts keep the low eight bits, so 256 would become 0; callers bring values into 0 to 255
    // first.
    m_Red = static_cast<uint8_t>(red);
    m_Green = static_cast<uint8_t>(green);
    m_Blue = static_cast<uint8_t>(blue);
    m_Alpha = static_cast<uint8_t>(alpha);
    m_Red24 = m_Red;
    m_Green24 = m_Green;
    m_Blue24 = m_Blue;
    m_Packed = static_cast<uint16_t>(PackRGB565(m_Red, m_Green, m_Blue));
}

void CColor::Set(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    StoreChannels(red, green, blue, alpha);
    // Replaces all flags, which also drops a cached index, whereas SetRGBA clears only that bit.
    m_Flags = UseInverseTable;
}

void CColor::SetRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    StoreChannels(red, green, blue, alpha);
    m_Flags = (m_Flags & ~static_cast<uint32_t>(IndexValid)) | UseInverseTable;
}

void CColor::SetRGBACurrentPalette(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    StoreChannels(red, green, blue, alpha);
    m_Flags &= ~static_cast<uint32_t>(IndexValid | UseInverseTable);
}

void CColor::SetFromPaletteIndex(int32_t index)
{
    uint8_t red = 0, green = 0, blue = 0;
    GetGamePalette().GetColor(index, red, green, blue);
    StoreChannels(red, green, blue, 255);
    m_Index = static_cast<uint8_t>(index);
    m_Flags |= IndexValid | UseInverseTable;
}

void CColor::Modulate(const CColor& other)
{
    // Integer division rounds down: 200 x 128 / 255 gives 100, and a factor of 255 leaves a
    // channel unchanged.
    SetRGBA(m_Red * other.m_Red / 255, m_Green * other.m_Green / 255, m_Blue * other.m_Blue / 255,
            m_Alpha * other.m_Alpha / 255);
}

uint8_t CColor::GetPaletteIndex()
{
    CPalette& palette = GetGamePalette();
    if ((m_Flags & UseInverseTable) != 0 || palette.GetData() == nullptr)
        m_Index = GetGamePaletteInverse().FindNearest(m_Red, m_Green, m_Blue, 1, 255);
    else
        m_Index = palette.FindNearest(m_Red, m_Green, m_Blue, 1, 256);
    m_Flags |= IndexValid;
    return m_Index;
}

uint8_t CColor::GetPaletteIndexCached() const
{
    if ((m_Flags & IndexValid) != 0)
        return m_Index;
    // The lookup stores its result, so this const method runs it on a copy; without a cached index
    // each call searches again.
    CColor copy = *this;
    return copy.GetPaletteIndex();
}

uint32_t CColor::GetWord() const
{
    return static_cast<uint32_t>(m_Blue) | (static_cast<uint32_t>(m_Green) << 8) |
           (static_cast<uint32_t>(m_Red) << 16) | (static_cast<uint32_t>(m_Alpha) << 24);
}
