/*
 * Turns pointer, wheel, key and menu input into calls on the shape model, and the model's answers
 * into cursors and handled flags. Positions pass through the virtual WindowToShape, so a derived
 * tool changes the mapping by overriding that one method. The model picks in pixels times its
 * scale, which is why the input handlers call RefreshScale before consulting it. Menu commands
 * come back later as calls on the tool, carrying the point or segment found when the menu was
 * opened.
 */
#include "editor/shapes/Shape2DEditorTool.h"

#include "core/input/MouseState.h"
#include "core/input/TypedKey.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "object/history/EditHistory.h"
#include "ui/CursorTable.h"
#include "ui/ModifierKeys.h"
#include "ui/menus/CloseNotification.h"
#include "ui/menus/JPullDownMenu.h"
#include "ui/menus/JTextMenuItem.h"

#include <cmath>
#include <cstdlib>

namespace {

// The shape editor's own cursors live in entries of the cursor table that have no image of their own.
constexpr int32_t kAddPointCursor = 15;
constexpr int32_t kNewPolygonCursor = 17;
constexpr int32_t kDeleteCursor = 19;
constexpr int32_t kMovingCursor = 6;
// One degree in radians, the unit RotateAll takes.
constexpr float kToolDegree = 0.017453292f;

void LoadShapeCursors()
{
    // The flag is shared by all tools, so only the first one constructed loads the images into the
    // cursor table.
    static bool loaded = false;
    if (loaded)
        return;
    loaded = true;
    LoadCursorFrame(kAddPointCursor, "Add Point");
    LoadCursorFrame(kNewPolygonCursor, "New Polygon");
    LoadCursorFrame(kDeleteCursor, "Delete");
}

} // namespace

CShape2DEditorTool::CShape2DEditorTool() : CEditorTool("Shape2DEditorTool")
{
    LoadShapeCursors();
}

void CShape2DEditorTool::RefreshScale()
{
    // Taking the difference of two mapped points cancels any offset or scroll and leaves shape
    // units per pixel. If 10000 pixels span 2500 units the scale is 0.25, and a pick radius of 10
    // pixels reaches 2.5 units. Only x is measured, so a mapping has to scale both axes alike.
    const float across = WindowToShape(CPoint{10000, 10000}).m_X - WindowToShape(CPoint{0, 0}).m_X;
    m_Model.SetScale(across / 10000.0f);
}

CShape2DPoint CShape2DEditorTool::MouseInShape()
{
    int32_t x = 0;
    int32_t y = 0;
    GetMouseState().GetPosition(x, y);
    return WindowToShape(CPoint{x, y});
}

int32_t CShape2DEditorTool::CursorIndex(CShape2DEditor::ECursor cursor) const
{
    switch (cursor) {
    case CShape2DEditor::CursorMoving:
        return kMovingCursor;
    case CShape2DEditor::CursorAddPoint:
        return kAddPointCursor;
    case CShape2DEditor::CursorNewPolygon:
        return kNewPolygonCursor;
    case CShape2DEditor::CursorDelete:
        return kDeleteCursor;
    // CursorMouse has no case of its own and ends here, at entry 0.
    default:
        return 0;
    }
}

bool CShape2DEditorTool::Update(float dt)
{
    RefreshScale();
    return CJWindow::Update(dt);
}

void CShape2DEditorTool::Draw(CFrameInterface* frame)
{
    const CShape2DPoint origin = WindowToShape(CPoint{0, 0});
    const float across = WindowToShape(CPoint{10000, 10000}).m_X - origin.m_X;
    // This inverts WindowToShape for the model, which draws at (p + offset) * zoom. With an origin
    // x of 50 and 0.25 units per pixel the zoom is 4, so shape x 60 lands at (60 - 50) * 4 = 40. A
    // mapping with no width is not drawn, as the zoom would divide by zero.
    if (frame && across != 0.0f)
        m_Model.Draw(*frame, CShape2DPoint{-origin.m_X, -origin.m_Y}, 10000.0f / across);
}

bool CShape2DEditorTool::OnMouseDown(int32_t button, const CPoint& point)
{
    RefreshScale();
    if (m_Model.MouseDown(button, WindowToShape(point)))
        return true;
    // The menu opens only when the model has declined the press, so the model's own use of button
    // 1 comes first.
    if (button == 1) {
        OpenContextMenu(point);
        return true;
    }
    // A declined button 0 is reported as unhandled, while the remaining buttons are swallowed.
    return button != 0;
}

bool CShape2DEditorTool::OnMouseUp(int32_t button, const CPoint& point)
{
    RefreshScale();
    return m_Model.MouseUp(button, WindowToShape(point));
}

bool CShape2DEditorTool::OnMouseMove(const CPoint& point, const CPoint&, int32_t& cursor)
{
    RefreshScale();
    const CShape2DPoint at = WindowToShape(point);
    // The model moves first, so the cursor chosen below reflects the state after the move.
    const bool handled = m_Model.MouseMove(at);
    // Outside the visible area the caller's cursor is left alone, unless the model handled the
    // move.
    if (GetScreenClipRect().Contains(point) || handled)
        cursor = CursorIndex(m_Model.GetCursor(at));
    return handled;
}

int32_t CShape2DEditorTool::GetCursor(const CPoint& point) const
{
    // The point is in the window's own coordinates: back to the screen first.
    const CPoint screen{point.m_X + GetScreenRect().m_Left - GetScrollX(),
                        point.m_Y + GetScreenRect().m_Top - GetScrollY()};
    // Being const, this method cannot refresh the scale, so picking uses the one last set.
    return CursorIndex(m_Model.GetCursor(WindowToShape(screen)));
}

bool CShape2DEditorTool::OnMouseWheel(int32_t notches, const CPoint&)
{
    RefreshScale();
    const bool shift = IsShiftHeld();
    if (!IsCtrlHeld()) {
        // Each notch turns by one degree, or ten with Shift, and the sign gives the direction: 3
        // notches with Shift make 30 degrees.
        m_Model.RotateAll(static_cast<float>(notches) * (shift ? 10.0f : 1.0f) * kToolDegree);
        return true;
    }
    // Sixty-four notches double the size. With Shift a notch counts as ten, a factor of about
    // 1.114.
    const float factor = std::pow(2.0f, (shift ? 10.0f : 1.0f) / 64.0f);
    const float scale = std::pow(factor, static_cast<float>(std::abs(notches)));
    // Turning back uses the reciprocal, so equal notches either way cancel out apart from
    // rounding.
    m_Model.ScaleAll(notches >= 0 ? scale : 1.0f / scale);
    return true;
}

bool CShape2DEditorTool::OnKey(int32_t key)
{
    RefreshScale();
    // The model sees every key first, so Escape and the menu key are handled below only if it
    // refused them.
    if (m_Model.OnKey(key, MouseInShape()))
        return true;
    if (key == TypedEscape && m_Model.IsDragging()) {
        // The pointer goes back to where the button went down; the points stay where they are.
        if (CJWindow* const top = GetTopParent())
            top->CancelCapture();
        CancelCapture();
        // This clears the model's drag flag, so a further Escape no longer enters this branch.
        m_Model.CancelDrag();
        return true;
    }
    if (key == TypedContextMenu) {
        int32_t x = 0;
        int32_t y = 0;
        GetMouseState().GetPosition(x, y);
        OpenContextMenu(CPoint{x, y});
        return true;
    }
    return false;
}

bool CShape2DEditorTool::Cut(bool doIt)
{
    if (m_Model.IsCreating())
        return false;
    const bool copied = m_Model.Copy(doIt);
    // A query with doIt false stops at Copy's answer, and nothing is deleted unless the copy
    // succeeded.
    if (copied && doIt)
        m_Model.Delete(true);
    return copied;
}

bool CShape2DEditorTool::Copy(bool doIt)
{
    return m_Model.Copy(doIt);
}

bool CShape2DEditorTool::Paste(bool doIt)
{
    return m_Model.Paste(doIt);
}

bool CShape2DEditorTool::Delete(bool doIt)
{
    return m_Model.Delete(doIt);
}

void CShape2DEditorTool::OpenContextMenu(const CPoint& point)
{
    RefreshScale();
    const CShape2DPoint p = WindowToShape(point);
    CJWindow* const top = GetTopParent();
    auto* const menu = new CJPullDownMenu(top ? top : this);
    using CCall = CObjectFunctionCommand<CShape2DEditorTool>;
    const auto add = [this, menu](const char* caption, void (CShape2DEditorTool::*call)(), bool enabled) {
        auto* const item = new CJTextMenuItem(menu, CJString(caption), new CCall(this, call), 0);
        item->SetEnabled(enabled);
        menu->AddItem(item);
    };

    // The -1 means that no point is skipped. Both searches use 10 pixels, so a point and a segment
    // can be found together and each adds its own items.
    const int32_t menuPoint = m_Model.NearestPoint(p, 10.0f, -1);
    float t = 0.0f;
    const int32_t menuSegment = m_Model.NearestSegment(p, 10.0f, &t);
    m_Model.SetMenuTarget(menuPoint, menuSegment);
    // The commands carry their point and segment: the menu may be gone, and its targets with it, when they run.
    using CCallAt = CObjectFunctionLParamCommand<CShape2DEditorTool, int32_t>;
    const auto addAt = [this, menu](const char* caption, void (CShape2DEditorTool::*call)(int32_t), int32_t at,
                                    bool enabled) {
        auto* const item = new CJTextMenuItem(menu, CJString(caption), new CCallAt(this, at, call), 0);
        item->SetEnabled(enabled);
        menu->AddItem(item);
    };
    if (menuPoint >= 0) {
        addAt("&Del&ete Point", &CShape2DEditorTool::DeletePointAt, menuPoint, true);
        menu->AddSeparator();
    }
    if (menuSegment >= 0) {
        // Both items appear whenever a segment is near, and the model decides which of them is
        // enabled.
        addAt("&> Increase Curve Order", &CShape2DEditorTool::IncreaseCurveOrder, menuSegment,
              m_Model.CanIncreaseCurveOrder(menuSegment));
        addAt("&< Decrease Curve Order", &CShape2DEditorTool::DecreaseCurveOrder, menuSegment,
              m_Model.CanDecreaseCurveOrder(menuSegment));
        menu->AddSeparator();
    }
    add("Select &All Points", &CShape2DEditorTool::SelectAllPoints, true);
    add("Select Next Point  &Tab&", &CShape2DEditorTool::SelectNextPoint, true);
    menu->AddSeparator();
    add("Flip &Horizontally", &CShape2DEditorTool::FlipHorizontally, true);
    add("Flip &Vertically", &CShape2DEditorTool::FlipVertically, true);
    add("&+ Scale Up", &CShape2DEditorTool::ScaleUp, true);
    add("&- Scale Down", &CShape2DEditorTool::ScaleDown, true);
    add("&Rotate (can use 0-9)", &CShape2DEditorTool::Rotate, true);
    add("Smart A&lign", &CShape2DEditorTool::SmartAlign, true);

    const int32_t segments = static_cast<int32_t>(m_Model.GetCommandCount());
    if (segments > 2 && m_Model.IsClosed()) {
        float along = 0.0f;
        // Unlike the search above, this one is given no radius, so the item can be offered for a
        // click away from the outline.
        int32_t broken = m_Model.FindNearestSegment(p, &along);
        // Past the middle of a segment the break moves on to the start of the next, wrapping at
        // the end of the path. With 4 segments, a hit at 0.8 on segment 3 gives (3 + 1) % 4 = 0.
        if (broken >= 0 && along > 0.5f)
            broken = (broken + 1) % segments;
        if (broken >= 0) {
            menu->AddSeparator();
            addAt("Break Shape", &CShape2DEditorTool::BreakAt, broken, true);
        }
    }
    menu->AddChild(new CCloseNotification(new CCall(this, &CShape2DEditorTool::ForgetMenuTarget)));
    (top ? top : this)->AddChildOnTop(menu, CJWindow::PlaceAtMouse);
}

void CShape2DEditorTool::DeletePointAt(int32_t point)
{
    // The index dates from the opening of the menu and the shape may have lost points since, so it
    // is checked again. The sign test comes before the cast, which would turn -1 into a huge
    // index.
    if (point >= 0 && static_cast<uint32_t>(point) < m_Model.GetPointCount())
        m_Model.DeletePoint(point);
}

void CShape2DEditorTool::IncreaseCurveOrder(int32_t segment)
{
    m_Model.IncreaseCurveOrder(segment);
}

void CShape2DEditorTool::DecreaseCurveOrder(int32_t segment)
{
    m_Model.DecreaseCurveOrder(segment);
}

void CShape2DEditorTool::SelectAllPoints()
{
    ResetCheckpointName();
    m_Model.SelectAll();
}

void CShape2DEditorTool::SelectNextPoint()
{
    m_Model.SelectNext();
}

void CShape2DEditorTool::FlipHorizontally()
{
    m_Model.FlipHorizontally();
}

void CShape2DEditorTool::FlipVertically()
{
    m_Model.FlipVertically();
}

void CShape2DEditorTool::ScaleUp()
{
    // The factor is the square root of two, so two steps up double the size.
    m_Model.ScaleAll(1.4142135f);
}

void CShape2DEditorTool::ScaleDown()
{
    // This is the reciprocal of the ScaleUp factor, so one step down undoes one step up apart from
    // rounding.
    m_Model.ScaleAll(0.70710677f);
}

void CShape2DEditorTool::Rotate()
{
    // Half a radian is about 28.6 degrees.
    m_Model.RotateAll(0.5f);
}

void CShape2DEditorTool::SmartAlign()
{
    m_Model.SmartAlign();
}

void CShape2DEditorTool::BreakAt(int32_t segment)
{
    // The nearer end was already chosen when the menu opened, so the index is passed on unchanged.
    m_Model.BreakShape(segment);
}
