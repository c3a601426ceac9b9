#include "graphics/blit/BlitAsShadow.h"

#include "graphics/blit/BlitKernel.h"
#include "graphics/blit/BlitTables.h"

namespace {

// How far a fully covered pixel darkens, in 256ths.
constexpr int32_t ShadowStrength = 100;
// Coverage below this leaves the destination as it is, so faint anti-aliasing fringes cast no shadow.
constexpr int32_t LeastCoverage = 8;

void Shadow32To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                  const CRect& destinationRect, const CBlitType& blitType)
{
    // The row walk sets the current opacity row when the blit is below full opacity, so it is read afterwards.
    const CPlainBlitRows rows(source, sourceRect, destination, destinationRect, blitType);
    const int32_t* const opacityRow = blitType.IsFullyOpaque() ? nullptr : GetCurrentOpacityRow();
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

} // namespace

CBlitAsShadow::CBlitAsShadow()
{
    AddBlitFunction(32, 0, 32, 0, Shadow32To32);
}

CBlitAsShadow::~CBlitAsShadow() = default;
