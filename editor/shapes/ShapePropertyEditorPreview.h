#pragma once

#include "ui/JWindow.h"

#include <cstdint>

namespace Corvane {
class CShape2D;
}

// The outline of a shape member, 22 pixels high, as wide as the shape's proportions ask, centred.
class CShapePropertyEditorPreview : public CJWindow {
public:
    static constexpr int32_t kHeight = 22;

    CShapePropertyEditorPreview(CJWindow* parent, const Corvane::CShape2D& shape);

    void Draw(CFrameInterface* frame) override;

    // 0 when the shape's bounds have no height.
    static int32_t PreviewWidth(const Corvane::CShape2D& shape);

private:
    const Corvane::CShape2D& m_Shape;
    int32_t m_PreviewWidth;
};
