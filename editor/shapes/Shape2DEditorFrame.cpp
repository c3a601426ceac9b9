/*
 * Hosts the shape tool in a frame window and serves as the holder of the tool's model, giving it
 * one shape member of an object to read and overwrite. The constructor creates the tool and
 * registers the frame as holder before adding the tool as a child. Clipboard calls are handed down
 * to the tool, while edits come back up through SetShape.
 */
#include "editor/shapes/Shape2DEditorFrame.h"

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/blit/shapes/Shape2DProperty.h"
#include "graphics/frames/frame/Rect.h"

namespace {

constexpr int32_t kFrameWidth = 600;
constexpr int32_t kFrameHeight = 400;
constexpr int32_t kFrameLeft = 20;
constexpr int32_t kFrameTop = 20;

} // namespace

CShape2DPoint CPropertyShapeEditor::WindowToShape(const CPoint& point) const
{
    // With the tool's left edge at 100 and a scroll of 30, a pointer at x 150 gives 150 + 30 - 100
    // = 80.
    return CShape2DPoint{static_cast<float>(point.m_X + GetScrollX() - GetScreenRect().m_Left),
                         static_cast<float>(point.m_Y + GetScrollY() - GetScreenRect().m_Top)};
}

void CPropertyShapeEditor::Draw(CFrameInterface* frame)
{
    if (frame)
        GetModel().Draw(*frame, CShape2DPoint{}, 1.0f);
}

CShape2DEditorFrame::CShape2DEditorFrame(CJWindow& parent, const CShape2DProperty& property, void* object)
    : CJFrameWindow(&parent, CJString("Object Editor Shape Editor")), m_Property(property), m_Object(object)
{
    CreateCloseButton();
    CreateTransparencyButton();
    CreateResizeHandle();
    m_Tool = new CPropertyShapeEditor();
    m_Tool->GetModel().SetHolder(this);
    AddChild(m_Tool, PlaceTopLeft);
    SetSize(kFrameWidth, kFrameHeight);
    SetPosition(kFrameLeft, kFrameTop);
}

Corvane::CShape2D& CShape2DEditorFrame::Member() const
{
    return m_Property.MemberAs<Corvane::CShape2D>(m_Object);
}

const Corvane::CShape2D& CShape2DEditorFrame::GetShape()
{
    return Member();
}

void CShape2DEditorFrame::SetShape(const Corvane::CShape2D& shape, bool)
{
    Member().CopyFrom(shape);
}

void CShape2DEditorFrame::SetRect(const CRect& rect)
{
    CJFrameWindow::SetRect(rect);
    // The tool is null until the constructor has made it, so an earlier call only places the
    // frame.
    if (m_Tool) {
        const int32_t side = GetLeftInset();
        m_Tool->SetRectXYWH(side, GetTopInset(), GetWidth() - 2 * side, GetHeight() - GetTopInset() - side);
    }
}

bool CShape2DEditorFrame::Cut(bool doIt)
{
    return m_Tool->Cut(doIt);
}

bool CShape2DEditorFrame::Copy(bool doIt)
{
    return m_Tool->Copy(doIt);
}

bool CShape2DEditorFrame::Paste(bool doIt)
{
    return m_Tool->Paste(doIt);
}

bool CShape2DEditorFrame::Delete(bool doIt)
{
    return m_Tool->Delete(doIt);
}
