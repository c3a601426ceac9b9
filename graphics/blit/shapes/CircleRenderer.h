#pragma once

#include "graphics/frames/frame/RenderableObject.h"

#include <cstdint>

namespace Corvane {
class CShape2D;
}

// Outlines a circle as a closed polygon, centred on the renderable's position in its colour; debug displays mark
// positions and areas with it.
class CCircleRenderer : public CRenderableObject {
    TATTERLY_DECLARE_CLASS(CCircleRenderer)

public:
    CCircleRenderer() = default;
    CCircleRenderer(const CCircleRenderer& other) = default;
    CCircleRenderer(float centreX, float centreY, float radius, const CColor& color, float width);

    // What the target's render of the outline answers.
    bool Render(CFrameInterface& target);
    void RenderTo(CFrameInterface& destination) override { Render(destination); }

    // The polygon: 8 to 40 segments by the radius's whole part, closed back to its first point.
    void BuildShape(Corvane::CShape2D& shape) const;

    float m_Radius = 1.0f;
    // In target pixels.
    float m_Width = 1.0f;
};
