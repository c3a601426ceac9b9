/*
 * Draws one frame onto another with a separate kernel for each pair of formats: some skip a key
 * value, some blend by alpha and some copy whole rows. The constructors register the kernels by
 * depth and run-length flags, and the lookup in CBlitType hands out the matching one. A plain
 * kernel then walks the two rectangles through CPlainBlitRows and gives each row to a lambda or a
 * shared row routine. The tinted blit types register a single 32-to-32-bit kernel that reads its
 * tint from the blit type, so a CBlitTintScope has to be open while it draws.
 */
#include "graphics/blit/BlitTrans.h"

#include "graphics/blit/ArgbBlendKernels.h"
#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/RunLengthKernels.h"
#include "graphics/blit/spans/Span24.h"
#include "graphics/blit/spans/Span8.h"
#include "graphics/frames/frame/Pixel565.h"

#include <cstring>

namespace {

// Indices are copied as they are, without a colour conversion, so both frames have to be meant for
// the same palette.
void Blit8To8(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
              const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                if (s[x] != 0)
                    d[x] = s[x];
            }
        });
}

void Blit8To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    // The colours come from the game palette's table, not from the source palette that the 24- and
    // 32-bit kernels ask for. InitBlitTables must have run, or each entry is still 0 and the drawn
    // pixels come out black.
    const int32_t* table = GetBlitTables().m_Palette16;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([table](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                // The key is the index, not the colour: a nonzero index whose 16-bit colour is 0
                // is still written, as black.
                if (s[x] != 0)
                    WritePixel565(d + 2 * x, static_cast<uint16_t>(table[s[x]]));
            }
        });
}

void Blit8To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    const uint8_t* colors = GetSourcePaletteColors(blitType);
    // Without palette colours there is nothing to convert with, so the blit ends with the
    // destination untouched.
    if (!colors)
        return;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([colors](uint8_t* d, const uint8_t* s, int32_t width) { PalKeyRowTo24(d, s, width, colors); });
}

void Blit8To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    const uint8_t* colors = GetSourcePaletteColors(blitType);
    if (!colors)
        return;
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([colors](uint8_t* d, const uint8_t* s, int32_t width) { PalKeyRowTo32(d, s, width, colors); });
}

void Blit16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                // The offsets are in bytes, two for each pixel. Here the colour itself is the key,
                // so a pure black source pixel cannot be drawn.
                const uint16_t pixel = ReadPixel565(s + 2 * x);
                if (pixel != 0)
                    WritePixel565(d + 2 * x, pixel);
            }
        });
}

void Blit16To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(Rgb565KeyRowTo24);
}

void Blit16To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType).ForEachRow(Rgb565RowTo32);
}

void Blit24To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            // The count is in bytes, so 10 pixels copy 30. CopyBytes does not allow overlap, so
            // the source and destination rows must be separate memory.
            CopyBytes(d, s, 3 * static_cast<uint32_t>(width));
        });
}

void Blit24To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                // The three colour bytes keep their order; the fourth is the alpha byte, set to
                // 255 so that the pixel is opaque to a later blend.
                std::memcpy(d + 4 * x, s + 3 * x, 3);
                d[4 * x + 3] = 255;
            }
        });
}

void Blit32To24(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    const CPlainBlitRows rows(source, sourceRect, destination, destinationRect, blitType);
    // The routine is chosen once for the whole blit. The test is on the opacity and not on the
    // level: 0.999 rounds to level 255 (254.745) and still takes the level path.
    if (blitType.IsFullyOpaque())
        rows.ForEachRow(BlendArgbRowTo24);
    else
        rows.ForEachRow(BlendArgbRowLevelTo24);
}

void Blit32To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    // Both values are read once, before the rows, and captured by value, so the whole blit uses
    // the same opacity.
    const bool atLevel = !blitType.IsFullyOpaque();
    const int32_t level = blitType.GetLevel();
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([atLevel, level](uint8_t* d, const uint8_t* s, int32_t width) {
            BlendArgbRow32(d, s, width, level, atLevel);
        });
}

void Blit32To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    CPlainBlitRows(source, sourceRect, destination, destinationRect, blitType)
        .ForEachRow([](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x) {
                uint32_t pixel = 0;
                // The row pointers are byte pointers, so the pixel is read with memcpy, which
                // needs no alignment. The destination pixel is read as well, because the result is
                // a blend over it.
                std::memcpy(&pixel, s + 4 * x, 4);
                WritePixel565(d + 2 * x, BlendArgbOver565(ReadPixel565(d + 2 * x), pixel, 255));
            }
        });
}

// Below full opacity both draw the source at the level, untinted.
template <void (*TintRow)(uint8_t*, const uint8_t*, int32_t, uint32_t)>
void BlitTinted(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                const CRect& destinationRect, const CBlitType& blitType)
{
    // BlitFunction has no room for a tint or a row routine. The routine is therefore a template
    // argument, which gives each tint mode a kernel of its own with the plain signature, and the
    // tint travels in the blit type. The cast below is valid only if that object really is a
    // CTintBlitType, so this kernel must not be registered with any other blit type.
    const CPlainBlitRows rows(source, sourceRect, destination, destinationRect, blitType);
    if (!blitType.IsFullyOpaque()) {
        rows.ForEachRow(BlendArgbRowLevel32);
        return;
    }
    // Only the tint blit types hold this kernel.
    const uint32_t tint = static_cast<const CTintBlitType&>(blitType).GetTint();
    rows.ForEachRow([tint](uint8_t* d, const uint8_t* s, int32_t width) { TintRow(d, s, width, tint); });
}

} // namespace

// A pair that is not registered here, such as 24 to 16 bits, has no kernel and the lookup answers
// null. The flags given must lie within 0xE, because the lookup masks the frames' flags with that
// before comparing.
CBlitTrans::CBlitTrans()
{
    // The saturation table and the span tables are constant data, complete before any blit type exists.
    AddBlitFunction(8, 0, 8, 0, Blit8To8);
    AddBlitFunction(8, 0, 16, 0, Blit8To16);
    AddBlitFunction(8, 0, 24, 0, Blit8To24);
    AddBlitFunction(8, 0, 32, 0, Blit8To32);
    AddBlitFunction(16, 0, 16, 0, Blit16To16);
    AddBlitFunction(16, 0, 24, 0, Blit16To24);
    AddBlitFunction(16, 0, 32, 0, Blit16To32);
    AddBlitFunction(24, 0, 24, 0, Blit24To24);
    AddBlitFunction(24, 0, 32, 0, Blit24To32);
    AddBlitFunction(32, 0, 24, 0, Blit32To24);
    AddBlitFunction(32, 0, 32, 0, Blit32To32);
    AddBlitFunction(32, 0, 16, 0, Blit32To16);
    AddBlitFunction(8, FrameRunBanded, 8, 0, BlitRunBanded8To8);
    AddBlitFunction(8, FrameRunBanded, 16, 0, BlitRunBanded8To16);
    // Both kernels serve the same pair. The processor is asked once, when the blit type is built,
    // so drawing pays nothing for the choice.
    AddBlitFunction(16, FrameRunTranslucent, 16, 0, GetProcessorInfo().m_Mmx ? BlitRun16To16Quad : BlitRun16To16);
    AddBlitFunction(16, FrameRunTranslucent, 32, 0, BlitRun16To32);
    AddBlitFunction(24, FrameRunTranslucent, 24, 0, BlitRun24To24);
    AddBlitFunction(24, FrameRunTranslucent, 32, 0, BlitRun24To32);
}

CBlitTrans::~CBlitTrans() = default;

// The base class starts with no kernels and CBlitTrans is not a base of this class, so each other
// pair of formats answers null.
CBlitTransBlendMultColor::CBlitTransBlendMultColor()
{
    AddBlitFunction(32, 0, 32, 0, BlitTinted<TintMultiplyRow32>);
}

CBlitTransBlendMultColor::~CBlitTransBlendMultColor() = default;

CBlitTransBlendAddColor::CBlitTransBlendAddColor()
{
    AddBlitFunction(32, 0, 32, 0, BlitTinted<TintAddRow32>);
}

CBlitTransBlendAddColor::~CBlitTransBlendAddColor() = default;

// The single instance is returned non-const because a CBlitTintScope writes the tint into it.
// Nested scopes put the earlier tints back in reverse order.
CBlitTransBlendMultColor& GetBlitTransBlendMultColor()
{
    static CBlitTransBlendMultColor blitType;
    return blitType;
}

CBlitTransBlendAddColor& GetBlitTransBlendAddColor()
{
    static CBlitTransBlendAddColor blitType;
    return blitType;
}
