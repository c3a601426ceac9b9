#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"

#include <cstdint>

class CColor;
class CFrame;
class CFrameInterface;
struct CRect;

// Turns a frame into a decorated one: a shadow or offset copy, a glow, an outline, a texture laid into the shape, or
// several of these layered. Rectangles are integer rectangles in the source's coordinates; effects draw through the
// destination's Render, so they draw on any frame, the screen included.
class CFrameEffect : public CObject {
    TATTERLY_DECLARE_CLASS(CFrameEffect)

public:
    CFrameEffect() { ConstructMembers(); }
    ~CFrameEffect() override { DestroyMembers(); }

    // The rectangle the effect draws over when its input covers `in`; answers `out`, which may be `in` itself.
    virtual CRect& GetOutputRect(CRect& out, const CRect& in) = 0;
    // Draws the effect of the source into the destination, the source's hot spot on the destination's.
    virtual void Apply(CFrame& source, CFrameInterface& destination) = 0;

    // A new 32-bit frame, owned by the caller, holding the effect of the source's visible pixels, its hot spot where
    // the source's is.
    [[nodiscard]] CFrame* ApplyToNewFrame(CFrame& source);
};

// The source drawn with its hot spot at (x, y), tinted by the colour, blended with respect for the destination's
// alpha: the one way every effect draws its pieces.
void DrawEffectPiece(CFrameInterface& destination, CFrame& source, float x, float y, const CColor& color);
