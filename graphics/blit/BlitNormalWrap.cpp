/*
 * Fills a rectangle with a source repeated as tiles, or re-colours a run-length frame from such
 * tiles. BlitWrapped finds a source pixel for each destination pixel by masking coordinates, which
 * needs power-of-two tile sizes. BlitTiles instead lays whole tiles of any size side by side and
 * has the kernel found through GetBlitTrans draw them, setting that shared object's opacity for
 * the draw and restoring it afterwards. RecolourRunFrame rewrites just the colours stored in the
 * destination's planes. The constructors register these kernels by format pair, and the functions
 * at the end hand out one shared object per type.
 */
#include "graphics/blit/BlitNormalWrap.h"

#include "graphics/blit/BlitTables.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/blit/RunWalker.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"

#include <cstring>

namespace {

enum class Wrap { Both, X, Y };

// 2^(stored logarithm) - 1, kept below the size whatever the stored logarithm says.
int32_t GetMask(int32_t log2, int32_t size)
{
    // A logarithm outside 0 to 15 gives mask 0, so that axis repeats coordinate 0. The loop then
    // halves a mask that reaches past the source: size 100 with logarithm 7 starts at 127 and ends
    // at 63. Shifting keeps it a run of one bits, which it must be to act as a modulo.
    int32_t mask = log2 >= 0 && log2 < 16 ? (1 << log2) - 1 : 0;
    while (mask > 0 && mask >= size)
        mask >>= 1;
    return mask;
}

// Source coordinate for a destination offset: masked, or taken as it is and -1 when it lies outside the source.
int32_t Wrapped(int32_t start, int32_t offset, bool wraps, int32_t mask, int32_t size)
{
    const int64_t at = int64_t{start} + offset;
    // With mask 63, position 70 becomes 6 and -1 becomes 63. The mask is not negative, so a
    // wrapping axis never yields -1.
    if (wraps)
        return static_cast<int32_t>(at & mask);
    return at >= 0 && at < size ? static_cast<int32_t>(at) : -1;
}

// Blend of a 32-bit pixel over another at a level, the alpha becoming opaque: w = (L * a + 255) >> 8, then each
// colour moves ((s - d) * w + 255) / 256 toward the source, the division truncating toward zero.
void BlendWrapPixel(uint8_t* d, const uint8_t* s, int32_t level)
{
    const int32_t w = (level * s[3] + 255) >> 8;
    // Level 128 with alpha 255 gives w = 128. Going from 100 to 200 adds 13055 / 256 = 50, while
    // going from 200 to 100 adds -12545 / 256 = -49; a right shift in place of the division would
    // give -50 there.
    for (int32_t c = 0; c < 3; ++c)
        d[c] = static_cast<uint8_t>(d[c] + ((s[c] - d[c]) * w + 255) / 256);
    d[3] = 255;
}

template <Wrap Kind, int32_t SourceBytes, int32_t DestinationBytes>
void BlitWrapped(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                 const CRect& destinationRect, const CBlitType& blitType)
{
    const int32_t width = source.GetWidth();
    const int32_t height = source.GetHeight();
    if (width <= 0 || height <= 0 || !source.GetPixels())
        return;
    const int32_t maskX = GetMask(source.GetLog2Width(), width);
    const int32_t maskY = GetMask(source.GetLog2Height(), height);
    const bool atLevel = !blitType.IsFullyOpaque();
    const int32_t level = blitType.GetLevel();
    for (int32_t j = 0; j < destinationRect.GetHeight(); ++j) {
        // Rows wrap unless Kind is X, and columns unless Kind is Y. On the axis that does not
        // wrap, -1 leaves the destination row or pixel untouched.
        const int32_t sy = Wrapped(sourceRect.m_Top, j, Kind != Wrap::X, maskY, height);
        if (sy < 0)
            continue;
        const uint8_t* s = source.GetPixels() + static_cast<intptr_t>(source.GetRowOffsets()[sy]) * SourceBytes;
        uint8_t* d = destination.GetPixels() +
                     (static_cast<intptr_t>(destination.GetRowOffsets()[destinationRect.m_Top + j]) +
                      destinationRect.m_Left) * DestinationBytes;
        // d advances in the loop header so that a column skipped by continue still moves the
        // destination on by one pixel.
        for (int32_t i = 0; i < destinationRect.GetWidth(); ++i, d += DestinationBytes) {
            const int32_t sx = Wrapped(sourceRect.m_Left, i, Kind != Wrap::Y, maskX, width);
            if (sx < 0)
                continue;
            const uint8_t* pixel = s + static_cast<intptr_t>(sx) * SourceBytes;
            if constexpr (SourceBytes == 3 && DestinationBytes == 4) {
                std::memcpy(d, pixel, 3);
                d[3] = 255;
            } else if constexpr (SourceBytes == 4) {
                // Opacity affects 32-bit sources alone. Below full opacity the pixel is blended by
                // its alpha and ends opaque; at full opacity all four bytes are copied, alpha
                // included.
                if (atLevel)
                    BlendWrapPixel(d, pixel, level);
                else
                    std::memcpy(d, pixel, 4);
            } else {
                std::memcpy(d, pixel, SourceBytes);
            }
        }
    }
}

// Each stored 5-6-5 value of the destination's planes 0 and 4 takes the colour of the tiled source at its place;
// the codes, and so the shape and the alpha plane, stay as they were. The whole frame is re-coloured.
void RecolourRunPlane(const CFrameInterface& source, int32_t x0, int32_t y0, CFrameInterface& destination,
                      int32_t plane)
{
    const CRunPlaneStream stream = CRunPlaneStream::FromFrame(destination, plane);
    if (!stream.IsPresent())
        return;
    uint8_t* block = plane == 0 ? destination.GetPixels() : destination.GetPlane4();
    const int32_t maskX = GetMask(source.GetLog2Width(), source.GetWidth());
    const int32_t maskY = GetMask(source.GetLog2Height(), source.GetHeight());
    for (int32_t r = 0; r < destination.GetHeight(); ++r) {
        const int32_t sy = static_cast<int32_t>((int64_t{r} + y0) & maskY);
        const uint8_t* s = source.GetPixels() + static_cast<intptr_t>(source.GetRowOffsets()[sy]) * 2;
        int64_t position = stream.m_Rows[r];
        if (position < 4)
            continue;
        // The column is kept unmasked and may start negative; the mask is applied when a colour is
        // fetched.
        int64_t column = x0;
        int32_t covered = 0;
        const auto store = [&](int64_t at) {
            std::memcpy(block + at, s + 2 * static_cast<intptr_t>(column & maskX), 2);
        };
        while (covered < destination.GetWidth() && position < stream.m_Size) {
            // The top bit marks a run that stores no colour: 0x85 skips 5 pixels. Otherwise bit
            // 0x40 marks separate colours, so 0x43 is followed by 3 of them in 6 bytes, and a code
            // such as 0x05 by one colour for 5 pixels. The position moves past each code, so even
            // a run of length 0 cannot stall the loop.
            const uint8_t code = block[position++];
            const int32_t n = code & (code & 0x80 ? 0x7F : 0x3F);
            if (code & 0x80) {
                column += n;
            } else if (code & 0x40) {
                // The whole run is checked against the stream's size before the first store, so a
                // run that would pass the end abandons the row without writing.
                if (position + 2 * int64_t{n} > stream.m_Size)
                    break;
                for (int32_t i = 0; i < n; ++i, ++column, position += 2)
                    store(position);
            } else {
                if (position + 2 > stream.m_Size)
                    break;
                // The one stored colour covers the whole run, so it takes the tile's colour at the
                // run's first column.
                store(position);
                position += 2;
                column += n;
            }
            covered += n;
        }
    }
}

void RecolourRunFrame(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                      const CRect&, const CBlitType&)
{
    if (source.GetWidth() <= 0 || source.GetHeight() <= 0 || !source.GetPixels())
        return;
    // Both planes use the same origin so that their colours line up. The source's left and top
    // land on the frame's own upper-left pixel, since the destination rectangle is not used.
    RecolourRunPlane(source, sourceRect.m_Left, sourceRect.m_Top, destination, 0);
    RecolourRunPlane(source, sourceRect.m_Left, sourceRect.m_Top, destination, 4);
}

// Position modulo the tile size, never negative: the tile grid then always starts at or left of (above) the
// rectangle, so a negative start covers the whole area like any other.
int32_t FirstTileOffset(int32_t start, int32_t tileSize)
{
    // For a tile size of 10, start 13 gives -3 and start -3 gives -7. Adding the size before the
    // second modulo turns a negative remainder positive; the tile size must be above 0.
    const int32_t phase = static_cast<int32_t>(((int64_t{start} % tileSize) + tileSize) % tileSize);
    return -phase;
}

void BlitTiles(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
               const CRect& destinationRect, const CBlitType& blitType)
{
    const int32_t tileWidth = source.GetWidth();
    const int32_t tileHeight = source.GetHeight();
    if (tileWidth <= 0 || tileHeight <= 0)
        return;
    CBlitTrans& trans = GetBlitTrans();
    // The lookup comes before the opacity is changed, so a pair without a kernel returns with the
    // shared object untouched.
    const BlitFunction tile = trans.FindBlitFunction(source, destination);
    if (!tile)
        return;
    const float previous = trans.GetOpacity();
    // The tile kernel reads its opacity from the blit type it is given, which is trans, so this
    // type's opacity is lent to it for the loop.
    trans.SetOpacity(blitType.GetOpacity());
    const int32_t areaWidth = destinationRect.GetWidth();
    const int32_t areaHeight = destinationRect.GetHeight();
    for (int32_t ty = FirstTileOffset(sourceRect.m_Top, tileHeight); ty < areaHeight; ty += tileHeight) {
        // A tile 10 wide with left 3 over an area 25 wide is placed at -3, 7 and 17. Both
        // rectangles are built anew for each tile, so clipping at the edges does not carry over to
        // the next one.
        for (int32_t tx = FirstTileOffset(sourceRect.m_Left, tileWidth); tx < areaWidth; tx += tileWidth) {
            CRect from{0, 0, tileWidth, tileHeight};
            CRect to{destinationRect.m_Left + tx, destinationRect.m_Top + ty, destinationRect.m_Left + tx + tileWidth,
                     destinationRect.m_Top + ty + tileHeight};
            if (ClipRectWithOffset(destinationRect, from, to) && !to.IsEmpty())
                tile(source, from, destination, to, trans);
        }
    }
    trans.SetOpacity(previous);
}

} // namespace

CBlitNormalWrapPow2::CBlitNormalWrapPow2()
{
    AddBlitFunction(8, 0, 8, 0, BlitWrapped<Wrap::Both, 1, 1>);
    AddBlitFunction(16, 0, 16, 0, BlitWrapped<Wrap::Both, 2, 2>);
    AddBlitFunction(24, 0, 24, 0, BlitWrapped<Wrap::Both, 3, 3>);
    AddBlitFunction(24, 0, 32, 0, BlitWrapped<Wrap::Both, 3, 4>);
    AddBlitFunction(32, 0, 32, 0, BlitWrapped<Wrap::Both, 4, 4>);
    // The flag is on the destination here: a plain 16-bit source is drawn into a run-length frame.
    AddBlitFunction(16, 0, 16, FrameRunTranslucent, RecolourRunFrame);
}

CBlitNormalWrapPow2::~CBlitNormalWrapPow2() = default;

CBlitNormalWrapXPow2::CBlitNormalWrapXPow2()
{
    AddBlitFunction(8, 0, 8, 0, BlitWrapped<Wrap::X, 1, 1>);
    AddBlitFunction(16, 0, 16, 0, BlitWrapped<Wrap::X, 2, 2>);
    AddBlitFunction(24, 0, 24, 0, BlitWrapped<Wrap::X, 3, 3>);
    AddBlitFunction(24, 0, 32, 0, BlitWrapped<Wrap::X, 3, 4>);
}

CBlitNormalWrapXPow2::~CBlitNormalWrapXPow2() = default;

CBlitNormalWrapYPow2::CBlitNormalWrapYPow2()
{
    // Copies whole rows, 32-bit ones with their alpha and at any opacity; 24-bit sources land opaque in 32 bits.
    AddBlitFunction(8, 0, 8, 0, BlitWrapped<Wrap::Y, 1, 1>);
    AddBlitFunction(16, 0, 16, 0, BlitWrapped<Wrap::Y, 2, 2>);
    AddBlitFunction(24, 0, 24, 0, BlitWrapped<Wrap::Y, 3, 3>);
    AddBlitFunction(24, 0, 32, 0, BlitWrapped<Wrap::Y, 3, 4>);
    AddBlitFunction(32, 0, 32, 0, BlitWrapped<Wrap::Y, 4, 4>);
}

CBlitNormalWrapYPow2::~CBlitNormalWrapYPow2() = default;

CBlitNormalWrapAny::CBlitNormalWrapAny()
{
    const struct { int32_t sourceDepth; uint32_t sourceFlags; int32_t destinationDepth; } pairs[] = {
        {8, 0, 8},
        {16, 0, 16},
        {24, 0, 24},
        {32, 0, 32},
        {24, 0, 32},
        {8, FrameRunTranslucent, 8},
        {16, FrameRunTranslucent, 16},
        {24, FrameRunTranslucent, 24},
        {24, FrameRunTranslucent, 32},
    };
    // One kernel serves all these pairs, because BlitTiles looks up the kernel for the actual
    // frames at each draw.
    for (const auto& pair : pairs)
        AddBlitFunction(pair.sourceDepth, pair.sourceFlags, pair.destinationDepth, 0, BlitTiles);
}

CBlitNormalWrapAny::~CBlitNormalWrapAny() = default;

// The object is built on the first call and shared by later ones, so a setting changed through the
// reference is seen by each user of this type. The three functions after it work alike.
CBlitNormalWrapPow2& GetBlitNormalWrapPow2()
{
    static CBlitNormalWrapPow2 blitType;
    return blitType;
}

CBlitNormalWrapXPow2& GetBlitNormalWrapXPow2()
{
    static CBlitNormalWrapXPow2 blitType;
    return blitType;
}

CBlitNormalWrapYPow2& GetBlitNormalWrapYPow2()
{
    static CBlitNormalWrapYPow2 blitType;
    return blitType;
}

CBlitNormalWrapAny& GetBlitNormalWrapAny()
{
    static CBlitNormalWrapAny blitType;
    return blitType;
}
