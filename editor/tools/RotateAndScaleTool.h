#pragma once

#include "graphics/frames/frame/Rect.h"
#include "game/framework/sprites/FPoint.h"
#include "editor/tools/EditorTool.h"

#include <array>
#include <cstdint>

// The level editor's default tool: ten handles around the selected sprites that scale them (corners, edges),
// turn them (the rotator above the top edge) or mark the pivot (the origin), and Ctrl + wheel turns them, with
// Shift scales them. Its frame follows the selection; turning changes only its angle, scaling its frame.
class CRotateAndScaleTool : public CEditorTool {
public:
    enum EHandle : int32_t {
        TopLeft,
        TopRight,
        BottomRight,
        BottomLeft,
        Top,
        Bottom,
        Left,
        Right,
        Rotator,
        Origin,
        HandleCount,
        NoHandle = -1,
    };

    CRotateAndScaleTool();

    void Draw(CFrameInterface* frame) override;
    bool OnMouseMove(const CPoint& point, const CPoint& delta, int32_t& cursor) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    void OnMouseRelease(const CPoint& point, uint32_t buttons) override;
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    bool OnHover(const CPoint& point) override;
    void OnSelectionChanged() override;

    // The frame around the selection, its centre as the pivot, no angle.
    void RecomputeFrame();
    // Keeps the frame on the selection when something else than the tool moved or sized it (an edited Position or
    // Scale, a drag, an undo): a move carries the frame and the pivot along at their angle, any other change frames
    // the selection afresh.
    void FollowSelection();
    // Turns the selection about the pivot (radians); `keep` leaves the sprites' own angles alone.
    void Rotate(float angle, bool keep);
    // Scales the selection and the frame about the pivot; `keep` leaves the sprites' own scales alone.
    void Scale(float sx, float sy, bool keep);

    // The handles on the screen, turned about the pivot by the angle.
    std::array<CFPoint, HandleCount> ComputeHandles() const;
    // The nearest handle within 5 pixels (the later one on a tie) and the handle's offset from the point.
    int32_t HitTestHandle(const CFPoint& point, CFPoint& grabOffset) const;
    float GetAngle() const { return m_Angle; }
    const CFPoint& GetPivot() const { return m_Pivot; }
    const CFRect& GetFrame() const { return m_Frame; }

private:
    // A selection and "Add Rotate And Scale Handles To Selected Objects": the handles show and take the mouse.
    bool ShowsHandles() const;
    // The handle under the point when `sequenceOf` names a sequence for it (the rotate or the scale handles' own),
    // else -1.
    int32_t HandleWithSequence(const CPoint& point, int32_t (*sequenceOf)(int32_t handle)) const;
    void DragHandle(const CFPoint& pointer);

    float m_Angle = 0.0f;
    CFPoint m_Pivot;
    CFRect m_Frame;
    // The selection's bounds the frame agrees with.
    CRect m_Followed;
    int32_t m_DraggedHandle = NoHandle;
    bool m_Pressed = false;
    CFPoint m_GrabOffset;
};
