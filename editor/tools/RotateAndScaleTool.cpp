/*
 * Turns and scales the level editor's selected sprites by dragged handles or the wheel. A left
 * press picks a handle, further mouse events pass through DragHandle, and that calls Rotate or
 * Scale with the step still missing between the handle and the pointer; the wheel calls the same
 * two directly. The frame, pivot and angle describe the box as the tool sees it, while m_Followed
 * holds the selection bounds they were last matched to. FollowSelection compares the two before
 * drawing and hit testing, so Rotate and Scale must refresh m_Followed after they move sprites.
 */
#include "editor/tools/RotateAndScaleTool.h"

#include "core/input/MouseButton.h"
#include "core/input/MouseState.h"
#include "core/math/MathTables.h"
#include "object/history/EditHistory.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/sprites/SequenceById.h"
#include "ui/ModifierKeys.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "editor/level/LevelEditor.h"
#include "editor/options/LevelEditorOptions.h"
#include "editor/tools/RotateAndScaleToolOptions.h"

#include <cmath>

namespace {

// Handles stand this far outside the frame, and the rotator this much further above the top one.
constexpr float kHandleGap = 6.0f;
constexpr float kRotatorGap = 15.0f;
// A handle takes the pointer within 5 pixels.
constexpr float kHandleReachSquared = 25.0f;
constexpr float kTwoPi = 6.2831853f;
// The bearing of straight up on a screen whose y grows downwards, once atan2's -pi/2 is brought
// into 0 to 2 pi.
constexpr float kThreeHalfPi = 4.712389f;
// One wheel notch: 5 degrees, or 5 per cent larger (smaller).
constexpr float kNotchAngle = 0.08726646f;
constexpr float kNotchGrow = 1.05f;
// The reciprocal of 1.05, so one notch up and one down bring the size back, apart from rounding.
constexpr float kNotchShrink = 0.952381f;

CSequence* SequenceAt(int32_t index)
{
    return index > 0 ? FindSequenceById(index) : nullptr;
}

int32_t DraggingCursorOf(int32_t handle)
{
    const CRotateAndScaleToolHandleOptions* const options = GetRotateAndScaleToolOptions().GetHandle(handle);
    return options ? options->m_DraggingCursor : 0;
}

int32_t CanDragCursorOf(int32_t handle)
{
    const CRotateAndScaleToolHandleOptions* const options = GetRotateAndScaleToolOptions().GetHandle(handle);
    return options ? options->m_CanDragCursor : 0;
}

// An index without a sequence leaves the current cursor image alone.
void ShowCursorSequence(int32_t index)
{
    if (CSequence* const cursor = SequenceAt(index))
        GetMouseState().SetCursorImage(cursor, 1, false, true);
}

// With y growing downwards a positive angle turns clockwise on the screen: a point 10 to the right
// of the pivot lands 10 below it after a quarter turn.
CFPoint Turned(const CFPoint& point, const CFPoint& pivot, float angle)
{
    float sine = 0.0f, cosine = 1.0f;
    SinCos(angle, &sine, &cosine);
    const float dx = point.m_X - pivot.m_X, dy = point.m_Y - pivot.m_Y;
    return {pivot.m_X + dx * cosine - dy * sine, pivot.m_Y + dx * sine + dy * cosine};
}

float Distance(const CFPoint& a, const CFPoint& b)
{
    return std::hypot(a.m_X - b.m_X, a.m_Y - b.m_Y);
}

CFPoint ToFPoint(const CJWindow::CPoint& point)
{
    return {static_cast<float>(point.m_X), static_cast<float>(point.m_Y)};
}

// The pivot in the layer's own coordinates.
CFPoint PivotInLayer(const CPlayfieldLayer& layer, const CFPoint& pivot)
{
    CFPoint mapped;
    layer.ScreenToLayer(mapped, pivot);
    return mapped;
}

} // namespace

CRotateAndScaleTool::CRotateAndScaleTool() : CEditorTool("CRotateAndScaleTool") {}

bool CRotateAndScaleTool::ShowsHandles() const
{
    const CLevelEditor* const editor = GetEditor();
    return editor && editor->HasSelection() && CLevelEditorOptions::Get().m_AddRotateAndScaleHandles;
}

// Starts afresh at angle zero, and without an editor from an empty rectangle. Storing the bounds
// in m_Followed makes the next FollowSelection find nothing to do.
void CRotateAndScaleTool::RecomputeFrame()
{
    const CLevelEditor* const editor = GetEditor();
    const CRect bounds = editor ? editor->GetSelectionBounds() : CRect{};
    m_Frame = {static_cast<float>(bounds.m_Left), static_cast<float>(bounds.m_Top),
               static_cast<float>(bounds.m_Right), static_cast<float>(bounds.m_Bottom)};
    m_Pivot = {(m_Frame.m_Left + m_Frame.m_Right) / 2.0f, (m_Frame.m_Top + m_Frame.m_Bottom) / 2.0f};
    m_Angle = 0.0f;
    m_Followed = bounds;
}

void CRotateAndScaleTool::FollowSelection()
{
    const CLevelEditor* const editor = GetEditor();
    // During a drag the tool itself changes the bounds, and following them would reset the frame
    // under the pointer.
    if (!editor || m_DraggedHandle != NoHandle)
        return;
    const CRect bounds = editor->GetSelectionBounds();
    if (bounds.m_Left == m_Followed.m_Left && bounds.m_Top == m_Followed.m_Top &&
        bounds.m_Right == m_Followed.m_Right && bounds.m_Bottom == m_Followed.m_Bottom)
        return;
    // A new size cannot be told apart from a turn or a scale made elsewhere, so the old angle is
    // given up and the frame starts again.
    if (bounds.GetWidth() != m_Followed.GetWidth() || bounds.GetHeight() != m_Followed.GetHeight()) {
        RecomputeFrame();
        return;
    }
    // Same size means a plain move. Bounds going from 10..50 to 15..55 across give dx = 5, which
    // is added to the frame and the pivot while the angle stays.
    const auto dx = static_cast<float>(bounds.m_Left - m_Followed.m_Left);
    const auto dy = static_cast<float>(bounds.m_Top - m_Followed.m_Top);
    m_Frame = {m_Frame.m_Left + dx, m_Frame.m_Top + dy, m_Frame.m_Right + dx, m_Frame.m_Bottom + dy};
    m_Pivot = {m_Pivot.m_X + dx, m_Pivot.m_Y + dy};
    m_Followed = bounds;
}

void CRotateAndScaleTool::OnSelectionChanged()
{
    // A drag ends with the selection it began on. m_Pressed stays set, so a button still held
    // cannot grab a handle of the new selection before it is released.
    m_DraggedHandle = NoHandle;
    RecomputeFrame();
}

std::array<CFPoint, CRotateAndScaleTool::HandleCount> CRotateAndScaleTool::ComputeHandles() const
{
    const float left = m_Frame.m_Left, top = m_Frame.m_Top, right = m_Frame.m_Right, bottom = m_Frame.m_Bottom;
    const float mx = left + (right - left) / 2.0f, my = top + (bottom - top) / 2.0f;
    // The entries stand in the order of EHandle, which indexes them. For a frame of 100..200
    // across and 100..140 down at angle 0, TopLeft is (94, 94), Top is (150, 94) and Rotator is
    // (150, 79).
    std::array<CFPoint, HandleCount> handles = {{
        {left - kHandleGap, top - kHandleGap},
        {right + kHandleGap, top - kHandleGap},
        {right + kHandleGap, bottom + kHandleGap},
        {left - kHandleGap, bottom + kHandleGap},
        {mx, top - kHandleGap},
        {mx, bottom + kHandleGap},
        {left - kHandleGap, my},
        {right + kHandleGap, my},
        {mx, top - kHandleGap - kRotatorGap},
        {0.0f, 0.0f},
    }};
    // The frame is stored unturned; the angle enters here, after the gaps have been added, so the
    // gaps turn along with it.
    for (CFPoint& handle : handles)
        handle = Turned(handle, m_Pivot, m_Angle);
    return handles;
}

int32_t CRotateAndScaleTool::HitTestHandle(const CFPoint& point, CFPoint& grabOffset) const
{
    const std::array<CFPoint, HandleCount> handles = ComputeHandles();
    int32_t found = NoHandle;
    float nearest = kHandleReachSquared;
    for (int32_t i = 0; i < HandleCount; ++i) {
        const float dx = handles[i].m_X - point.m_X, dy = handles[i].m_Y - point.m_Y;
        const float squared = dx * dx + dy * dy;
        // A pointer 3 across and 4 down from a handle gives 25 and still hits. When nothing is
        // near enough, grabOffset is left as the caller passed it.
        if (squared <= nearest) {
            nearest = squared;
            found = i;
            grabOffset = {dx, dy};
        }
    }
    return found;
}

int32_t CRotateAndScaleTool::HandleWithSequence(const CPoint& point, int32_t (*sequenceOf)(int32_t handle)) const
{
    CFPoint offset;
    const int32_t handle = HitTestHandle(ToFPoint(point), offset);
    // Only the nearest handle is considered: if it has no sequence, a farther one within reach is
    // not tried instead.
    return handle != NoHandle && sequenceOf(handle) > 0 ? handle : NoHandle;
}

void CRotateAndScaleTool::Draw(CFrameInterface* frame)
{
    if (!frame || !ShowsHandles())
        return;
    // Following at each draw lets the handles catch up with sprites moved by other means, without
    // any notice to the tool.
    FollowSelection();
    const std::array<CFPoint, HandleCount> handles = ComputeHandles();
    CColor white;
    white.Set(255, 255, 255, 255);
    const auto line = [&](int32_t a, int32_t b) {
        frame->DrawLine(RoundFloatToInt(handles[a].m_X), RoundFloatToInt(handles[a].m_Y),
                        RoundFloatToInt(handles[b].m_X), RoundFloatToInt(handles[b].m_Y), white);
    };
    // The lines join the corner handles, so the drawn box lies outside the selection by the handle
    // gap and turns with it.
    line(TopLeft, TopRight);
    line(TopRight, BottomRight);
    line(BottomRight, BottomLeft);
    line(BottomLeft, TopLeft);
    line(Top, Rotator);
    const CRotateAndScaleToolOptions& options = GetRotateAndScaleToolOptions();
    for (int32_t i = 0; i < HandleCount; ++i) {
        const CRotateAndScaleToolHandleOptions* const handle = options.GetHandle(i);
        // A handle without an options entry, or with an image index of 0, is skipped here but
        // still takes part in the lines.
        if (CSequence* const image = handle ? SequenceAt(handle->m_Image) : nullptr)
            image->DrawAtTime(*frame, RoundFloatToInt(handles[i].m_X), RoundFloatToInt(handles[i].m_Y), 1.0f);
    }
}

bool CRotateAndScaleTool::OnMouseMove(const CPoint& point, const CPoint&, int32_t&)
{
    // While a handle is dragged, DragHandle chooses the cursor, so hovering must not replace it.
    if (m_DraggedHandle != NoHandle || !ShowsHandles())
        return false;
    FollowSelection();
    const int32_t handle = HandleWithSequence(point, &CanDragCursorOf);
    if (handle == NoHandle)
        return false;
    ShowCursorSequence(CanDragCursorOf(handle));
    return true;
}

bool CRotateAndScaleTool::OnHover(const CPoint& point)
{
    if (!ShowsHandles())
        return false;
    CFPoint offset;
    const int32_t handle = HitTestHandle(ToFPoint(point), offset);
    // A miss gives -1, for which GetHandle returns null, so the test below covers both a miss and
    // a handle without an entry.
    const CRotateAndScaleToolHandleOptions* const options = GetRotateAndScaleToolOptions().GetHandle(handle);
    if (!options || options->m_ToolTip.IsEmpty() || !GetEditor())
        return false;
    GetEditor()->ShowToolTip(0, options->m_ToolTip, -1, -1);
    return true;
}

bool CRotateAndScaleTool::OnMouse(const CPoint& point, const CPoint&, uint32_t buttons, int32_t&)
{
    if (!(buttons & MouseBitLeft) || !ShowsHandles())
        return false;
    // Only the first event of a press chooses a handle. A press that misses leaves m_DraggedHandle
    // at NoHandle, and moving onto a handle with the button still down grabs nothing.
    if (!m_Pressed) {
        m_Pressed = true;
        FollowSelection();
        CFPoint offset;
        const int32_t handle = HitTestHandle(ToFPoint(point), offset);
        if (handle == NoHandle || DraggingCursorOf(handle) <= 0)
            return false;
        m_DraggedHandle = handle;
        // Keeps the handle from jumping to the pointer. A handle at (94, 94) grabbed at (96, 95)
        // gives (-2, -1), and adding that to the pointer yields (94, 94) again, which asks for no
        // change.
        m_GrabOffset = offset;
    }
    if (m_DraggedHandle == NoHandle)
        return false;
    const CFPoint pointer = ToFPoint(point);
    DragHandle({pointer.m_X + m_GrabOffset.m_X, pointer.m_Y + m_GrabOffset.m_Y});
    return true;
}

// `q` is where the handle should go. The handles are computed anew for each event from the current
// frame and angle, so every factor or angle found here is a step from the present state and not
// from the start of the drag.
void CRotateAndScaleTool::DragHandle(const CFPoint& q)
{
    const std::array<CFPoint, HandleCount> handles = ComputeHandles();
    const CFPoint& handle = handles[m_DraggedHandle];
    ShowCursorSequence(DraggingCursorOf(m_DraggedHandle));
    const bool keep = IsShiftHeld();
    switch (m_DraggedHandle) {
    case TopLeft:
    case TopRight:
    case BottomRight:
    case BottomLeft:
        // A handle lying on the pivot has no reach to divide by, so the event changes nothing.
        // Otherwise a reach of 50 and a pointer 55 away give 1.1 for both axes, which keeps the
        // proportions.
        if (const float reach = Distance(handle, m_Pivot); reach != 0.0f) {
            const float r = Distance(q, m_Pivot) / reach;
            Scale(r, r, keep);
        }
        break;
    case Top:
    case Bottom:
        // With the pivot at y = 120 and the Top handle at 94, a pointer at 81 gives 39 / 26 = 1.5.
        // The absolute values keep the factor from going negative, so dragging past the pivot does
        // not mirror the sprites.
        if (const float reach = std::fabs(m_Pivot.m_Y - handle.m_Y); reach != 0.0f)
            Scale(1.0f, std::fabs(m_Pivot.m_Y - q.m_Y) / reach, keep);
        break;
    case Left:
    case Right:
        if (const float reach = std::fabs(m_Pivot.m_X - handle.m_X); reach != 0.0f)
            Scale(std::fabs(m_Pivot.m_X - q.m_X) / reach, 1.0f, keep);
        break;
    case Rotator: {
        // At angle zero the rotator stands straight above the pivot, so the bearing less 3/2 pi is
        // the angle wanted, and taking off m_Angle leaves the step. With the pointer level to the
        // right and m_Angle 0, the bearing is 0 and the step -3/2 pi, the same turn as a quarter
        // clockwise.
        float bearing = std::atan2(q.m_Y - m_Pivot.m_Y, q.m_X - m_Pivot.m_X);
        if (bearing < 0.0f)
            bearing += kTwoPi;
        Rotate(NormalizeAngle(bearing - kThreeHalfPi - m_Angle), keep);
        break;
    }
    default:
        break;
    }
}

void CRotateAndScaleTool::OnMouseRelease(const CPoint&, uint32_t buttons)
{
    // Releasing another button does not end a drag made with the left one.
    if (!(buttons & MouseBitLeft))
        return;
    m_Pressed = false;
    m_DraggedHandle = NoHandle;
}

bool CRotateAndScaleTool::OnMouseWheel(int32_t notches, const CPoint&)
{
    // The wheel needs a selection and Ctrl but not the handles, so it also works while the option
    // hides them.
    if (!GetEditor() || !GetEditor()->HasSelection() || !IsCtrlHeld())
        return false;
    if (IsShiftHeld()) {
        const float factor = notches > 0 ? kNotchGrow : kNotchShrink;
        // Notches compound: two upwards scale by 1.05 * 1.05 = 1.1025, each as a Scale call with
        // its own checkpoint.
        for (int32_t i = 0; i < std::abs(notches); ++i)
            Scale(factor, factor, false);
    } else {
        // Shift already chooses between scaling and turning here, so `keep` is fixed to false.
        // Three notches turn by about 0.262 radians, or 15 degrees.
        Rotate(static_cast<float>(notches) * kNotchAngle, false);
    }
    return true;
}

void CRotateAndScaleTool::Rotate(float angle, bool keep)
{
    // The frame's edges stay as they are; the handles show the turn through m_Angle alone.
    m_Angle = NormalizeAngle(m_Angle + angle);
    // The checkpoint is made while the sprites still stand as before the turn, and the baseline is
    // set once all of them have changed.
    MakeUndoCheckpoint("RotateCheckpoint", "");
    if (CLevelEditor* const editor = GetEditor())
        editor->ForEachSelectedSprite([&](CSprite& sprite, CPlayfieldLayer& layer) {
            // The pivot is kept in screen coordinates, so it is mapped anew for the layer of each
            // sprite.
            sprite.RotateAbout(angle, PivotInLayer(layer, m_Pivot), keep);
        });
    SetEditBaseline();
    // The tool turned the frame with the sprites itself.
    if (const CLevelEditor* const editor = GetEditor())
        m_Followed = editor->GetSelectionBounds();
}

void CRotateAndScaleTool::Scale(float sx, float sy, bool keep)
{
    // The edges move away from or towards the pivot, which stays put: with the pivot at 150 and sx
    // = 1.5, edges at 100 and 200 go to 75 and 225. A factor of 1 leaves its axis alone.
    m_Frame.m_Left = m_Pivot.m_X + (m_Frame.m_Left - m_Pivot.m_X) * sx;
    m_Frame.m_Right = m_Pivot.m_X + (m_Frame.m_Right - m_Pivot.m_X) * sx;
    m_Frame.m_Top = m_Pivot.m_Y + (m_Frame.m_Top - m_Pivot.m_Y) * sy;
    m_Frame.m_Bottom = m_Pivot.m_Y + (m_Frame.m_Bottom - m_Pivot.m_Y) * sy;
    MakeUndoCheckpoint("ScaleCheckpoint", "");
    if (CLevelEditor* const editor = GetEditor())
        editor->ForEachSelectedSprite([&](CSprite& sprite, CPlayfieldLayer& layer) {
            sprite.ScaleAbout(sx, sy, PivotInLayer(layer, m_Pivot), keep);
        });
    SetEditBaseline();
    // Without this the next FollowSelection would see a changed size and frame the selection
    // afresh, losing the angle.
    if (const CLevelEditor* const editor = GetEditor())
        m_Followed = editor->GetSelectionBounds();
}
