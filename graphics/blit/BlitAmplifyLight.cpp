/*
 * Brightens 16-bit pixels by the colours of a light image, using channel tables worked out once.
 * The run-length kernel hands four span routines to DrawTranslucentRuns16: two that amplify, or
 * blend by the level when not fully opaque, and two that write white. The constructor registers
 * this kernel and fills the other format pairs with kernels looked up in two other blit types, so
 * those must have registered theirs beforehand.
 */
#include "graphics/blit/BlitAmplifyLight.h"

#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/RunSink16.h"
#include "graphics/blit/spans/Span16.h"
#include "graphics/blit/spans/SpanShapes.h"
#include "graphics/frames/frame/Pixel565.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// [destination channel][source channel] of 5-bit values: min(31, i + i j / 31 rounded), already shifted into the
// channel's place in a 5-6-5 pixel.
struct CAmplifyTables {
    // Because the entries are already in place, a whole pixel is three lookups joined by OR.
    uint16_t m_Red[32][32];
    uint16_t m_Green[32][32];
    uint16_t m_Blue[32][32];

    CAmplifyTables()
    {
        for (int32_t i = 0; i < 32; ++i) {
            for (int32_t j = 0; j < 32; ++j) {
                // For i = 10, j = 15 gives 10 + 4.84 + 0.5, floored to 15, and j = 31 gives 20.
                // For i = 20, j = 31 gives 40, which is cut to 31 below so that it cannot spill
                // into the next channel. A destination channel of 0 stays 0 under any light.
                const double amplified = std::floor(i + i * j / 31.0 + 0.5);
                const auto v = static_cast<uint16_t>(std::min(31.0, amplified));
                m_Red[i][j] = static_cast<uint16_t>(v << 11);
                // Green has six bits, so the five-bit value goes one place higher than the field's
                // lowest bit.
                m_Green[i][j] = static_cast<uint16_t>(v << 6);
                m_Blue[i][j] = v;
            }
        }
    }
};

// The tables are built on the first call and are constant from then on.
const CAmplifyTables& GetAmplifyTables()
{
    static const CAmplifyTables tables;
    return tables;
}

} // namespace

// Even a black source changes a pixel whose lowest green bit is set: 0xFFFF over 0x0000 light
// becomes 0xFFDF.
uint16_t AmplifyRGB565(uint16_t destination, uint16_t source)
{
    const CAmplifyTables& tables = GetAmplifyTables();
    return static_cast<uint16_t>(tables.m_Red[destination >> 11][source >> 11] |
                                 tables.m_Green[(destination >> 6) & 0x1F][(source >> 6) & 0x1F] |
                                 tables.m_Blue[destination & 0x1F][source & 0x1F]);
}

void SpanAmplify16(uint8_t* destination, const uint8_t* source, int32_t count)
{
    for (int32_t i = 0; i < count; ++i)
        WritePixel565(destination + 2 * i,
                      AmplifyRGB565(ReadPixel565(destination + 2 * i), ReadPixel565(source + 2 * i)));
}

void SpanAmplifyFill16(uint8_t* destination, uint32_t value, int32_t count)
{
    const auto source = static_cast<uint16_t>(value);
    for (int32_t i = 0; i < count; ++i)
        WritePixel565(destination + 2 * i, AmplifyRGB565(ReadPixel565(destination + 2 * i), source));
}

// White is 0xFFFF, so a byte fill is enough. The check on count keeps a negative value from
// turning into a huge size.
void SpanWhite16(uint8_t* destination, const uint8_t*, const uint8_t*, int32_t count)
{
    if (count > 0)
        std::memset(destination, 0xFF, static_cast<size_t>(count) * 2);
}

void SpanWhiteFill16(uint8_t* destination, uint32_t, uint32_t, int32_t count)
{
    SpanWhite16(destination, nullptr, nullptr, count);
}

namespace {

// Plane 0 amplifies at full opacity and blends by the level below it; the alpha planes turn white at any opacity.
template <bool Quad>
void AmplifyRun16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                      const CRect& destinationRect, const CBlitType& blitType)
{
    // Null stands for full opacity, and the span lambdas below choose by it. The template flag
    // affects only the level spans; amplifying is the same code in both forms.
    const int32_t* const opacityRow = GetOpacityRowOf(blitType);
    const SpanLiteral level = Quad ? SpanLevel16Mmx : SpanLevel16;
    const SpanFill levelFill = Quad ? SpanLevelFill16Mmx : SpanLevelFill16;
    // The routines go in by position: plane-0 literal, plane-0 fill, alpha literal, alpha fill.
    DrawTranslucentRuns16(
        source, sourceRect, destination, destinationRect,
        [opacityRow, level](uint8_t* at, const uint8_t* values, const uint8_t*, int32_t count) {
            if (opacityRow)
                level(at, values, count, opacityRow);
            else
                SpanAmplify16(at, values, count);
        },
        [opacityRow, levelFill](uint8_t* at, uint32_t value, uint32_t, int32_t count) {
            if (opacityRow)
                levelFill(at, value, count, opacityRow);
            else
                SpanAmplifyFill16(at, value, count);
        },
        SpanWhite16, SpanWhiteFill16);
}

} // namespace

// Kernels are looked up here and now, so one that is added to either argument later is not picked
// up.
CBlitAmplifyLight::CBlitAmplifyLight(const CBlitType& transparentMask, const CBlitType& blackBias)
{
    // The tables exist before the first blit can need them.
    GetAmplifyTables();
    // The formats that have no light of their own draw as "Blend Black Bias" or "Transparent Mask" do, through
    // their very kernels.
    struct Pair {
        const CBlitType& owner;
        int32_t sourceDepth;
        uint32_t sourceFlags;
        int32_t destinationDepth;
    } const shared[] = {
        {blackBias, 8, 0, 8},        {blackBias, 16, 0, 16},
        {transparentMask, 24, 0, 24}, {transparentMask, 32, 0, 24},
        {blackBias, 32, 0, 32},      {blackBias, 8, FrameRunBanded, 8},
    };
    for (const Pair& pair : shared) {
        // A pair its owner does not support yields null and is left unregistered here.
        if (const BlitFunction kernel =
                pair.owner.FindBlitFunctionByKey(pair.sourceDepth, pair.sourceFlags, pair.destinationDepth, 0))
            AddBlitFunction(pair.sourceDepth, pair.sourceFlags, pair.destinationDepth, 0, kernel);
    }
    // The processor is checked once, at construction, and not on each blit.
    AddBlitFunction(16, FrameRunTranslucent, 16, 0,
                    GetProcessorInfo().m_Mmx ? AmplifyRun16To16<true> : AmplifyRun16To16<false>);
    if (const BlitFunction kernel = transparentMask.FindBlitFunctionByKey(24, FrameRunTranslucent, 24, 0))
        AddBlitFunction(24, FrameRunTranslucent, 24, 0, kernel);
}

CBlitAmplifyLight::~CBlitAmplifyLight() = default;
