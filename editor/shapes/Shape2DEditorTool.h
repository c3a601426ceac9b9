#pragma once

#include "editor/shapes/Shape2DEditor.h"
#include "editor/tools/EditorTool.h"

#include <cstdint>

// The editor tool that edits a shape with the mouse, the wheel, keys and a context menu, through its shape editor
// model. Subclasses map window points to shape points; its owner places it and hands it its events.
class CShape2DEditorTool : public CEditorTool {
public:
    CShape2DEditorTool();

    // A point in screen coordinates (as the window's mouse events carry them) in shape units.
    virtual CShape2DPoint WindowToShape(const CPoint& point) const = 0;

    bool Update(float dt) override;
    void Draw(CFrameInterface* frame) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor) override;
    int32_t GetCursor(const CPoint& point) const override;
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    bool OnKey(int32_t key) override;
    bool Cut(bool doIt) override;
    bool Copy(bool doIt) override;
    bool Paste(bool doIt) override;
    bool Delete(bool doIt) override;

    CShape2DEditor& GetModel() { return m_Model; }
    // Builds the context menu at a screen point; the menu is shown at once.
    void OpenContextMenu(const CPoint& point);
    // The menu's close notification.
    void ForgetMenuTarget() { m_Model.SetMenuTarget(-1, -1); }

private:
    void RefreshScale();
    CShape2DPoint MouseInShape();
    int32_t CursorIndex(CShape2DEditor::ECursor cursor) const;
    // Commands of the context menu.
    void DeletePointAt(int32_t point);
    void IncreaseCurveOrder(int32_t segment);
    void DecreaseCurveOrder(int32_t segment);
    void SelectAllPoints();
    void SelectNextPoint();
    void FlipHorizontally();
    void FlipVertically();
    void ScaleUp();
    void ScaleDown();
    void Rotate();
    void SmartAlign();
    void BreakAt(int32_t segment);

    CShape2DEditor m_Model;
};
