/*
 * Edits a 2D shape with mouse and keys. The editor is itself a shape: SetHolder copies the
 * holder's shape in, operations change that working copy, and Store writes it back. Mouse handling
 * has two modes: while m_Creating is set, clicks append points; otherwise a press picks or inserts
 * a point, and m_Dragging makes MouseMove shift the selection until MouseUp. m_Selection holds
 * point indices, so it is cleared or amended when points come or go.
 */
#include "editor/shapes/Shape2DEditor.h"

#include "core/input/TypedKey.h"
#include "core/math/MathTables.h"
#include "object/history/EditHistory.h"
#include "object/streams/ObjectClipboard.h"
#include "graphics/blit/shapes/Shape2DContainer.h"
#include "graphics/blit/shapes/Shape2DOutlineRenderer.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "ui/ModifierKeys.h"
#include "editor/shapes/Shape2DHolder.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

constexpr const char* kMoveCheckpoint = "ShapeMovePointCheckpoint";
// Pick radii in window pixels.
constexpr float kPickRadius = 8.0f;
constexpr float kMergeRadius = 4.0f;
constexpr float kCursorPointRadius = 10.0f;
constexpr float kCursorSegmentRadius = 5.0f;
constexpr float kCurveOrderRadius = 10.0f;
// Measured in shape units: SmartAlign does not multiply it by m_Scale as the picks do.
constexpr float kAlignReach = 16.0f;
constexpr float kDegree = 0.017453292f;

CColor Rgba(int32_t r, int32_t g, int32_t b)
{
    CColor color;
    color.Set(r, g, b, 255);
    return color;
}

} // namespace

CShape2DEditor::CShape2DEditor() : Corvane::CShape2D(Corvane::CShape2D::NonZero, 10) {}

// Loads the shape without storing it back; a null holder leaves an empty shape. Creation, dragging
// and selection are reset, since they refer to the old shape's points.
void CShape2DEditor::SetHolder(CShape2DHolder* holder)
{
    m_Holder = holder;
    if (holder)
        CopyFrom(holder->GetShape());
    else
        Clear();
    m_Creating = false;
    m_Dragging = false;
    m_Selection.clear();
}

// Without a holder the edit stays in the working copy.
void CShape2DEditor::Store(bool firstStep)
{
    if (m_Holder)
        m_Holder->SetShape(*this, firstStep);
}

bool CShape2DEditor::IsSelected(uint32_t index) const
{
    return std::find(m_Selection.begin(), m_Selection.end(), index) != m_Selection.end();
}

// Keeps the indices free of duplicates; otherwise MoveSelectedPoints would move a point twice.
void CShape2DEditor::Select(uint32_t index)
{
    if (!IsSelected(index))
        m_Selection.push_back(index);
}

void CShape2DEditor::Deselect(uint32_t index)
{
    m_Selection.erase(std::remove(m_Selection.begin(), m_Selection.end(), index), m_Selection.end());
}

// Returns the index of the nearest point within `radius`, or -1. `skip` leaves out one point, such
// as the dragged one; -1 leaves out none.
int32_t CShape2DEditor::NearestPoint(const CShape2DPoint& p, float radius, int32_t skip) const
{
    const int32_t count = static_cast<int32_t>(GetPointCount());
    int32_t skipToo = -1;
    // A closed shape's last point repeats its first, so skipping one end must skip the other;
    // otherwise a dragged end would find its own twin.
    if (IsClosed()) {
        if (skip == 0)
            skipToo = count - 1;
        else if (skip == count - 1)
            skipToo = 0;
    }
    // m_Scale turns window pixels into shape units: with a scale of 0.5, a radius of 8 reaches 4
    // units, and the loop compares squared distances against 16.
    const float reach = radius * m_Scale;
    float best = reach * reach;
    int32_t found = -1;
    for (int32_t i = 0; i < count; ++i) {
        if (i == skip || i == skipToo)
            continue;
        const CShape2DPoint d = Subtract(m_Points[static_cast<uint32_t>(i)], p);
        const float distance = d.m_X * d.m_X + d.m_Y * d.m_Y;
        // Strictly less, so of equally near points the lowest index wins. On a closed shape a
        // click on the joint thus yields 0, not the last point.
        if (distance < best) {
            best = distance;
            found = i;
        }
    }
    return found;
}

int32_t CShape2DEditor::NearestSegment(const CShape2DPoint& p, float radius, float* t) const
{
    if (!m_Holder)
        return -1;
    const float reach = radius * m_Scale;
    float ignored = 0.0f;
    return FindNearestSegment(p, t ? t : &ignored, &reach);
}

// Returns whether the press was used. Button 1 ends a polygon being drawn; button 0 draws while
// creating or on an empty shape, and otherwise selects a point or splits a segment and starts a
// drag.
bool CShape2DEditor::MouseDown(int32_t button, const CShape2DPoint& p)
{
    if (button == 1) {
        if (m_Creating && GetPointCount() > 0) {
            FinishPolygon();
            return true;
        }
        return false;
    }
    if (button != 0)
        return false;
    if (m_Creating || GetPointCount() == 0) {
        m_Anchor = p;
        m_Rubber = {};
        if (!m_Creating) {
            m_Creating = true;
            Clear();
            m_Selection.clear();
        }
        if (GetPointCount() == 0) {
            MoveTo(p);
        } else if (GetPointCount() == 1) {
            LineTo(p);
        } else if (NearestPoint(p, kPickRadius, -1) == 0) {
            // From the third click on, hitting the starting point closes the path instead of
            // adding a point.
            ClosePath();
            m_Creating = false;
        } else {
            LineTo(p);
        }
        Store(GetPointCount() > 1);
        return true;
    }
    const int32_t near = NearestPoint(p, kPickRadius, -1);
    const bool ctrl = IsCtrlHeld();
    if (near < 0) {
        // Ctrl only toggles points, so a Ctrl press that misses keeps the selection and splits
        // nothing.
        if (ctrl)
            return true;
        m_Selection.clear();
        float t = 0.0f;
        const int32_t segment = NearestSegment(p, kPickRadius, &t);
        if (segment < 0)
            return false;
        ResetCheckpointName();
        SplitSegment(segment, t);
        Store();
        m_Selection.clear();
        // The point the split made, wherever the pointer is.
        const int32_t made = NearestPoint(p, 1e18f, -1);
        // The radius of 1e18 squares to 1e36 at a scale of 1, still inside float's range of about
        // 3.4e38, so the search has in effect no limit.
        if (made >= 0)
            Select(static_cast<uint32_t>(made));
        m_DraggedPoint = made;
    } else {
        // Ctrl toggles the point; a plain press on an unselected point makes it the sole
        // selection. A plain press on a selected point changes nothing, so that a whole group can
        // be dragged by one of its members.
        if (ctrl) {
            ResetCheckpointName();
            if (IsSelected(static_cast<uint32_t>(near)))
                Deselect(static_cast<uint32_t>(near));
            else
                Select(static_cast<uint32_t>(near));
            // A changed selection starts a new run, so the next move is stored as a first step.
            m_MoveRun = false;
        } else if (!IsSelected(static_cast<uint32_t>(near))) {
            ResetCheckpointName();
            m_Selection.assign(1, static_cast<uint32_t>(near));
            m_MoveRun = false;
        }
        m_DraggedPoint = near;
    }
    m_MergePending = false;
    m_JoinPending = false;
    m_Dragging = true;
    // MouseMove takes its deltas from here; without it the first move would jump by the distance
    // from an older pointer position.
    m_LastPointer = p;
    return true;
}

// Shift leaves the path open; nothing more is stored then, because MouseDown has stored each point
// already.
void CShape2DEditor::FinishPolygon()
{
    m_Dragging = false;
    if (m_Creating && !IsShiftHeld()) {
        ClosePath();
        Store();
    }
    m_Creating = false;
}

bool CShape2DEditor::MouseMove(const CShape2DPoint& p)
{
    const CShape2DPoint delta = Subtract(p, m_LastPointer);
    m_LastPointer = p;
    m_Rubber = Subtract(p, m_Anchor);
    if (!m_Dragging)
        return false;
    if (delta.m_X != 0.0f || delta.m_Y != 0.0f)
        MoveSelectedPoints(delta);
    m_MergePending = false;
    m_JoinPending = false;
    if (m_Selection.size() == 1) {
        const int32_t other = NearestPoint(p, kMergeRadius, m_DraggedPoint);
        if (other >= 0) {
            const int32_t last = static_cast<int32_t>(GetPointCount()) - 1;
            const auto isEnd = [last](int32_t i) { return i == 0 || i == last; };
            m_MergePending = true;
            // Two ends of an open path join; other pairs merge by dropping the dragged point. With
            // 5 points, dragging 4 onto 0 joins, while 4 onto 2 removes point 4.
            m_JoinPending = isEnd(m_DraggedPoint) && isEnd(other) && other != m_DraggedPoint && !IsClosed();
        }
    }
    return true;
}

bool CShape2DEditor::MouseUp(int32_t button, const CShape2DPoint&)
{
    if (button != 0 || !m_Dragging)
        return false;
    if (m_MergePending) {
        MakeUndoCheckpoint(kMoveCheckpoint, "");
        // Joining puts the last point exactly on the first, which closes the path, whichever of
        // the two was dragged.
        if (m_JoinPending)
            SetPoint(GetPointCount() - 1, GetPoint(0));
        else
            RemovePoint(m_DraggedPoint);
        m_Selection.clear();
        Store();
        SetEditBaseline();
    }
    m_MergePending = false;
    m_JoinPending = false;
    m_Dragging = false;
    return true;
}

// Moves the selected points, or the whole shape when none is selected. Dragging and the arrow keys
// share this path.
void CShape2DEditor::MoveSelectedPoints(const CShape2DPoint& delta)
{
    MakeUndoCheckpoint(kMoveCheckpoint, "");
    const bool temporary = m_Selection.empty();
    if (temporary)
        SelectAll();
    for (const uint32_t index : m_Selection)
        MovePoint(index, delta);
    // Only the first move of a run passes true; later ones pass false until MouseDown, SelectNext,
    // SelectPrevious or DeletePoint clears m_MoveRun.
    Store(!m_MoveRun);
    m_MoveRun = true;
    if (temporary)
        m_Selection.clear();
    SetEditBaseline();
}

// Moves one point and the curve handles next to it. For a move, then two cubics, the points are 0,
// then 1 to 3, then 4 to 6: moving 3 also takes 2 and 4, the handles on both sides, so the curve
// keeps its direction there.
void CShape2DEditor::MovePoint(uint32_t index, const CShape2DPoint& delta)
{
    const uint32_t count = GetPointCount();
    if (index >= count)
        return;
    // Asked before the move, because shifting one end pulls the two apart.
    const bool wasClosed = IsClosed();
    int32_t within = 0;
    const int32_t segment = FindSegmentOfPoint(static_cast<int32_t>(index), &within);
    const auto follow = [this, &delta](uint32_t control) {
        // A selected handle gets the delta from the caller's own loop, so moving it here as well
        // would double its step.
        if (!IsSelected(control))
            m_Points[control] = Add(m_Points[control], delta);
    };
    if (segment >= 0 && GetCommand(static_cast<uint32_t>(segment)) == Cubic && within == 2)
        follow(index - 1);
    const bool endsItsSegment =
        segment >= 0 && static_cast<uint32_t>(within) + 1 == GetPointsOwned(GetCommand(static_cast<uint32_t>(segment)));
    if (endsItsSegment && static_cast<uint32_t>(segment) + 1 < GetCommandCount() &&
        GetCommand(static_cast<uint32_t>(segment) + 1) == Cubic && index + 1 < count)
        follow(index + 1);
    m_Points[index] = Add(m_Points[index], delta);
    // Keeps the doubled end point of a closed shape together. If both copies are selected, each
    // moves in its own turn.
    if (wasClosed) {
        const uint32_t last = count - 1;
        if (index == 0 && !IsSelected(last))
            m_Points[last] = m_Points[0];
        else if (index == last && !IsSelected(0))
            m_Points[0] = m_Points[last];
    }
}

// With `doIt` false only reports whether copying is possible; Delete and Paste work the same way.
// All three refuse while a polygon is being drawn.
bool CShape2DEditor::Copy(bool doIt)
{
    if (m_Creating)
        return false;
    if (doIt) {
        CShape2DContainer container;
        container.m_Shape.CopyFrom(*this);
        GetObjectClipboard().CopyObject(&container);
    }
    return true;
}

bool CShape2DEditor::Delete(bool doIt)
{
    if (m_Creating)
        return false;
    if (doIt) {
        Clear();
        Store();
        m_Selection.clear();
    }
    return true;
}

bool CShape2DEditor::Paste(bool doIt)
{
    if (m_Creating || !GetObjectClipboard().HasObjectOfClassOnClipboard(CShape2DContainer::SGetClassInfo()))
        return false;
    if (!doIt)
        return true;
    const std::unique_ptr<CObject> pasted(GetObjectClipboard().Paste(false));
    if (!pasted || !pasted->IsKindOf(CShape2DContainer::SGetClassInfo()))
        return false;
    CopyFrom(static_cast<CShape2DContainer&>(*pasted).m_Shape);
    m_Selection.clear();
    Store();
    return true;
}

void CShape2DEditor::SelectAll()
{
    m_Selection.clear();
    for (uint32_t i = 0; i < GetPointCount(); ++i)
        m_Selection.push_back(i);
}

void CShape2DEditor::SelectNone()
{
    m_Selection.clear();
}

void CShape2DEditor::SelectNext()
{
    const uint32_t n = GetPointCount();
    if (n < 2)
        return;
    ResetCheckpointName();
    const uint32_t a = m_Selection.empty() ? 0 : m_Selection.front();
    // With more than two points the last one is taken for the repeat of the first.
    const uint32_t m = n > 2 ? n - 1 : n;
    // With 5 points m is 4, so point 3 steps on to 0 and the repeated end is passed over.
    m_Selection.assign(1, a + 1 >= m ? 0 : a + 1);
    m_MoveRun = false;
}

void CShape2DEditor::SelectPrevious()
{
    const uint32_t n = GetPointCount();
    if (n < 2)
        return;
    ResetCheckpointName();
    const uint32_t a = m_Selection.empty() ? 0 : m_Selection.front();
    m_Selection.assign(1, a == 0 ? n - 1 : a - 1);
    m_MoveRun = false;
}

void CShape2DEditor::DeletePoint(int32_t index)
{
    if (index < 0 || !RemovePoint(index))
        return;
    Deselect(static_cast<uint32_t>(index));
    Store();
    m_MoveRun = false;
}

// Removes by position and not by index, because each removal shifts the indices behind it. With 1
// and 2 selected, the old 2 sits at 1 once 1 is gone, and index 2 would name another point.
void CShape2DEditor::DeleteSelectedPoints()
{
    std::vector<CShape2DPoint> positions;
    for (const uint32_t index : m_Selection)
        if (index < GetPointCount())
            positions.push_back(GetPoint(index));
    for (const CShape2DPoint& position : positions) {
        const int32_t index = NearestPoint(position, 0.1f, -1);
        if (index >= 0)
            RemovePoint(index);
    }
    Store();
    m_Selection.clear();
}

bool CShape2DEditor::CanIncreaseCurveOrder(int32_t segment) const
{
    // Also turns down the -1 of NearestSegment, so callers can pass its result unchecked.
    if (segment < 0 || static_cast<uint32_t>(segment) >= GetCommandCount())
        return false;
    const int32_t type = GetCommand(static_cast<uint32_t>(segment));
    return type == Line || type == Quadratic;
}

bool CShape2DEditor::CanDecreaseCurveOrder(int32_t segment) const
{
    if (segment < 0 || static_cast<uint32_t>(segment) >= GetCommandCount())
        return false;
    const int32_t type = GetCommand(static_cast<uint32_t>(segment));
    return type == Cubic || type == Quadratic;
}

void CShape2DEditor::IncreaseCurveOrder(int32_t segment)
{
    if (!CanIncreaseCurveOrder(segment))
        return;
    SetSegmentType(segment, GetCommand(static_cast<uint32_t>(segment)) == Line ? Quadratic : Cubic);
    m_Selection.clear();
    Store();
}

void CShape2DEditor::DecreaseCurveOrder(int32_t segment)
{
    if (!CanDecreaseCurveOrder(segment))
        return;
    SetSegmentType(segment, GetCommand(static_cast<uint32_t>(segment)) == Cubic ? Quadratic : Line);
    m_Selection.clear();
    Store();
}

void CShape2DEditor::IncreaseCurveOrderAt(const CShape2DPoint& p)
{
    const int32_t segment = NearestSegment(p, kCurveOrderRadius, nullptr);
    if (!CanIncreaseCurveOrder(segment))
        return;
    IncreaseCurveOrder(segment);
    // A line that became a quadratic gets its new control point under the pointer; a quadratic
    // that became a cubic keeps the points SetSegmentType gave it.
    CShape2DSegment made;
    if (GetSegment(segment, made) && made.m_Type == Quadratic) {
        SetPoint(static_cast<uint32_t>(made.m_FirstPoint), p);
        Store();
    }
}

void CShape2DEditor::DecreaseCurveOrderAt(const CShape2DPoint& p)
{
    DecreaseCurveOrder(NearestSegment(p, kCurveOrderRadius, nullptr));
}

// Middle of the box around all points, control points included, rounded to whole units: a box from
// 0, 0 to 5, 4 gives 3, 2.
CShape2DPoint CShape2DEditor::GetCentre() const
{
    if (GetPointCount() == 0)
        return {};
    CShape2DPoint low = GetPoint(0);
    CShape2DPoint high = low;
    for (uint32_t i = 1; i < GetPointCount(); ++i) {
        const CShape2DPoint& p = GetPoint(i);
        low = {std::min(low.m_X, p.m_X), std::min(low.m_Y, p.m_Y)};
        high = {std::max(high.m_X, p.m_X), std::max(high.m_Y, p.m_Y)};
    }
    return {std::round((low.m_X + high.m_X) * 0.5f), std::round((low.m_Y + high.m_Y) * 0.5f)};
}

// Applies the matrix to each point's offset from `about` and leaves storing to the caller. A
// horizontal flip about 10, 10 takes 13, 14 to 7, 14.
void CShape2DEditor::TransformAll(float xx, float xy, float yx, float yy, const CShape2DPoint& about)
{
    for (uint32_t i = 0; i < GetPointCount(); ++i) {
        const CShape2DPoint d = Subtract(m_Points[i], about);
        m_Points[i] = {about.m_X + d.m_X * xx + d.m_Y * xy, about.m_Y + d.m_X * yx + d.m_Y * yy};
    }
}

void CShape2DEditor::ScaleAll(float factor)
{
    TransformAll(factor, 0.0f, 0.0f, factor, GetCentre());
    Store();
}

void CShape2DEditor::CentreAt(const CShape2DPoint& centre)
{
    const CShape2DPoint shift = Subtract(centre, GetCentre());
    for (uint32_t i = 0; i < GetPointCount(); ++i)
        m_Points[i] = Add(m_Points[i], shift);
    Store();
}

void CShape2DEditor::FlipHorizontally()
{
    TransformAll(-1.0f, 0.0f, 0.0f, 1.0f, GetCentre());
    Store();
}

void CShape2DEditor::FlipVertically()
{
    TransformAll(1.0f, 0.0f, 0.0f, -1.0f, GetCentre());
    Store();
}

void CShape2DEditor::RotateAll(float radians)
{
    // Taken before turning, since the box around the turned points can have another centre;
    // CentreAt moves the shape back and stores it.
    const CShape2DPoint centre = GetCentre();
    float sine = 0.0f;
    float cosine = 1.0f;
    SinCos(radians, &sine, &cosine);
    // With y growing downward, as the arrow keys have it, a positive angle turns clockwise: an
    // offset of 1, 0 becomes 0, 1 after a quarter turn.
    TransformAll(cosine, -sine, sine, cosine, centre);
    CentreAt(centre);
}

// Lines up selected points that nearly share an x or a y; with fewer than two selected it takes
// all points and leaves them selected. For x values 100, 110 and 200, the first two lie within 16
// of each other and both become 105, while 200 stays.
void CShape2DEditor::SmartAlign()
{
    if (m_Selection.size() < 2)
        SelectAll();
    for (const uint32_t s : m_Selection) {
        if (s >= GetPointCount())
            continue;
        // Copied first, because the second loop moves point s itself and the other points must
        // still be measured from its old place.
        const float x = m_Points[s].m_X;
        const float y = m_Points[s].m_Y;
        float sumX = x, sumY = y;
        int32_t countX = 1, countY = 1;
        for (const uint32_t o : m_Selection) {
            if (o == s || o >= GetPointCount())
                continue;
            if (std::fabs(m_Points[o].m_X - x) <= kAlignReach) {
                sumX += m_Points[o].m_X;
                ++countX;
            }
            if (std::fabs(m_Points[o].m_Y - y) <= kAlignReach) {
                sumY += m_Points[o].m_Y;
                ++countY;
            }
        }
        if (countX == 1 && countY == 1)
            continue;
        for (const uint32_t q : m_Selection) {
            if (q >= GetPointCount())
                continue;
            // The axes are handled apart; if only one had neighbours, the other's average is the
            // point's own value.
            if (std::fabs(m_Points[q].m_X - x) <= kAlignReach)
                m_Points[q].m_X = sumX / static_cast<float>(countX);
            if (std::fabs(m_Points[q].m_Y - y) <= kAlignReach)
                m_Points[q].m_Y = sumY / static_cast<float>(countY);
        }
    }
    Store();
}

// Opens a closed shape at the start of `segment`. The commands are walked from there with
// wrap-around, so the path ends where it began; the old Move adds nothing.
void CShape2DEditor::BreakShape(int32_t segment)
{
    const int32_t count = static_cast<int32_t>(GetCommandCount());
    CShape2DSegment first;
    if (segment < 0 || segment >= count || !IsClosed() || count <= 2 || !GetSegment(segment, first))
        return;
    // The two new ends stand apart, so that the opened path does not read as closed.
    Corvane::CShape2D opened(GetFillRule(), GetPointCount() + 1);
    // A break at 100, 50 starts the new path at 104, 48, and the shift of the last point below
    // ends it at 96, 52.
    opened.MoveTo(first.m_Start.m_X + 4.0f, first.m_Start.m_Y - 2.0f);
    for (int32_t step = 0; step < count; ++step) {
        CShape2DSegment part;
        if (!GetSegment((segment + step) % count, part))
            continue;
        switch (part.m_Type) {
        case Line:
            opened.LineTo(part.m_End);
            break;
        case Cubic:
            opened.CubicTo(part.m_Control1, part.m_Control2, part.m_End);
            break;
        case Quadratic:
            opened.QuadraticTo(part.m_Control1, part.m_End);
            break;
        default:
            break;
        }
    }
    const uint32_t last = opened.GetPointCount() - 1;
    const CShape2DPoint& end = opened.GetPoint(last);
    opened.SetPoint(last, CShape2DPoint{end.m_X - 4.0f, end.m_Y + 2.0f});
    CopyFrom(opened);
    m_Selection.clear();
    Store();
}

void CShape2DEditor::Draw(CFrameInterface& frame, const CShape2DPoint& offset, float zoom) const
{
    const auto place = [&offset, zoom](const CShape2DPoint& p) {
        return CShape2DPoint{(p.m_X + offset.m_X) * zoom, (p.m_Y + offset.m_Y) * zoom};
    };
    const auto line = [&frame](const CShape2DPoint& a, const CShape2DPoint& b, const CColor& color) {
        frame.DrawLine(static_cast<int32_t>(std::floor(a.m_X)), static_cast<int32_t>(std::floor(a.m_Y)),
                       static_cast<int32_t>(std::floor(b.m_X)), static_cast<int32_t>(std::floor(b.m_Y)), color);
    };
    if (m_Creating)
        line(place(m_Anchor), place(Add(m_Anchor, m_Rubber)), Rgba(200, 200, 200));

    const CColor green = Rgba(0, 255, 0);
    const CColor yellow = Rgba(255, 255, 0);
    for (uint32_t i = 0; i < GetCommandCount(); ++i) {
        CShape2DSegment segment;
        if (!GetSegment(static_cast<int32_t>(i), segment) || segment.m_Type == Move)
            continue;
        const CShape2DPoint start = place(segment.m_Start);
        const CShape2DPoint end = place(segment.m_End);
        const CShape2DPoint control1 = place(segment.m_Control1);
        if (segment.m_Type == Line) {
            line(start, end, green);
            continue;
        }
        Corvane::CShape2D curve(NonZero, 4);
        curve.MoveTo(start);
        if (segment.m_Type == Cubic)
            curve.CubicTo(control1, place(segment.m_Control2), end);
        else
            curve.QuadraticTo(control1, end);
        CShape2DOutlineRenderer outline;
        outline.m_Shape = &curve;
        outline.m_Color = green;
        outline.m_Width = static_cast<int32_t>(i) == m_MenuSegment ? 2.0f : 1.0f;
        outline.Render(frame);
        line(start, control1, yellow);
        if (segment.m_Type == Cubic)
            line(place(segment.m_Control2), end, yellow);
        else
            line(control1, end, yellow);
    }

    for (uint32_t i = 0; i < GetPointCount(); ++i) {
        const CColor color = static_cast<int32_t>(i) == m_MenuPoint ? Rgba(255, 96, 96) : Rgba(255, 255, 255);
        const CShape2DPoint& p = GetPoint(i);
        if (IsSelected(i)) {
            const CShape2DPoint at = place(p);
            const CColor outline = m_MergePending ? Rgba(255, 0, 0) : color;
            const CShape2DPoint a{at.m_X - 2.0f, at.m_Y - 2.0f};
            const CShape2DPoint b{at.m_X + 4.0f, at.m_Y + 4.0f};
            line(a, {b.m_X, a.m_Y}, outline);
            line({b.m_X, a.m_Y}, b, outline);
            line(b, {a.m_X, b.m_Y}, outline);
            line({a.m_X, b.m_Y}, a, outline);
            continue;
        }
        // The four steps are in shape units and spread with the zoom: at zoom 4 the marks stand 4
        // pixels apart.
        for (const CShape2DPoint step : {CShape2DPoint{0, 0}, CShape2DPoint{1, 0}, CShape2DPoint{0, 1},
                                         CShape2DPoint{1, 1}}) {
            const CShape2DPoint at = place(Add(p, step));
            frame.SetPixel(static_cast<int32_t>(std::floor(at.m_X)), static_cast<int32_t>(std::floor(at.m_Y)),
                           color);
        }
    }
}

// Tested in the order in which MouseDown decides, points before segments, so the cursor foretells
// what a press does. The radii differ, though: 10 and 5 here against 8 there.
CShape2DEditor::ECursor CShape2DEditor::GetCursor(const CShape2DPoint& p) const
{
    if (m_Creating)
        return CursorAddPoint;
    if (m_Dragging) {
        if (m_MergePending)
            return m_JoinPending ? CursorNewPolygon : CursorDelete;
        return CursorMoving;
    }
    if (NearestPoint(p, kCursorPointRadius, -1) >= 0)
        return CursorMoving;
    if (!IsCtrlHeld() && NearestSegment(p, kCursorSegmentRadius, nullptr) >= 0)
        return CursorAddPoint;
    return GetPointCount() > 0 ? CursorMouse : CursorNewPolygon;
}

bool CShape2DEditor::OnKey(int32_t code, const CShape2DPoint& pointer)
{
    if (m_Creating)
        return false;
    const bool shift = IsShiftHeld();
    const float step = shift ? 10.0f : 1.0f;
    switch (code) {
    case TypedArrowUp:
        MoveSelectedPoints({0.0f, -step});
        return true;
    case TypedArrowDown:
        MoveSelectedPoints({0.0f, step});
        return true;
    case TypedArrowLeft:
        MoveSelectedPoints({-step, 0.0f});
        return true;
    case TypedArrowRight:
        MoveSelectedPoints({step, 0.0f});
        return true;
    case TypedTab:
        shift ? SelectPrevious() : SelectNext();
        return true;
    case TypedDelete:
        if (!m_Selection.empty())
            DeleteSelectedPoints();
        return true;
    case '+':
    case '=':
        // 1.1892071 is the fourth root of 2, so four presses double the size; the 0.8408964 of the
        // minus key is its reciprocal.
        ScaleAll(shift ? 2.0f : 1.1892071f);
        return true;
    case '-':
        ScaleAll(shift ? 0.5f : 0.8408964f);
        return true;
    case ',':
        DecreaseCurveOrderAt(pointer);
        return true;
    case '.':
        IncreaseCurveOrderAt(pointer);
        return true;
    case 'R':
    case 'r':
        RotateAll(shift ? -5.0f : 5.0f);
        return true;
    case 'A':
    case 'a':
        ResetCheckpointName();
        shift ? SelectNone() : SelectAll();
        return true;
    case 'D':
    case 'd':
        ResetCheckpointName();
        SelectNone();
        return true;
    case 'H':
    case 'h':
        FlipHorizontally();
        return true;
    case 'V':
    case 'v':
        FlipVertically();
        return true;
    case 'L':
    case 'l':
        SmartAlign();
        return true;
    default:
        break;
    }
    if (code >= '0' && code <= '9') {
        // "1" to "9" then "0": a quarter turn back down to a degree back, then a degree on up to a quarter turn.
        static constexpr float kTurns[10] = {90.0f, -90.0f, -45.0f, -15.0f, -5.0f, -1.0f, 1.0f, 5.0f, 15.0f, 45.0f};
        // The table starts with the turn for '0'. Key '3' picks -15 degrees, about -0.2618
        // radians.
        RotateAll(kTurns[code - '0'] * kDegree);
        return true;
    }
    return false;
}
