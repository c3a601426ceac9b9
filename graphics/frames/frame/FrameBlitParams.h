#pragma once

#include <cstdint>

class CBlitType;
class CBlitXParams;
class CFrame;
class CFrameInterface;
struct CRect;

// The proxies that turn frame blits into transformed blits build them alike: the whole source with its hot spot at
// (destination left - source left, destination top - source top), unrotated and unscaled, tinted opaque white, or
// faded by the opacity level when the blit type is "Transparent Mask".
void MakeFrameBlitParams(CBlitXParams& params, CFrame& source, const CRect& sourceRect, const CRect& destinationRect,
                         const CBlitType& blitType);

// The source as a bitmap frame, which the transformed blit needs; null for any other surface (a proxy, the screen).
// Transformed drawing may convert the bitmap to 32 bits in place, hence the non-const answer.
CFrame* AsBitmapFrame(const CFrameInterface& source);
