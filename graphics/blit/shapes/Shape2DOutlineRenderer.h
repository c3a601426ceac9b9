#pragma once

#include "graphics/frames/frame/RenderableObject.h"

#include <cstdint>

namespace Corvane {
class CShape2D;
}

// Strokes a shape with an anti-aliased line of a width in target pixels (the scale does not widen it). Every
// sub-path is an open polyline with mitred joins and no round caps. Shape points land at p * scale + position in the
// target's hot-spot coordinates. Renders share static working objects, so one must finish before the next begins
// (main thread only).
class CShape2DOutlineRenderer : public CRenderableObject {
    TATTERLY_DECLARE_CLASS(CShape2DOutlineRenderer)

public:
    CShape2DOutlineRenderer() = default;
    CShape2DOutlineRenderer(const CShape2DOutlineRenderer& other) = default;

    // False, drawing nothing and leaving the bounds alone, for a width of 0 or less, without a shape with points, or
    // when the target is not a plain 32-bit frame; otherwise true with the drawn bounds updated (grown by the width),
    // also when nothing was visible.
    bool Render(CFrameInterface& target);

    // CRenderableObject
    void RenderTo(CFrameInterface& destination) override { Render(destination); }

    // How often the shared line profile has been built: it is rebuilt only when the width changes.
    static int32_t GetLineProfileBuilds();

    const Corvane::CShape2D* m_Shape = nullptr;
    float m_Width = 1.0f;
    float m_Scale = 1.0f;
};
