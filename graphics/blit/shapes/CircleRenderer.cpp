#include "graphics/blit/shapes/CircleRenderer.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <algorithm>
#include <cmath>

TATTERLY_IMPLEMENT_CLASS(CCircleRenderer, CRenderableObject, 1.0f, nullptr)

CCircleRenderer::CCircleRenderer(float centreX, float centreY, float radius, const CColor& color, float width)
    : m_Radius(radius), m_Width(width)
{
    m_X = centreX;
    m_Y = centreY;
    m_Color = color;
}

void CCircleRenderer::BuildShape(Corvane::CShape2D& shape) const
{
    // The whole part, held to 8..40 before it becomes an integer (NaN and huge radii included).
    const float whole = std::trunc(m_Radius);
    const int32_t segments = whole >= 40.0f ? 40 : whole > 8.0f ? static_cast<int32_t>(whole) : 8;
    const float step = 6.2831855f / static_cast<float>(segments);
    shape.MoveTo(m_X + m_Radius, m_Y);
    for (int32_t i = 1; i <= segments; ++i) {
        const float angle = static_cast<float>(i) * step;
        shape.LineTo(m_X + std::cos(angle) * m_Radius, m_Y + std::sin(angle) * m_Radius);
    }
    shape.ClosePath();
}

bool CCircleRenderer::Render(CFrameInterface& target)
{
    Corvane::CShape2D shape(1, 10);
    BuildShape(shape);
    // Only the shape, width and colour pass to the outline: the circle's flags, visibility and clip do not.
    CShape2DOutlineRenderer outline;
    outline.m_Shape = &shape;
    outline.m_Width = m_Width;
    outline.m_Color = m_Color;
    return target.Render(outline);
}
