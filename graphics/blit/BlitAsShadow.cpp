#include "graphics/blit/BlitAsShadow.h"

#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitTables.h"
#include "graphics/blit/ProcessorInfo.h"
#include "graphics/blit/RunSink16.h"
#include "graphics/blit/spans/Span16.h"
#include "graphics/frames/frame/PixelBlend.h"

namespace {

// How far a fully covered pixel darkens, in 256ths.
constexpr int32_t ShadowStrength = 100;
// Coverage below this leaves the destination as it is, so faint anti-aliasing fringes cast no shadow.
constexpr int32_t LeastCoverage = 8;

void Shadow32To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                  const CRect& destinationRect, const CBlitType& blitType)
{
    const CPlainBlitRows rows(source, sourceRect, destination, destinationRect, blitType);
    const int32_t* const opacityRow = rows.m_OpacityRow;
    rows.ForEachRow([opacityRow](uint8_t* d, const uint8_t* s, int32_t width) {
            for (int32_t x = 0; x < width; ++x, d += 4) {
                const int32_t alpha = s[4 * x + 3];
                const int32_t coverage = opacityRow ? opacityRow[alpha] : alpha;
                if (coverage < LeastCoverage)
                    continue;
                const int32_t keep = 255 - ((coverage * ShadowStrength) >> 8);
                d[0] = static_cast<uint8_t>((d[0] * keep) >> 8);
                d[1] = static_cast<uint8_t>((d[1] * keep) >> 8);
                d[2] = static_cast<uint8_t>((d[2] * keep) >> 8);
                d[3] = 0;
            }
        });
}

// The shadow colour: black. Alpha literal runs blend toward a row of it.
constexpr uint16_t ShadowColor = 0;
const uint8_t g_BlackRow[63 * 2] = {};

// Below full opacity every weight is scaled by the level (the plain per-pixel blend in both forms), so a faded
// shadow fades rather than vanishing or drawing at full strength.
void ShadowRunsAtLevel(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                       const CRect& destinationRect, int32_t level)
{
    const int32_t* const scale = GetBlitTables().m_Opacity[level];
    const int32_t* const strength = GetBlitTables().m_Opacity[ShadowStrength];
    auto darken = [scale](uint8_t* at, int32_t weight, int32_t count) {
        BlendRGB565Run(reinterpret_cast<uint16_t*>(at), ShadowColor, static_cast<uint8_t>(scale[weight]), count);
    };
    DrawTranslucentRuns16(
        source, sourceRect, destination, destinationRect,
        [darken](uint8_t* at, const uint8_t*, const uint8_t*, int32_t count) { darken(at, ShadowStrength, count); },
        [darken](uint8_t* at, uint32_t, uint32_t, int32_t count) { darken(at, ShadowStrength, count); },
        [darken, strength](uint8_t* at, const uint8_t*, const uint8_t* alphas, int32_t count) {
            for (int32_t i = 0; i < count; ++i)
                darken(at + 2 * i, strength[alphas[i]], 1);
        },
        [darken](uint8_t* at, uint32_t, uint32_t alpha, int32_t count) {
            darken(at, static_cast<int32_t>(((alpha & 0xFF) * ShadowStrength) >> 8), count);
        });
}

// Plane 0 darkens by the full strength; alpha runs by their alpha times the strength: literal runs through the
// alpha-level span routine at level 100 toward black, fill runs by (a * 100) >> 8.
template <bool Quad>
void ShadowRun16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                     const CRect& destinationRect, const CBlitType& blitType)
{
    if (!blitType.IsFullyOpaque()) {
        ShadowRunsAtLevel(source, sourceRect, destination, destinationRect, blitType.GetLevel());
        return;
    }
    auto darken = [](uint8_t* at, int32_t weight, int32_t count) {
        auto* const pixels = reinterpret_cast<uint16_t*>(at);
        if constexpr (Quad)
            TintRGB565Run(pixels, ShadowColor, static_cast<uint8_t>(weight), count);
        else
            BlendRGB565Run(pixels, ShadowColor, static_cast<uint8_t>(weight), count);
    };
    DrawTranslucentRuns16(
        source, sourceRect, destination, destinationRect,
        [darken](uint8_t* at, const uint8_t*, const uint8_t*, int32_t count) { darken(at, ShadowStrength, count); },
        [darken](uint8_t* at, uint32_t, uint32_t, int32_t count) { darken(at, ShadowStrength, count); },
        [strength = GetOpacityRow(ShadowStrength)](uint8_t* at, const uint8_t*, const uint8_t* alphas, int32_t count) {
            if constexpr (Quad)
                SpanAlphaLevel16Mmx(at, g_BlackRow, alphas, count, strength);
            else
                SpanAlphaLevel16(at, g_BlackRow, alphas, count, strength);
        },
        [darken](uint8_t* at, uint32_t, uint32_t alpha, int32_t count) {
            darken(at, static_cast<int32_t>(((alpha & 0xFF) * ShadowStrength) >> 8), count);
        });
}

} // namespace

CBlitAsShadow::CBlitAsShadow()
{
    AddBlitFunction(16, FrameRunTranslucent, 16, 0,
                    GetProcessorInfo().m_Mmx ? ShadowRun16To16<true> : ShadowRun16To16<false>);
    AddBlitFunction(32, 0, 32, 0, Shadow32To32);
}

CBlitAsShadow::~CBlitAsShadow() = default;
