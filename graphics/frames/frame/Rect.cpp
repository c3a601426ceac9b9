/*
 * Does the integer and float rectangle arithmetic of frames: moving, joining, measuring, placing
 * and clipping, plus clipping lines to a rectangle. The search for a clear place lists candidate
 * coordinates with PlacesAlong and tests them through CoveredArea, which adds up OverlapArea. Both
 * line clippers run one template, so they follow the same steps. Nothing is kept between calls;
 * several functions write into the caller's rectangle, and some leave it partly changed when they
 * answer false.
 */
#include "graphics/frames/frame/Rect.h"

#include "core/math/MathTables.h"

#include <algorithm>
#include <cmath>
#include <limits>

void CRect::Offset(int32_t dx, int32_t dy)
{
    m_Left += dx;
    m_Top += dy;
    m_Right += dx;
    m_Bottom += dy;
}

void CRect::Inflate(int32_t dx, int32_t dy)
{
    // Negative amounts shrink, and nothing stops the edges from crossing: a width of 4 inflated by
    // -3 becomes -2, which IsEmpty reports as empty.
    m_Left -= dx;
    m_Top -= dy;
    m_Right += dx;
    m_Bottom += dy;
}

bool CRect::Contains(int32_t x, int32_t y) const
{
    return m_Left <= x && x < m_Right && m_Top <= y && y < m_Bottom;
}

void JoinBounds(CRect& into, const CRect& other)
{
    // Only four zeros count as no bounds. An empty rectangle such as (5, 5, 5, 5) still stretches
    // the result to reach it.
    const auto isAllZero = [](const CRect& rect) {
        return rect.m_Left == 0 && rect.m_Top == 0 && rect.m_Right == 0 && rect.m_Bottom == 0;
    };
    if (isAllZero(other))
        return;
    if (isAllZero(into)) {
        into = other;
        return;
    }
    into.m_Left = std::min(into.m_Left, other.m_Left);
    into.m_Top = std::min(into.m_Top, other.m_Top);
    into.m_Right = std::max(into.m_Right, other.m_Right);
    into.m_Bottom = std::max(into.m_Bottom, other.m_Bottom);
}

int64_t OverlapArea(const CRect& a, const CRect& b)
{
    // The first edge is widened before the subtraction, so edges far apart cannot overflow.
    const int64_t width = static_cast<int64_t>(std::min(a.m_Right, b.m_Right)) - std::max(a.m_Left, b.m_Left);
    const int64_t height = static_cast<int64_t>(std::min(a.m_Bottom, b.m_Bottom)) - std::max(a.m_Top, b.m_Top);
    // Both sides must be positive; for rectangles apart in both directions, -2 by -3 would
    // otherwise count as an area of 6.
    return width > 0 && height > 0 ? width * height : 0;
}

int64_t CoveredArea(const CRect& rect, const std::vector<CRect>& others)
{
    int64_t area = 0;
    // No term is negative, so a sum of 0 means that no rectangle overlaps, which
    // FindNearestClearPlace relies on.
    for (const CRect& other : others)
        area += OverlapArea(rect, other);
    return area;
}

CRect PlaceWithin(const CRect& bounds, int32_t left, int32_t top, int32_t width, int32_t height)
{
    // The near edge is applied last so that it wins when the size does not fit. In bounds 0 to
    // 100, left 90 with width 30 becomes 70, while width 120 gives -20 and then 0.
    left = std::max(std::min(left, bounds.m_Right - width), bounds.m_Left);
    top = std::max(std::min(top, bounds.m_Bottom - height), bounds.m_Top);
    return CRect{left, top, left + width, top + height};
}

namespace {

// The coordinates from `low` to `high` every `step` in line with `through`, with `low` and `high` themselves; none
// when `high` is below `low`.
std::vector<int32_t> PlacesAlong(int32_t low, int32_t high, int32_t through, int32_t step)
{
    std::vector<int32_t> places;
    if (high < low)
        return places;
    places.push_back(low);
    // Steps back from `through` by whole steps to a start near `low`: with low 3, through 50 and
    // step 20, 47 / 20 * 20 = 40 gives 10, then 30, 50 and so on. When `through` is below `low`
    // the start can fall below it too, and the loop's test drops that value.
    const int64_t first = through - (static_cast<int64_t>(through) - low) / step * step;
    // Counting in 64 bits lets the last addition pass `high` without wrapping, even near the
    // largest int32_t.
    for (int64_t at = first; at <= high; at += step)
        if (at > low && at < high)
            places.push_back(static_cast<int32_t>(at));
    if (high > low)
        places.push_back(high);
    return places;
}

} // namespace

bool FindNearestClearPlace(const CRect& bounds, const CRect& wanted, const std::vector<CRect>& obstacles, int32_t gap,
                           int32_t step, CRect& place)
{
    const int32_t width = wanted.GetWidth();
    const int32_t height = wanted.GetHeight();
    // A step of 0 would divide by zero in PlacesAlong, and a negative one would never reach the
    // end of its loop.
    step = std::max(step, 1);
    // The far limit is the last left edge that still fits. If the size exceeds the bounds the list
    // is empty, so the answer is false and `place` is untouched.
    const std::vector<int32_t> lefts = PlacesAlong(bounds.m_Left, bounds.m_Right - width, wanted.m_Left, step);
    const std::vector<int32_t> tops = PlacesAlong(bounds.m_Top, bounds.m_Bottom - height, wanted.m_Top, step);
    int64_t nearest = -1;
    for (const int32_t top : tops)
        for (const int32_t left : lefts) {
            const int64_t dx = static_cast<int64_t>(left) - wanted.m_Left;
            const int64_t dy = static_cast<int64_t>(top) - wanted.m_Top;
            const int64_t distance = dx * dx + dy * dy;
            // Squared distances order the same as real ones. This cheap test comes before the walk
            // over the obstacles, and on a tie the earlier place stays: the higher one, then the
            // one further left.
            if (nearest >= 0 && distance >= nearest)
                continue;
            // The margin is part of the tested rectangle, so an obstacle exactly `gap` pixels away
            // only touches its edge, shares no area and is accepted.
            const CRect kept{left - gap, top - gap, left + width + gap, top + height + gap};
            if (CoveredArea(kept, obstacles) != 0)
                continue;
            nearest = distance;
            place = CRect{left, top, left + width, top + height};
        }
    return nearest >= 0;
}

bool CRect::Intersect(const CRect& a, const CRect& b)
{
    // Each edge is read only for its own result, so `a` or `b` may be this rectangle itself.
    // Without an overlap the crossed edges are kept, not reset to zero.
    m_Left = std::max(a.m_Left, b.m_Left);
    m_Top = std::max(a.m_Top, b.m_Top);
    m_Right = std::min(a.m_Right, b.m_Right);
    m_Bottom = std::min(a.m_Bottom, b.m_Bottom);
    return !IsEmpty();
}

CRect CRect::FromSize(const CSize& size)
{
    return CRect{0, 0, size.m_Width, size.m_Height};
}

int32_t CRect::ClampCoordinate(int64_t value)
{
    return static_cast<int32_t>(std::clamp<int64_t>(value, -kLargestCoordinate, kLargestCoordinate));
}

CRect CRect::FromCorner(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // The sums are made in 64 bits before clamping. A left of 2000000000 with width 100 puts both
    // side edges at 1 << 30, an empty rectangle.
    return CRect{ClampCoordinate(left), ClampCoordinate(top), ClampCoordinate(static_cast<int64_t>(left) + width),
                 ClampCoordinate(static_cast<int64_t>(top) + height)};
}

bool CFRect::Intersect(const CFRect& a, const CFRect& b)
{
    m_Left = std::max(a.m_Left, b.m_Left);
    m_Top = std::max(a.m_Top, b.m_Top);
    m_Right = std::min(a.m_Right, b.m_Right);
    m_Bottom = std::min(a.m_Bottom, b.m_Bottom);
    return m_Left < m_Right && m_Top < m_Bottom;
}

bool ClipRect(const CRect& bounds, CRect& rect)
{
    // Emptiness is tested only after an edge has moved, so a rectangle that was empty but within
    // the bounds answers true.
    if (rect.m_Top < bounds.m_Top) {
        rect.m_Top = bounds.m_Top;
        if (rect.IsEmpty())
            return false;
    }
    if (rect.m_Bottom > bounds.m_Bottom) {
        rect.m_Bottom = bounds.m_Bottom;
        if (rect.IsEmpty())
            return false;
    }
    if (rect.m_Left < bounds.m_Left) {
        rect.m_Left = bounds.m_Left;
        if (rect.IsEmpty())
            return false;
    }
    if (rect.m_Right > bounds.m_Right) {
        rect.m_Right = bounds.m_Right;
        if (rect.IsEmpty())
            return false;
    }
    return true;
}

bool ClipRectWithOffset(const CRect& bounds, CRect& source, CRect& destination)
{
    if (destination.m_Top < bounds.m_Top) {
        // The source moves before the destination edge is overwritten, as the difference is lost
        // afterwards. A destination top of -5 against bounds at 0 moves the source top down by 5,
        // one for one, so no scaling between the two is taken into account.
        source.m_Top += bounds.m_Top - destination.m_Top;
        destination.m_Top = bounds.m_Top;
        if (destination.IsEmpty())
            return false;
    }
    if (destination.m_Bottom > bounds.m_Bottom) {
        source.m_Bottom -= destination.m_Bottom - bounds.m_Bottom;
        destination.m_Bottom = bounds.m_Bottom;
        if (destination.IsEmpty())
            return false;
    }
    if (destination.m_Left < bounds.m_Left) {
        source.m_Left += bounds.m_Left - destination.m_Left;
        destination.m_Left = bounds.m_Left;
        if (destination.IsEmpty())
            return false;
    }
    if (destination.m_Right > bounds.m_Right) {
        source.m_Right -= destination.m_Right - bounds.m_Right;
        destination.m_Right = bounds.m_Right;
        if (destination.IsEmpty())
            return false;
    }
    return true;
}

namespace {

// One bit per side, so that a corner region can carry two (above and right is 3) and an AND of two
// codes finds a shared side.
enum : int32_t { OutAbove = 1, OutRight = 2, OutBelow = 4, OutLeft = 8 };

// The unnamed second parameter only selects the overload: the template passes T(), and the integer
// form truncates while the float form keeps the value.
int32_t ToCoordinate(float value, int32_t) { return TruncateToInt(value); }
float ToCoordinate(float value, float) { return value; }

// One algorithm for both coordinate kinds; T is int32_t or float.
template <class T>
struct CLineClipper {
    // Held by reference, so the rectangle must outlive the clipper.
    const CRect& rect;

    bool IsInside(T x, T y) const
    {
        return T(rect.m_Left) <= x && x < T(rect.m_Right) && T(rect.m_Top) <= y && y < T(rect.m_Bottom);
    }

    int32_t GetOutcode(T x, T y) const
    {
        int32_t code = 0;
        if (y < T(rect.m_Top))
            code |= OutAbove;
        if (x >= T(rect.m_Right))
            code |= OutRight;
        if (y >= T(rect.m_Bottom))
            code |= OutBelow;
        if (x < T(rect.m_Left))
            code |= OutLeft;
        return code;
    }

    // Moves the end point p toward the rectangle along the line from the other end point a.
    void MoveInside(T& px, T& py, T ax, T ay, int32_t code) const
    {
        // A vertical line has no finite slope. Only y needs moving, since Clip has already
        // rejected lines with both ends off the same side.
        if (px == ax) {
            py = py < T(rect.m_Top) ? T(rect.m_Top) : T(rect.m_Bottom - 1);
            return;
        }
        if (py == ay) {
            px = px < T(rect.m_Left) ? T(rect.m_Left) : T(rect.m_Right - 1);
            return;
        }
        const float slope = (static_cast<float>(py) - static_cast<float>(ay)) /
                            (static_cast<float>(px) - static_cast<float>(ax));
        const float intercept = static_cast<float>(py) - static_cast<float>(px) * slope;
        // An end in a corner region has two candidate edges, and a crossing counts only if it lies
        // inside the rectangle. In a 10 by 10 rectangle at the origin, (-5, -2) seen from (5, 8)
        // has slope 1 and intercept 3: the top edge is met at x = -3 and refused, then the left
        // edge gives (0, 3).
        if (code & OutAbove) {
            const float top = static_cast<float>(rect.m_Top);
            const T x = ToCoordinate((top - intercept) / slope, T());
            if (IsInside(x, T(rect.m_Top))) {
                px = x;
                py = T(rect.m_Top);
                return;
            }
        }
        if (code & OutRight) {
            const float right = static_cast<float>(rect.m_Right - 1);
            const T y = ToCoordinate(intercept + slope * right, T());
            if (IsInside(T(rect.m_Right - 1), y)) {
                px = T(rect.m_Right - 1);
                py = y;
                return;
            }
        }
        if (code & OutBelow) {
            const float bottom = static_cast<float>(rect.m_Bottom - 1);
            const T x = ToCoordinate((bottom - intercept) / slope, T());
            if (IsInside(x, T(rect.m_Bottom - 1))) {
                px = x;
                py = T(rect.m_Bottom - 1);
                return;
            }
        }
        if (code & OutLeft) {
            // The last candidate is taken unchecked; Clip tests the moved ends afterwards.
            px = T(rect.m_Left);
            py = ToCoordinate(intercept + slope * static_cast<float>(rect.m_Left), T());
        }
    }

    bool Clip(T* x1, T* y1, T* x2, T* y2) const
    {
        if (IsInside(*x1, *y1) && IsInside(*x2, *y2))
            return true;
        const int32_t code1 = GetOutcode(*x1, *y1);
        const int32_t code2 = GetOutcode(*x2, *y2);
        if (code1 & code2)
            return false;
        // Working on copies leaves the caller's points alone on failure, and lets both ends be
        // moved along the original line, not one already rounded.
        T nx1 = *x1, ny1 = *y1, nx2 = *x2, ny2 = *y2;
        if (code1 != 0)
            MoveInside(nx1, ny1, *x2, *y2, code1);
        if (code2 != 0)
            MoveInside(nx2, ny2, *x1, *y1, code2);
        // Catches lines that pass a corner without sharing a side: from (-5, 4) to (4, -5) the
        // left edge of that same rectangle is met at y = -1, so nothing is visible.
        if (!IsInside(nx1, ny1) || !IsInside(nx2, ny2))
            return false;
        *x1 = nx1;
        *y1 = ny1;
        *x2 = nx2;
        *y2 = ny2;
        return true;
    }
};

} // namespace

bool ClipLine(const CRect& rect, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2)
{
    return CLineClipper<int32_t>{rect}.Clip(x1, y1, x2, y2);
}

bool ClipLineFloat(const CRect& rect, float* x1, float* y1, float* x2, float* y2)
{
    return CLineClipper<float>{rect}.Clip(x1, y1, x2, y2);
}
