#pragma once

#include "graphics/frames/frame/Rect.h"
#include "ui/JWindow.h"

#include <cstdint>

// A vertical or horizontal scroll bar with arrow buttons, a proportional thumb, paging and wheel scrolling. With a
// target it sets the target's scroll offset; every change that is not quiet tells the parent code 1.
class CJScrollBar : public CJWindow {
public:
    enum CPart : int32_t {
        PartNone = 0,
        PartThumb = 1,
        PartFirstArrow = 2,
        PartSecondArrow = 3,
        PartTrackBefore = 4,
        PartTrackAfter = 5,
    };

    // orientation 1: vertical, 0: horizontal.
    CJScrollBar(CJWindow* parent, int32_t orientation);
    ~CJScrollBar() override;

    // The bar a window makes for content larger than itself: it scrolls the target, and is not yet added to it.
    static CJScrollBar* CreateFor(CJWindow& target, bool vertical);
    // Sets the range to 0 .. maximum (only when it differs) and the value, quietly.
    void SetContentRange(int32_t maximum, int32_t value);

    void Draw(CFrameInterface* frame) override;
    bool OnMouseDown(int32_t button, const CPoint& point) override;
    bool OnMouseUp(int32_t button, const CPoint& point) override;
    bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor) override;
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    void SetRect(const CRect& rect) override;
    void SetSize(int32_t w, int32_t h) override;
    int32_t GetCursor(const CPoint& point) const override;

    // Operations scroll bars add, in their fixed order.
    virtual void DrawTrack(CFrameInterface* frame);
    virtual void DrawFirstArrow(CFrameInterface* frame);
    virtual void DrawSecondArrow(CFrameInterface* frame);
    virtual void DrawThumb(CFrameInterface* frame);
    virtual void Layout();
    virtual void UpdateThumb();

    void SetRange(float minimum, float maximum);
    void SetScrollValue(float value, bool quiet);
    // Takes its range, position and steps from the window's content and visible size.
    void SyncWithTarget(CJWindow* window);

    bool IsVertical() const { return m_Orientation == 1; }
    float GetMinimum() const { return m_Minimum; }
    float GetMaximum() const { return m_Maximum; }
    float GetPosition() const { return m_Position; }
    float GetPixelsPerUnit() const { return m_PixelsPerUnit; }
    int32_t GetPressedPart() const { return m_PressedPart; }
    const CRect& GetTrack() const { return m_Track; }
    const CRect& GetFirstArrow() const { return m_FirstArrow; }
    const CRect& GetSecondArrow() const { return m_SecondArrow; }
    const CRect& GetThumb() const { return m_Thumb; }
    // The part under a point of the bar's own coordinates.
    int32_t PartAt(const CPoint& point) const;

    float m_LineStep = 1.0f;
    float m_PageStep = 10.0f;
    // The window whose scroll offset the bar sets; null for a bar that only notifies.
    CJWindow* m_Target = nullptr;
    // Shows the bar only while the range is at least 1.
    bool m_AutoHide = false;

private:
    void DrawFace(CFrameInterface* frame, const CRect& rect, bool pressed, uint32_t glyph);
    int32_t Along(const CPoint& point) const { return IsVertical() ? point.m_Y : point.m_X; }

    CRect m_Track;
    CRect m_FirstArrow;
    CRect m_SecondArrow;
    CRect m_Thumb;
    int32_t m_Orientation;
    float m_Minimum = 0.0f;
    float m_Maximum = 1000.0f;
    float m_Position = 0.0f;
    float m_PixelsPerUnit = 0.0f;
    int32_t m_PressedPart = PartNone;
};
