#pragma once

#include <cstdint>

// One colour in every pixel format at once: the 32-bit word (its first four bytes, blue, green, red, alpha), the
// 24-bit bytes, the 5-6-5 word and a cached palette index.
class CColor {
public:
    enum : uint32_t {
        IndexValid = 1,     // m_Index holds this colour's palette index
        UseInverseTable = 2 // the index comes from the game palette's inverse table, not a search of the palette
    };

    CColor() = default;

    void Set(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    // Keeps the other flag bits.
    void SetRGBA(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    // The index is then found by searching the game palette.
    void SetRGBACurrentPalette(int32_t red, int32_t green, int32_t blue, int32_t alpha);
    // The game palette's entry, opaque, with the index known.
    void SetFromPaletteIndex(int32_t index);
    // The palette index, cached in the colour.
    uint8_t GetPaletteIndex();
    // The cached index when there is one, else the answer of GetPaletteIndex on a copy.
    uint8_t GetPaletteIndexCached() const;

    // Each of red, green, blue and alpha becomes own x other / 255, rounded down.
    void Modulate(const CColor& other);

    // 0xAARRGGBB.
    uint32_t GetWord() const;
    uint16_t GetPacked() const { return m_Packed; }

    uint8_t m_Blue = 0;
    uint8_t m_Green = 0;
    uint8_t m_Red = 0;
    uint8_t m_Alpha = 0;
    uint8_t m_Blue24 = 0;
    uint8_t m_Green24 = 0;
    uint8_t m_Red24 = 0;
    uint16_t m_Packed = 0;
    uint8_t m_Index = 0;
    uint32_t m_Flags = 0;

private:
    void StoreChannels(int32_t red, int32_t green, int32_t blue, int32_t alpha);
};
