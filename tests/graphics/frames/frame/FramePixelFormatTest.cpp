/*
 * Pins down the table of pixel formats that describes each supported depth by its masks, flags,
 * cache extensions and function pointers. The tests look a format up by bit count or by frame
 * flags, then send colours through its store and read functions and compare the stored value with
 * the masks. Palette depth has no channel masks and needs a separate path throughout. The blit
 * tables and a grey game palette must be set up before colours are stored or read.
 */
#include "graphics/frames/frame/FramePixelFormat.h"

#include "graphics/blit/BlitTables.h"
#include "core/system/PaletteType.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/colours/Palette.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/GreyGamePaletteScope.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

CColor FormatTestColor(int32_t red, int32_t green, int32_t blue, int32_t alpha)
{
    CColor color;
    color.Set(red, green, blue, alpha);
    return color;
}

// The channel a mask selects, as a count of its own steps.
uint32_t MaskedChannel(uint32_t value, uint32_t mask)
{
    // The mask must not be zero: the count of trailing zeros would be 32, and shifting a 32-bit
    // value by that much is undefined. For 0x07E0 the shift is 5, so the result runs from 0 to 63.
    const int32_t shift = std::countr_zero(mask);
    return (value & mask) >> shift;
}

} // namespace

// The flags lookup has to answer with the very same object as the lookup by bits, so formats can
// be compared by address.
TEST(FramePixelFormat, EachDepthKeepsItsKnownLayout)
{
    struct Case {
        int32_t bits, bytes;
        uint32_t flag, red, green, blue, alpha;
        const char* frameCache;
        const char* sequenceCache;
        bool colorChannels;
    } const cases[] = {
        {8, 1, FrameDepth8, 0, 0, 0, 0, "frm", "seq", false},
        {16, 2, FrameDepth16, 0xF800, 0x07E0, 0x001F, 0, "frm16", "seq16", true},
        {24, 3, FrameDepth24, 0xFF0000, 0x00FF00, 0x0000FF, 0, "frm24", "seq24", true},
        {32, 4, FrameDepth32, 0xFF0000, 0x00FF00, 0x0000FF, 0xFF000000, "frm32", "seq32", true},
    };
    for (const Case& c : cases) {
        const CFramePixelFormat* const format = FindPixelFormat(c.bits);
        ASSERT_NE(format, nullptr) << c.bits;
        EXPECT_EQ(format->m_BitsPerPixel, c.bits);
        EXPECT_EQ(format->m_BytesPerPixel, c.bytes) << c.bits;
        EXPECT_EQ(format->m_DepthFlag, c.flag) << c.bits;
        EXPECT_EQ(format->m_RedMask, c.red) << c.bits;
        EXPECT_EQ(format->m_GreenMask, c.green) << c.bits;
        EXPECT_EQ(format->m_BlueMask, c.blue) << c.bits;
        EXPECT_EQ(format->m_AlphaMask, c.alpha) << c.bits;
        EXPECT_STREQ(format->m_FrameCacheExtension, c.frameCache);
        EXPECT_STREQ(format->m_SequenceCacheExtension, c.sequenceCache);
        EXPECT_EQ(format->HasColorChannels(), c.colorChannels) << c.bits;
        // The masks of one pixel never overlap and fit its bytes.
        const uint32_t all = c.red | c.green | c.blue | c.alpha;
        // Sum and bitwise or agree only if no two masks share a bit, since a shared bit would
        // carry.
        EXPECT_EQ(c.red + c.green + c.blue + c.alpha, all) << c.bits;
        // Shifted in two steps because at four bytes one shift by 32 would be undefined: 31 and
        // then 1 is allowed. At two bytes the steps are 15 and 1.
        EXPECT_EQ(all >> (8 * c.bytes - 1) >> 1, 0u) << c.bits;
        // A frame's flags find the same format whatever else they carry.
        EXPECT_EQ(FindPixelFormatOfFlags(c.flag), format);
        EXPECT_EQ(FindPixelFormatOfFlags(c.flag | FrameRunTranslucent | FrameBorrowed), format);
        EXPECT_EQ(&GetPixelFormatOrTrueColor(c.bits), format);
    }
}

// A lookup by flags needs exactly one depth bit: none, two, or all of them give no format.
// GetPixelFormatOrTrueColor answers with the 32-bit format instead of null, so its result can be
// used without a check.
TEST(FramePixelFormat, OtherDepthsHaveNoneAndReadAsTrueColor)
{
    for (const int32_t bits : {0, 1, 4, 12, 15, 31, 40, 64, -8})
        EXPECT_EQ(FindPixelFormat(bits), nullptr) << bits;
    for (const uint32_t flags : {0u, static_cast<uint32_t>(FrameRunBanded), FrameDepth8 | FrameDepth16,
                                 static_cast<uint32_t>(FrameDepthBits)})
        EXPECT_EQ(FindPixelFormatOfFlags(flags), nullptr) << flags;
    EXPECT_EQ(GetPixelFormatOrTrueColor(0).m_BitsPerPixel, 32);
    EXPECT_EQ(GetPixelFormatOrTrueColor(15).m_BitsPerPixel, 32);
}

// A colour stored at each depth reads back as the depth keeps it, and its stored value holds each channel where the
// format's mask says.
TEST(FramePixelFormat, ColoursStoreWhereTheMasksSayAndReadBack)
{
    InitBlitTables();
    const GreyGamePaletteScope palette;
    struct Case {
        int32_t bits;
        CColor color;
        uint32_t red, green, blue, alpha; // as read back
    } const cases[] = {
        {16, FormatTestColor(255, 128, 0, 64), 255, 130, 0, 255},
        {24, FormatTestColor(255, 128, 1, 64), 255, 128, 1, 255},
        {32, FormatTestColor(255, 128, 1, 64), 255, 128, 1, 64},
        {8, FormatTestColor(100, 100, 100, 255), 100, 100, 100, 255},
    };
    for (const Case& c : cases) {
        const CFramePixelFormat& format = *FindPixelFormat(c.bits);
        const uint32_t value = format.m_ValueOf(c.color);
        uint8_t pixel[4] = {};
        // Copies the low bytes of the value, which are the pixel's bytes on a little-endian
        // machine.
        std::memcpy(pixel, &value, static_cast<size_t>(format.m_BytesPerPixel));
        CColor read;
        format.m_ReadColor(pixel, read);
        EXPECT_EQ(read.m_Red, c.red) << c.bits;
        EXPECT_EQ(read.m_Green, c.green) << c.bits;
        EXPECT_EQ(read.m_Blue, c.blue) << c.bits;
        EXPECT_EQ(read.m_Alpha, c.alpha) << c.bits;
        // Palette pixels end here: their masks are zero, which MaskedChannel cannot take. The
        // stored value is the index of grey 100.
        if (!format.HasColorChannels()) {
            EXPECT_EQ(value, 100u);
            continue;
        }
        // A mask of n bits keeps the top n bits of a channel: five bits turn 255 into 255 >> 3 =
        // 31, eight bits leave it whole.
        const auto stored = [](uint8_t channel, uint32_t mask) {
            return static_cast<uint32_t>(channel) >> (8 - std::popcount(mask));
        };
        EXPECT_EQ(MaskedChannel(value, format.m_RedMask), stored(c.color.m_Red, format.m_RedMask)) << c.bits;
        EXPECT_EQ(MaskedChannel(value, format.m_GreenMask), stored(c.color.m_Green, format.m_GreenMask)) << c.bits;
        EXPECT_EQ(MaskedChannel(value, format.m_BlueMask), stored(c.color.m_Blue, format.m_BlueMask)) << c.bits;
        if (format.m_AlphaMask != 0) {
            EXPECT_EQ(MaskedChannel(value, format.m_AlphaMask), c.color.m_Alpha);
        }
    }
}

// Pure black is the key of an image without alpha: it stores as a pixel that does not show, any other colour as
// one that does; a 5-6-5 pixel sets no value apart.
TEST(FramePixelFormat, KeyedStoresLeavePureBlackUnseen)
{
    InitBlitTables();
    const GreyGamePaletteScope palette;
    for (const int32_t bits : {8, 24, 32}) {
        const CFramePixelFormat& format = *FindPixelFormat(bits);
        ASSERT_NE(format.m_IsVisible, nullptr) << bits;
        // Starts with non-zero bytes, so leftover zeros cannot pass for a stored black.
        uint8_t pixel[4] = {9, 9, 9, 9};
        format.m_StoreKeyedRgb(pixel, 0, 0, 0);
        EXPECT_FALSE(format.m_IsVisible(pixel)) << bits;
        // One step of blue away from black must already show, at palette depth too.
        format.m_StoreKeyedRgb(pixel, 0, 0, 1);
        EXPECT_TRUE(format.m_IsVisible(pixel)) << bits;
        CColor read;
        format.m_StoreKeyedRgb(pixel, 60, 60, 60);
        format.m_ReadColor(pixel, read);
        // 60 is 0x3C; the pixel reads as opaque even at 32 bits, where the alpha is stored along
        // with the colour.
        EXPECT_EQ(read.GetWord(), 0xFF3C3C3Cu) << bits;
    }
    // The pointer is null at 16 bits, so callers must test it before calling.
    EXPECT_EQ(FindPixelFormat(16)->m_IsVisible, nullptr);
    uint8_t pixel[2] = {};
    FindPixelFormat(16)->m_StoreKeyedRgb(pixel, 255, 0, 255);
    // Red and blue at their full five bits, put together again from the low byte first.
    EXPECT_EQ(pixel[0] | (pixel[1] << 8), 0xF81F);
}
