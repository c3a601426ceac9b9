#pragma once

#include <cstdint>

class CColor;

// What a frame's pixels are at one depth, kept as one record per format the way a display library keeps its pixel
// formats: every place that needs a fact of a depth reads it here, so a depth's facts cannot disagree between them.
struct CFramePixelFormat {
    int32_t m_BitsPerPixel;
    int32_t m_BytesPerPixel;
    // The frame flag that marks a frame of this depth.
    uint32_t m_DepthFlag;
    // The channels in a pixel's value (its bytes read little-endian); all zero for palette indices.
    uint32_t m_RedMask;
    uint32_t m_GreenMask;
    uint32_t m_BlueMask;
    uint32_t m_AlphaMask;
    // The extensions of the frame and sequence caches written at this depth.
    const char* m_FrameCacheExtension;
    const char* m_SequenceCacheExtension;
    // The value a colour is stored as.
    uint32_t (*m_ValueOf)(const CColor& color);
    // The colour of a stored pixel (a palette index through the game palette; alpha 255 without an alpha channel).
    void (*m_ReadColor)(const uint8_t* pixel, CColor& color);
    // Stores an opaque colour, pure black as the transparent key (index 0, value 0, or alpha 0).
    void (*m_StoreKeyedRgb)(uint8_t* pixel, uint8_t red, uint8_t green, uint8_t blue);
    // Whether a pixel shows; null where no pixel value is set apart as unseen (5-6-5).
    bool (*m_IsVisible)(const uint8_t* pixel);

    // Red, green and blue are in the value itself rather than behind a palette.
    bool HasColorChannels() const { return m_RedMask != 0; }
};

// The format of a depth (8, 16, 24 or 32), or null for any other.
const CFramePixelFormat* FindPixelFormat(int32_t bitsPerPixel);
// The format that a frame's depth flags name, or null when they name none.
const CFramePixelFormat* FindPixelFormatOfFlags(uint32_t flags);
// The format of a depth, the 32-bit one for any depth outside the table: what a frame of no known depth is read and
// named as.
const CFramePixelFormat& GetPixelFormatOrTrueColor(int32_t bitsPerPixel);
