#pragma once

#include "graphics/blit/BlitType.h"

// The blit type of black-biased art (drawn over black): "Blend Black Bias" and "Blend Test Light" are two instances
// with the same kernels and their own opacity and palette. Its 8-bit kernels read the palette data as a 256 x 256
// table P of indices (entry [a][b] at byte a * 256 + b) and draw nothing while it holds fewer bytes. Other pairs
// draw with the kernels of "Transparent Mask" and "Normal".
class CBlitBlackBias : public CBlitType {
public:
    explicit CBlitBlackBias(const CBlitType& transparentMask);
    ~CBlitBlackBias() override;
};
