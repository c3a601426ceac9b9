#pragma once

#include "ui/JFrameWindow.h"
#include "editor/shapes/Shape2DEditorTool.h"
#include "editor/shapes/Shape2DHolder.h"

class CShape2DProperty;

// The shape editor tool of a property window: window points are shape points, scrolled, unscaled.
class CPropertyShapeEditor : public CShape2DEditorTool {
public:
    CPropertyShapeEditor() = default;

    CShape2DPoint WindowToShape(const CPoint& point) const override;
    bool HandlesClipboard() override { return true; }
    void Draw(CFrameInterface* frame) override;
};

// "Object Editor Shape Editor": the window over the property window in which a shape member is edited in place.
class CShape2DEditorFrame : public CJFrameWindow, public CShape2DHolder {
public:
    CShape2DEditorFrame(CJWindow& parent, const CShape2DProperty& property, void* object);

    const Corvane::CShape2D& GetShape() override;
    void SetShape(const Corvane::CShape2D& shape, bool firstStep) override;

    void SetRect(const CRect& rect) override;
    bool Cut(bool doIt) override;
    bool Copy(bool doIt) override;
    bool Paste(bool doIt) override;
    bool Delete(bool doIt) override;

    CPropertyShapeEditor* GetTool() const { return m_Tool; }

private:
    Corvane::CShape2D& Member() const;

    CPropertyShapeEditor* m_Tool = nullptr;
    const CShape2DProperty& m_Property;
    void* m_Object;
};
