#pragma once

#include "graphics/blit/BlitType.h"

// "Normal": source pixels written over destination pixels without colour keys, converting between 8-bit indices,
// 5-6-5, 24- and 32-bit pixels. Some pairs draw with the kernels of "Transparent Mask", which is given to it.
class CBlitNormal : public CBlitType {
public:
    explicit CBlitNormal(const CBlitType& transparentMask);
    ~CBlitNormal() override;
};

// "Normal Scale": the source rectangle stretched or shrunk onto the destination rectangle by nearest sampling.
class CBlitNormalScale : public CBlitType {
public:
    CBlitNormalScale();
    ~CBlitNormalScale() override;
    bool KeepsSourceSize() const override { return false; }
};

// The 16.16 step that walks `sourceSize` source pixels over `destinationSize` destination pixels, kept small enough
// that the last sample stays inside the source. 0 when either size is 0 or less.
uint32_t GetScaleStep(int32_t sourceSize, int32_t destinationSize);

// Kernels shared with "Blend Black Bias": 5-6-5 rows copied at full opacity, else blended by the level, pixel by
// pixel or four pixels a step.
void BlitLevel16To16(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                     const CRect& destinationRect, const CBlitType& blitType);
void BlitLevel16To16Quad(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                         const CRect& destinationRect, const CBlitType& blitType);
// Rows of 4-byte pixels copied, alpha included, at any opacity.
void BlitCopy32To32(const CFrameInterface& source, const CRect& sourceRect, CFrameInterface& destination,
                    const CRect& destinationRect, const CBlitType& blitType);
