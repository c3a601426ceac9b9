#pragma once

#include "graphics/frames/frame/RenderableObject.h"

namespace Corvane {
class CShape2D;
}

// Fills a shape with the renderable's colour, anti-aliased, by the non-zero rule whatever the shape's own flag says.
// Shape points land at p * scale + position in the target's hot-spot coordinates. Renders share static working
// objects, so one must finish before the next begins (main thread only).
class CShape2DFillRenderer : public CRenderableObject {
    TATTERLY_DECLARE_CLASS(CShape2DFillRenderer)

public:
    CShape2DFillRenderer() = default;
    CShape2DFillRenderer(const CShape2DFillRenderer& other) = default;

    // False, drawing nothing and leaving the bounds alone, without a shape with commands or when the target is not
    // a plain 32-bit frame; otherwise true with the drawn bounds updated, also when nothing was visible.
    bool Render(CFrameInterface& target);

    // CRenderableObject
    void RenderTo(CFrameInterface& destination) override { Render(destination); }

    const Corvane::CShape2D* m_Shape = nullptr;
    float m_Scale = 1.0f;
};
