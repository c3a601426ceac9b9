#pragma once

#include "graphics/blit/shapes/Shape2D.h"

#include <cstdint>
#include <vector>

class CFrameInterface;
class CShape2DHolder;

// The editing model of the shape editor: a working copy of a shape with selected points, a polygon being drawn,
// point dragging with linked curve controls, merging and joining of end points, and the geometric commands. Every
// change goes to the holder. Points come in shape units; pick radii are in window pixels times the scale.
class CShape2DEditor : public Corvane::CShape2D {
public:
    // What the pointer would do; the tool turns it into a cursor image.
    enum ECursor : int32_t { CursorMouse, CursorMoving, CursorAddPoint, CursorNewPolygon, CursorDelete };

    CShape2DEditor();

    void SetHolder(CShape2DHolder* holder);
    // Shape units per window pixel.
    void SetScale(float scale) { m_Scale = scale; }
    float GetScale() const { return m_Scale; }

    // The nearest point strictly within the radius (pixels), never `skip` (nor its closed-path twin); -1 when none.
    int32_t NearestPoint(const CShape2DPoint& p, float radius, int32_t skip) const;
    // The nearest segment within the radius (pixels); -1 without a holder or when none is near.
    int32_t NearestSegment(const CShape2DPoint& p, float radius, float* t) const;

    bool MouseDown(int32_t button, const CShape2DPoint& p);
    bool MouseMove(const CShape2DPoint& p);
    bool MouseUp(int32_t button, const CShape2DPoint& p);
    void MoveSelectedPoints(const CShape2DPoint& delta);
    void MovePoint(uint32_t index, const CShape2DPoint& delta);
    void FinishPolygon();
    // Ends a drag where the points are (the window gave up the pointer).
    void CancelDrag() { m_Dragging = false; }

    // With `doIt` false each only answers whether it is possible.
    bool Copy(bool doIt);
    bool Delete(bool doIt);
    bool Paste(bool doIt);

    void SelectAll();
    void SelectNone();
    void SelectNext();
    void SelectPrevious();
    void DeletePoint(int32_t index);
    void DeleteSelectedPoints();

    bool CanIncreaseCurveOrder(int32_t segment) const;
    bool CanDecreaseCurveOrder(int32_t segment) const;
    void IncreaseCurveOrder(int32_t segment);
    void DecreaseCurveOrder(int32_t segment);
    void IncreaseCurveOrderAt(const CShape2DPoint& p);
    void DecreaseCurveOrderAt(const CShape2DPoint& p);

    void ScaleAll(float factor);
    void CentreAt(const CShape2DPoint& centre);
    void FlipHorizontally();
    void FlipVertically();
    void RotateAll(float radians);
    void SmartAlign();
    void BreakShape(int32_t segment);
    CShape2DPoint GetCentre() const;

    // A shape point p lands at (p + offset) * zoom.
    void Draw(CFrameInterface& frame, const CShape2DPoint& offset, float zoom) const;
    ECursor GetCursor(const CShape2DPoint& p) const;
    // The editor's keys at the pointer; all refused while a polygon is drawn.
    bool OnKey(int32_t code, const CShape2DPoint& pointer);

    bool IsCreating() const { return m_Creating; }
    bool IsDragging() const { return m_Dragging; }
    bool IsMergePending() const { return m_MergePending; }
    const std::vector<uint32_t>& GetSelection() const { return m_Selection; }
    bool IsSelected(uint32_t index) const;
    void SetMenuTarget(int32_t point, int32_t segment)
    {
        m_MenuPoint = point;
        m_MenuSegment = segment;
    }
    int32_t GetMenuPoint() const { return m_MenuPoint; }
    int32_t GetMenuSegment() const { return m_MenuSegment; }

private:
    void Store(bool firstStep = true);
    void Select(uint32_t index);
    void Deselect(uint32_t index);
    void TransformAll(float xx, float xy, float yx, float yy, const CShape2DPoint& about);

    CShape2DHolder* m_Holder = nullptr;
    float m_Scale = 1.0f;
    // Selected point indices in selection order.
    std::vector<uint32_t> m_Selection;
    bool m_Creating = false;
    CShape2DPoint m_Anchor;
    CShape2DPoint m_Rubber;
    bool m_Dragging = false;
    int32_t m_DraggedPoint = -1;
    CShape2DPoint m_LastPointer;
    bool m_MergePending = false;
    bool m_JoinPending = false;
    bool m_MoveRun = false;
    int32_t m_MenuPoint = -1;
    int32_t m_MenuSegment = -1;
};
