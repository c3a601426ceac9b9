/*
 * Draws a shape's outline centred in a small window whose width is worked out once, at
 * construction, from the shape's proportions.
 */
#include "editor/shapes/ShapePropertyEditorPreview.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/frame/Rect.h"

#include <cmath>

// Only a reference to the shape is kept, so the shape must outlive this window.
CShapePropertyEditorPreview::CShapePropertyEditorPreview(CJWindow* parent, const Corvane::CShape2D& shape)
    : CJWindow(parent), m_Shape(shape), m_PreviewWidth(PreviewWidth(shape))
{
    SetSize(m_PreviewWidth, kHeight);
}

int32_t CShapePropertyEditorPreview::PreviewWidth(const Corvane::CShape2D& shape)
{
    if (shape.GetPointCount() == 0)
        return 0;
    CFRect bounds{};
    shape.GetFloatBounds(bounds);
    const float height = bounds.m_Bottom - bounds.m_Top;
    if (height <= 0.0f)
        return 0;
    // Bounds 30 wide and 10 high give 30 * 22 / 10 = 66 pixels; a fraction is rounded up.
    return static_cast<int32_t>(std::ceil((bounds.m_Right - bounds.m_Left) * kHeight / height));
}

void CShapePropertyEditorPreview::Draw(CFrameInterface* frame)
{
    if (!frame || m_Shape.GetPointCount() == 0)
        return;
    CFRect bounds{};
    m_Shape.GetFloatBounds(bounds);
    const float w = bounds.m_Right - bounds.m_Left;
    const float h = bounds.m_Bottom - bounds.m_Top;
    if (h <= 0.0f)
        return;
    // The width stays fixed while the shape may change, so the smaller of the two scales is used.
    // At 66 pixels wide, a shape now 60 by 10 gets 1.1 instead of 2.2.
    float scale = kHeight / h;
    if (w > 0.0f && static_cast<float>(m_PreviewWidth) / w < scale)
        scale = static_cast<float>(m_PreviewWidth) / w;
    CShape2DOutlineRenderer outline;
    outline.m_Shape = &m_Shape;
    outline.m_Scale = scale;
    // The offset puts the centre of the bounds on the centre of the window, wherever the shape's
    // own origin lies.
    outline.m_X = static_cast<float>(m_PreviewWidth) * 0.5f - (bounds.m_Left + w * 0.5f) * scale;
    outline.m_Y = kHeight * 0.5f - (bounds.m_Top + h * 0.5f) * scale;
    // The ink of the editor's labels.
    outline.m_Color.Set(48, 32, 24, 255);
    outline.Render(*frame);
}
