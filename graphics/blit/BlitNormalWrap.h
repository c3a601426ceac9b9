#pragma once

#include "graphics/blit/BlitType.h"

// The wrapping blit types fill the destination rectangle with the source repeated as tiles. Their kernels read only
// the source rectangle's left and top: the source position that lands on the rectangle's upper-left pixel.
// The power-of-two types wrap a coordinate by masking it with 2^(stored base-2 logarithm of the size) - 1, so
// negative and large positions wrap too; a source of another size repeats its first power-of-two columns or rows.

// Tiles in both directions; also re-colours a 16-bit run-length frame with the tiled source, keeping its shape.
class CBlitNormalWrapPow2 : public CBlitType {
public:
    CBlitNormalWrapPow2();
    ~CBlitNormalWrapPow2() override;
};

// Tiles across only; rows outside the source are not drawn.
class CBlitNormalWrapXPow2 : public CBlitType {
public:
    CBlitNormalWrapXPow2();
    ~CBlitNormalWrapXPow2() override;
};

// Tiles down only; columns outside the source are not drawn.
class CBlitNormalWrapYPow2 : public CBlitType {
public:
    CBlitNormalWrapYPow2();
    ~CBlitNormalWrapYPow2() override;
};

// Tiles a source of any size by drawing whole tiles with "Transparent Mask" at this type's opacity.
class CBlitNormalWrapAny : public CBlitType {
public:
    CBlitNormalWrapAny();
    ~CBlitNormalWrapAny() override;
};

CBlitNormalWrapPow2& GetBlitNormalWrapPow2();
CBlitNormalWrapXPow2& GetBlitNormalWrapXPow2();
CBlitNormalWrapYPow2& GetBlitNormalWrapYPow2();
CBlitNormalWrapAny& GetBlitNormalWrapAny();
