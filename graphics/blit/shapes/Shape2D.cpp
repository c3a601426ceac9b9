/*
 * Keeps a vector path as two lists, commands and float points, and measures it, edits it and turns
 * it into AGG vertices. Nothing links a command to its points except the running sum of
 * GetPointsOwned over the commands before it, so an edit has to change both lists in step.
 * GetSegment does that walk and returns a copy with the start point resolved; the distance
 * queries, SetSegmentType and SplitSegment build on it. Command indices and point indices are
 * separate numberings, and an insertion or removal shifts those that follow it.
 */
#include "graphics/blit/shapes/Shape2D.h"

#include "graphics/frames/frame/Rect.h"

#include <agg_curves.h>

#include <algorithm>
#include <cmath>

namespace {

// 9e9 as a float: the distance every search starts from when the caller sets no limit.
constexpr float kNoDistanceLimit = 8999999488.0f;
// The chords are equal steps of 0.01 in the curve parameter, not equal lengths, so they are longer
// where the curve runs faster.
constexpr int32_t kCurveChords = 100;

CShape2DPoint Scale(const CShape2DPoint& a, float factor)
{
    return {a.m_X * factor, a.m_Y * factor};
}

float Length(const CShape2DPoint& a)
{
    return std::sqrt(a.m_X * a.m_X + a.m_Y * a.m_Y);
}

// The chord test of the distance queries; writes *t and *bestDistance only when the chord wins.
bool DistanceToLineSegment(const CShape2DPoint& point, const CShape2DPoint& a, const CShape2DPoint& b, float* t,
                           float* bestDistance)
{
    const CShape2DPoint d = Subtract(b, a);
    const float length = Length(d);
    // Stays (0, 0) for a segment of no length, which avoids dividing by zero; the distance is then
    // measured to the point a and the parameter is 0.
    CShape2DPoint unit;
    if (length != 0.0f)
        unit = Scale(d, 1.0f / length);
    const CShape2DPoint v = Subtract(point, a);
    float distance = 0.0f;
    float along = 0.0f;
    if (length == 0.0f) {
        distance = Length(v);
    } else {
        // The projection is divided by the length a second time to give a fraction of the segment.
        // For a = (0, 0), b = (10, 0) and point (4, 3), along is 0.4 and the distance 3; for point
        // (13, 4), along is 1.3, so the distance is the 5 to b and along becomes 1.
        along = (v.m_X * unit.m_X + v.m_Y * unit.m_Y) / length;
        if (along < 0.0f) {
            distance = Length(v);
            along = 0.0f;
        } else if (along > 1.0f) {
            distance = Length(Subtract(point, b));
            along = 1.0f;
        } else {
            // With a unit direction the cross product is the perpendicular distance, signed by
            // side, hence fabs.
            distance = std::fabs(unit.m_X * v.m_Y - unit.m_Y * v.m_X);
        }
    }
    // Written as a negated less-than so that an equal distance loses, and so does a NaN one.
    if (!(distance < *bestDistance))
        return false;
    *bestDistance = distance;
    if (t)
        *t = along;
    return true;
}

} // namespace

// Evaluates the Bezier polynomial in powers of t rather than by repeated interpolation; t = 0
// gives the start and t = 1 the end, up to rounding. A move has no extent, so it answers its end
// whatever t is. The parameter is not clamped.
CShape2DPoint CShape2DSegment::GetPointAt(float t) const
{
    const CShape2DPoint& s = m_Start;
    switch (m_Type) {
    case Corvane::CShape2D::Move:
        return m_End;
    case Corvane::CShape2D::Line:
        return Add(s, Scale(Subtract(m_End, s), t));
    case Corvane::CShape2D::Cubic: {
        const CShape2DPoint a = Subtract(m_Control1, s);
        const CShape2DPoint b = Add(Subtract(m_Control2, Scale(m_Control1, 2.0f)), s);
        const CShape2DPoint c =
            Subtract(Add(Subtract(m_End, Scale(m_Control2, 3.0f)), Scale(m_Control1, 3.0f)), s);
        return Add(Add(Add(s, Scale(a, 3.0f * t)), Scale(b, 3.0f * t * t)), Scale(c, t * t * t));
    }
    case Corvane::CShape2D::Quadratic: {
        const CShape2DPoint a = Subtract(m_Control1, s);
        const CShape2DPoint b = Add(Subtract(m_End, Scale(m_Control1, 2.0f)), s);
        return Add(Add(s, Scale(a, 2.0f * t)), Scale(b, t * t));
    }
    default:
        return s;
    }
}

// The derivative with respect to t, deliberately not normalised: a line from (0, 0) to (10, 0)
// answers (10, 0). SplitSegment needs that length to place its control points. Moves and unknown
// kinds answer a zero vector.
CShape2DPoint CShape2DSegment::GetTangentAt(float t) const
{
    const CShape2DPoint& s = m_Start;
    switch (m_Type) {
    case Corvane::CShape2D::Line:
        return Subtract(m_End, s);
    case Corvane::CShape2D::Cubic: {
        const CShape2DPoint a = Subtract(m_Control1, s);
        const CShape2DPoint b = Add(Subtract(m_Control2, Scale(m_Control1, 2.0f)), s);
        const CShape2DPoint c =
            Subtract(Add(Subtract(m_End, Scale(m_Control2, 3.0f)), Scale(m_Control1, 3.0f)), s);
        return Add(Add(Scale(a, 3.0f), Scale(b, 6.0f * t)), Scale(c, 3.0f * t * t));
    }
    case Corvane::CShape2D::Quadratic: {
        const CShape2DPoint a = Subtract(m_Control1, s);
        const CShape2DPoint b = Add(Subtract(m_End, Scale(m_Control1, 2.0f)), s);
        return Add(Scale(a, 2.0f), Scale(b, 2.0f * t));
    }
    default:
        return {};
    }
}

namespace Corvane {

// The capacity only reserves room for points; the shape starts empty.
CShape2D::CShape2D(int32_t fillRule, uint32_t pointCapacity) : m_FillRule(fillRule)
{
    m_Points.Reserve(pointCapacity);
}

CShape2D::CShape2D(const CShape2D& other) : m_FillRule(other.m_FillRule)
{
    CopyFrom(other);
}

CShape2D& CShape2D::operator=(const CShape2D& other)
{
    CopyFrom(other);
    return *this;
}

uint32_t CShape2D::GetPointsOwned(int32_t command)
{
    switch (command) {
    case Move:
    case Line:
        return 1;
    case Cubic:
        return 3;
    case Quadratic:
        return 2;
    default:
        return 0;
    }
}

void CShape2D::Clear()
{
    // Assigning empty arrays keeps the blocks, so a shape that is rebuilt often allocates once.
    m_Points.Assign(CArrayPOD<CShape2DPoint>());
    m_Commands.Assign(CArrayPOD<int32_t>());
}

void CShape2D::CopyFrom(const CShape2D& other)
{
    m_Points.Assign(other.m_Points);
    m_Commands.Assign(other.m_Commands);
    m_FillRule = other.m_FillRule;
}

bool CShape2D::SetPath(const int32_t* commands, uint32_t commandCount, const CShape2DPoint* points,
                       uint32_t pointCount)
{
    // Summed in 64 bits because up to three points for each command could wrap a 32-bit total and
    // match pointCount by accident. The comparison comes before Clear so that a refusal changes
    // nothing.
    uint64_t owned = 0;
    for (uint32_t i = 0; i < commandCount; ++i)
        owned += GetPointsOwned(commands[i]);
    if (owned != pointCount)
        return false;
    Clear();
    m_Commands.Reserve(commandCount);
    for (uint32_t i = 0; i < commandCount; ++i)
        m_Commands.Add(commands[i]);
    m_Points.Reserve(pointCount);
    for (uint32_t i = 0; i < pointCount; ++i)
        m_Points.Add(points[i]);
    return true;
}

// The count has to equal GetPointsOwned(command); it is not checked here, and a mismatch would
// shift the points of the commands that follow.
void CShape2D::AppendCommand(int32_t command, const CShape2DPoint* points, uint32_t count)
{
    m_Commands.Add(command);
    for (uint32_t i = 0; i < count; ++i)
        m_Points.Add(points[i]);
}

// Touches the point list alone, so the caller also has to insert or change a command to keep the
// two lists matched.
void CShape2D::InsertPoint(uint32_t index, const CShape2DPoint& point)
{
    *m_Points.InsertAt(index) = point;
}

void CShape2D::InsertCommand(uint32_t index, int32_t command)
{
    *m_Commands.InsertAt(index) = command;
}

void CShape2D::MoveTo(float x, float y)
{
    const CShape2DPoint point{x, y};
    AppendCommand(Move, &point, 1);
}

void CShape2D::LineTo(float x, float y)
{
    const CShape2DPoint point{x, y};
    AppendCommand(Line, &point, 1);
}

void CShape2D::QuadraticTo(const CShape2DPoint& control, const CShape2DPoint& end)
{
    const CShape2DPoint points[2] = {control, end};
    AppendCommand(Quadratic, points, 2);
}

void CShape2D::QuadraticTo(float cx, float cy, float ex, float ey)
{
    QuadraticTo({cx, cy}, {ex, ey});
}

void CShape2D::CubicTo(const CShape2DPoint& control1, const CShape2DPoint& control2, const CShape2DPoint& end)
{
    const CShape2DPoint points[3] = {control1, control2, end};
    AppendCommand(Cubic, points, 3);
}

void CShape2D::CubicTo(float c1x, float c1y, float c2x, float c2y, float ex, float ey)
{
    CubicTo({c1x, c1y}, {c2x, c2y}, {ex, ey});
}

void CShape2D::ClosePath()
{
    // The target is the first point of the whole shape, even after a later move. LineTo copies the
    // coordinates into a local before the list grows, so passing a reference into m_Points is
    // fine.
    if (!m_Points.IsEmpty())
        LineTo(m_Points[0]);
}

void CShape2D::SetPoint(uint32_t index, const CShape2DPoint& point)
{
    if (index < m_Points.GetCount())
        m_Points[index] = point;
}

bool CShape2D::operator==(const CShape2D& other) const
{
    // The counts are compared first because this form of std::equal assumes the second range is as
    // long as the first. Coordinates have to match exactly, without tolerance.
    return m_FillRule == other.m_FillRule && m_Points.GetCount() == other.m_Points.GetCount() &&
           m_Commands.GetCount() == other.m_Commands.GetCount() &&
           std::equal(m_Points.begin(), m_Points.end(), other.m_Points.begin()) &&
           std::equal(m_Commands.begin(), m_Commands.end(), other.m_Commands.begin());
}

void CShape2D::GetBounds(CRect& bounds) const
{
    if (m_Points.IsEmpty())
        return;
    auto floorOf = [](float v) { return static_cast<int32_t>(std::floor(v)); };
    auto ceilOf = [](float v) { return static_cast<int32_t>(std::ceil(v)); };
    // Seeding from the first point keeps the rectangle's old contents out of the result. Left and
    // top round down, right and bottom round up, so x values from 1.2 to 3.7 give 1 to 4, and -0.5
    // on the left gives -1.
    bounds = {floorOf(m_Points[0].m_X), floorOf(m_Points[0].m_Y), ceilOf(m_Points[0].m_X), ceilOf(m_Points[0].m_Y)};
    for (const CShape2DPoint& p : m_Points) {
        bounds.m_Left = std::min(bounds.m_Left, floorOf(p.m_X));
        bounds.m_Top = std::min(bounds.m_Top, floorOf(p.m_Y));
        bounds.m_Right = std::max(bounds.m_Right, ceilOf(p.m_X));
        bounds.m_Bottom = std::max(bounds.m_Bottom, ceilOf(p.m_Y));
    }
}

void CShape2D::GetFloatBounds(CFRect& bounds) const
{
    if (m_Points.IsEmpty())
        return;
    bounds = {m_Points[0].m_X, m_Points[0].m_Y, m_Points[0].m_X, m_Points[0].m_Y};
    for (const CShape2DPoint& p : m_Points) {
        bounds.m_Left = std::min(bounds.m_Left, p.m_X);
        bounds.m_Top = std::min(bounds.m_Top, p.m_Y);
        bounds.m_Right = std::max(bounds.m_Right, p.m_X);
        bounds.m_Bottom = std::max(bounds.m_Bottom, p.m_Y);
    }
}

bool CShape2D::IsClosed() const
{
    if (m_Points.GetCount() < 2 || m_Commands.IsEmpty() || m_Commands[0] != Move)
        return false;
    const CShape2DPoint& first = m_Points[0];
    const CShape2DPoint& last = m_Points[m_Points.GetCount() - 1];
    const float dx = first.m_X - last.m_X;
    const float dy = first.m_Y - last.m_Y;
    // Compares squares to spare the root: 0.04 is 0.2 squared. Only the first and last points of
    // the whole list count, so moves in between are not looked at.
    return dx * dx + dy * dy < 0.04f;
}

// Walks the commands with a running index of their first point. For a move, a cubic and a line,
// point 3 belongs to command 1 at index 2, the cubic's end. A negative index matches no range, nor
// does a command that owns no points.
int32_t CShape2D::FindSegmentOfPoint(int32_t pointIndex, int32_t* indexInSegment) const
{
    int64_t first = 0;
    for (uint32_t i = 0; i < m_Commands.GetCount(); ++i) {
        const int64_t owned = GetPointsOwned(m_Commands[i]);
        if (pointIndex >= first && pointIndex < first + owned) {
            if (indexInSegment)
                *indexInSegment = static_cast<int32_t>(pointIndex - first);
            return static_cast<int32_t>(i);
        }
        first += owned;
    }
    return -1;
}

// Finds the command's points by stepping over those of the commands before it, keeping the last
// point passed as the start. A false answer may still leave start, type and first point
// overwritten, so callers should use the segment only after true.
bool CShape2D::GetSegment(int32_t commandIndex, CShape2DSegment& segment) const
{
    segment.m_Start = {};
    if (commandIndex < 0 || static_cast<uint32_t>(commandIndex) >= m_Commands.GetCount())
        return false;
    uint32_t p = 0;
    for (int32_t j = 0; j < commandIndex; ++j) {
        const uint32_t owned = GetPointsOwned(m_Commands[j]);
        if (owned == 0)
            continue;
        // Moves to the command's last point, which becomes the next start, and the increment below
        // then steps past it. For a move, a cubic and a line, asking for command 2 makes p go 0,
        // 1, 3, 4: the start is point 3 and the line's own point is 4.
        p += owned - 1;
        if (p >= m_Points.GetCount())
            return false;
        segment.m_Start = m_Points[p];
        ++p;
    }
    const int32_t type = m_Commands[commandIndex];
    segment.m_Type = type;
    segment.m_FirstPoint = static_cast<int32_t>(p);
    const uint32_t owned = GetPointsOwned(type);
    if (owned == 0 || p + owned > m_Points.GetCount())
        return false;
    switch (type) {
    case Move:
    case Line:
        segment.m_End = m_Points[p];
        break;
    case Cubic:
        segment.m_Control1 = m_Points[p];
        segment.m_Control2 = m_Points[p + 1];
        segment.m_End = m_Points[p + 2];
        break;
    case Quadratic:
        segment.m_Control1 = m_Points[p];
        segment.m_End = m_Points[p + 1];
        break;
    }
    return true;
}

bool CShape2D::GetDistanceToSegment(int32_t commandIndex, const CShape2DPoint& point, float* t,
                                    float* bestDistance) const
{
    float localBest = kNoDistanceLimit;
    // A caller's best distance is updated in place, which lets FindNearestSegment carry one limit
    // through successive calls.
    float* const best = bestDistance ? bestDistance : &localBest;
    CShape2DSegment segment;
    if (!GetSegment(commandIndex, segment))
        return false;
    if (segment.m_Type == Line)
        return DistanceToLineSegment(point, segment.m_Start, segment.m_End, t, best);
    if (segment.m_Type != Cubic && segment.m_Type != Quadratic)
        return false;
    bool won = false;
    CShape2DPoint from = segment.m_Start;
    // All chords share the same best distance, so a later chord overwrites *t only when it is
    // strictly nearer, and the last write belongs to the nearest chord.
    for (int32_t i = 1; i <= kCurveChords; ++i) {
        const CShape2DPoint to = segment.GetPointAt(static_cast<float>(i) / kCurveChords);
        float chordT = 0.0f;
        if (DistanceToLineSegment(point, from, to, &chordT, best)) {
            won = true;
            // Turns the position on the chord into one on the curve: a win halfway along chord 26
            // gives (25 + 0.5) / 100 = 0.255.
            if (t)
                *t = (static_cast<float>(i - 1) + chordT) / kCurveChords;
        }
        from = to;
    }
    return won;
}

int32_t CShape2D::FindNearestSegment(const CShape2DPoint& point, float* t, const float* maxDistance) const
{
    // Works on a copy, so the caller's limit is not modified. A segment exactly at the limit is
    // not found, as a win has to be strictly nearer.
    float best = maxDistance ? *maxDistance : kNoDistanceLimit;
    int32_t nearest = -1;
    for (uint32_t i = 0; i < m_Commands.GetCount(); ++i) {
        // Since t is written only on a win, it ends up describing the segment whose index is
        // returned. When nothing wins it is left as it was.
        if (GetDistanceToSegment(static_cast<int32_t>(i), point, t, &best))
            nearest = static_cast<int32_t>(i);
    }
    return nearest;
}

// Removes one point and lowers the owning segment by one degree, cubic to quadratic and quadratic
// to line, so that the counts still agree. A line, or a move holding the last point, goes away
// with its command.
bool CShape2D::RemovePoint(int32_t pointIndex)
{
    int32_t k = 0;
    int32_t s = FindSegmentOfPoint(pointIndex, &k);
    if (s < 0)
        return false;
    // A move that is not the last point takes over the next point's position, and that point's own segment loses
    // it; a run of moves passes positions down the run. Walked as a loop, so no run of moves can exhaust the stack.
    uint32_t pi = static_cast<uint32_t>(pointIndex);
    // For a move to A, a line to B and a line to C, removing point 0 copies B into the move and
    // goes on with the first line, whose point is then removed: a move to B and a line to C
    // remain.
    while (m_Commands[s] == Move && pi + 1 < m_Points.GetCount()) {
        m_Points[pi] = m_Points[pi + 1];
        ++pi;
        // The next point is the first of the next command that owns points.
        do
            ++s;
        while (static_cast<uint32_t>(s) + 1 < m_Commands.GetCount() && GetPointsOwned(m_Commands[s]) == 0);
        // The walk arrives at the first point of the next command, so the branches below that need
        // a curve's end point do not apply after it.
        k = 0;
    }
    // Read before anything is removed, while s + 1 still names the following command.
    const bool followedByLine = static_cast<uint32_t>(s) + 1 < m_Commands.GetCount() && m_Commands[s + 1] == Line;
    switch (m_Commands[s]) {
    case Move: // the last point: removed as a line would be
    case Line:
        m_Points.RemoveAt(pi);
        m_Commands.RemoveAt(static_cast<uint32_t>(s));
        return true;
    case Cubic:
        // The cubic and the line after it own four points together. Dropping the line's command
        // and two points leaves the two that a quadratic owns.
        if (k == 2 && followedByLine) {
            m_Commands.RemoveAt(static_cast<uint32_t>(s) + 1);
            m_Points.RemoveAt(pi);
        }
        m_Commands[s] = Quadratic;
        m_Points.RemoveAt(pi);
        return true;
    default: // Quadratic: the only other kind that owns points
        // The same for a quadratic: three points with its line, less two, leave the one that a
        // line owns.
        if (k == 1 && followedByLine) {
            m_Commands.RemoveAt(static_cast<uint32_t>(s) + 1);
            m_Points.RemoveAt(pi);
        }
        m_Commands[s] = Line;
        m_Points.RemoveAt(pi);
        return true;
    }
}

// Converts by adding or removing control points only; start and end stay where they are. Asking
// for the kind the segment already has succeeds and touches nothing. A refused conversion also
// leaves the shape untouched.
bool CShape2D::SetSegmentType(int32_t commandIndex, int32_t type)
{
    CShape2DSegment segment;
    if (!GetSegment(commandIndex, segment))
        return false;
    const int32_t from = segment.m_Type;
    if (from == type)
        return true;
    const CShape2DPoint& s = segment.m_Start;
    const CShape2DPoint& e = segment.m_End;
    const uint32_t f = static_cast<uint32_t>(segment.m_FirstPoint);
    if (from == Line && type == Quadratic) {
        InsertPoint(f, Scale(Add(s, e), 0.5f));
    } else if (from == Cubic && type == Quadratic) {
        // Removing the second control first leaves control and end at f and f + 1. The segment is
        // a copy, so its m_Control2 can still be read below.
        m_Points.RemoveAt(f + 1);
        // Each cubic control, extended by half again from its own end, estimates the quadratic
        // control, and the two estimates are averaged. On one axis, 0, 2, 4, 6 gives 3 from both
        // sides. The result is exact when the cubic was a raised quadratic and an approximation
        // otherwise.
        const CShape2DPoint fromStart = Add(s, Scale(Subtract(segment.m_Control1, s), 1.5f));
        const CShape2DPoint fromEnd = Add(e, Scale(Subtract(segment.m_Control2, e), 1.5f));
        m_Points[f] = Scale(Add(fromStart, fromEnd), 0.5f);
    } else if (from == Line && type == Cubic) {
        const CShape2DPoint d = Subtract(e, s);
        // Controls at one and two thirds keep the curve on the line at an even pace: from 0 to 9
        // they are 3 and 6. The old end moves on to f + 2.
        InsertPoint(f, Add(s, Scale(d, 1.0f / 3.0f)));
        InsertPoint(f + 1, Add(s, Scale(d, 2.0f / 3.0f)));
    } else if (from == Quadratic && type == Cubic) {
        // Raising the degree keeps the curve's shape: 0, 3, 6 becomes 0, 2, 4, 6.
        m_Points[f] = Add(s, Scale(Subtract(segment.m_Control1, s), 2.0f / 3.0f));
        InsertPoint(f + 1, Subtract(e, Scale(Subtract(e, segment.m_Control1), 2.0f / 3.0f)));
    } else if (from == Cubic && type == Line) {
        // The higher index goes first, so that f still names the first control.
        m_Points.RemoveAt(f + 1);
        m_Points.RemoveAt(f);
    } else if (from == Quadratic && type == Line) {
        m_Points.RemoveAt(f);
    } else {
        return false;
    }
    m_Commands[commandIndex] = type;
    return true;
}

// Cuts the segment at t without changing its outline, by putting a second command of the same kind
// after it. All values come from the copied segment, so overwriting the points while inserting
// does no harm. Moves are refused.
bool CShape2D::SplitSegment(int32_t commandIndex, float t)
{
    CShape2DSegment segment;
    if (!GetSegment(commandIndex, segment))
        return false;
    const CShape2DPoint p = segment.GetPointAt(t);
    const CShape2DPoint tangent = segment.GetTangentAt(t);
    const float u = 1.0f - t;
    const CShape2DPoint& s = segment.m_Start;
    const CShape2DPoint& e = segment.m_End;
    const uint32_t f = static_cast<uint32_t>(segment.m_FirstPoint);
    const uint32_t next = static_cast<uint32_t>(commandIndex) + 1;
    switch (segment.m_Type) {
    case Line:
        InsertCommand(next, Line);
        // The old end is inserted again after f, and then f is overwritten with the cut: a line
        // from 0 to 10 cut at 0.25 owns 2.5, its successor 10.
        InsertPoint(f + 1, e);
        m_Points[f] = p;
        return true;
    case Cubic:
        InsertCommand(next, Cubic);
        // The inner controls lie on the tangent at the cut, a third of it scaled by each half's
        // share of t. On one axis, 0, 3, 6, 9 cut at 1/3 has p = 3 and tangent 9, giving 1, 2, 3
        // for the first half and 5, 7, 9 for the second.
        InsertPoint(f + 3, Add(p, Scale(tangent, u / 3.0f)));
        InsertPoint(f + 4, Add(e, Scale(Subtract(segment.m_Control2, e), u)));
        InsertPoint(f + 5, e);
        m_Points[f] = Add(s, Scale(Subtract(segment.m_Control1, s), t));
        m_Points[f + 1] = Subtract(p, Scale(tangent, t / 3.0f));
        m_Points[f + 2] = p;
        return true;
    case Quadratic:
        InsertCommand(next, Quadratic);
        // As for the cubic, but a quadratic's derivative carries a factor of 2, so the tangent is
        // halved. Each half has a single control; the new one is inserted for the second half and
        // the first half's replaces the old.
        InsertPoint(f + 2, Add(p, Scale(tangent, u / 2.0f)));
        InsertPoint(f + 3, e);
        m_Points[f] = Add(s, Scale(Subtract(segment.m_Control1, s), t));
        m_Points[f + 1] = p;
        return true;
    default:
        return false;
    }
}

// Makes one pass with a point cursor instead of calling GetSegment, which would walk from the
// start again for each command.
void CShape2D::AddToPath(agg::path_storage& path) const
{
    uint32_t cursor = 0;
    CShape2DPoint current;
    const uint32_t pointCount = m_Points.GetCount();
    for (const int32_t command : m_Commands) {
        const uint32_t owned = GetPointsOwned(command);
        if (owned == 0)
            continue;
        // Stops before reading past the point list; the vertices already added stay in the path.
        if (cursor + owned > pointCount)
            return;
        const CShape2DPoint* const p = m_Points.GetData() + cursor;
        switch (command) {
        case Move:
            path.move_to(p[0].m_X, p[0].m_Y);
            break;
        case Line:
            path.line_to(p[0].m_X, p[0].m_Y);
            break;
        case Cubic: {
            // A curve stores no start of its own, so it takes the last point of the previous
            // command, or (0, 0) when it comes first. join_path continues the current outline
            // rather than starting a new one.
            agg::curve4 curve(current.m_X, current.m_Y, p[0].m_X, p[0].m_Y, p[1].m_X, p[1].m_Y, p[2].m_X, p[2].m_Y);
            path.join_path(curve);
            break;
        }
        case Quadratic: {
            agg::curve3 curve(current.m_X, current.m_Y, p[0].m_X, p[0].m_Y, p[1].m_X, p[1].m_Y);
            path.join_path(curve);
            break;
        }
        }
        // Updated after moves as well, since a curve may follow one directly.
        current = p[owned - 1];
        cursor += owned;
    }
}

} // namespace Corvane
