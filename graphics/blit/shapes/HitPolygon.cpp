/*
 * Tests points against a float outline, measures how the outline turns, draws it, and holds the
 * offset arithmetic for drag editing. Update derives one edge per pair of neighbouring points,
 * then walks the turns between edges to set the flags. The turn queries share that edge list and
 * fill it only when it is empty, so changed points need a fresh Update before turns are read. The
 * hit test uses just the points and the box, not the edges.
 */
#include "graphics/blit/shapes/HitPolygon.h"

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"

#include <cmath>

namespace {

constexpr float Pi = 3.1415927f;
constexpr float TwoPi = 6.2831855f;

// Which quarter around the test point a corner lies in; a corner level with the point counts on the side of the
// smaller coordinate.
int32_t GetQuadrant(const CHitPolygon::CPoint& corner, float px, float py)
{
    // Quadrants are numbered in circular order, 0 (+,+), 1 (-,+), 2 (-,-), 3 (+,-), so a step to a
    // neighbouring quarter changes the number by 1, or by 3 across the seam between 3 and 0.
    if (corner.m_Y > py)
        return corner.m_X > px ? 0 : 1;
    return corner.m_X > px ? 3 : 2;
}

float GetAngle(float x, float y)
{
    float angle = std::atan2(y, x);
    if (angle < 0.0f)
        angle += TwoPi;
    // A tiny negative angle can round to exactly TwoPi in the addition above; this brings it back
    // to 0.
    if (angle >= TwoPi)
        angle -= TwoPi;
    return angle;
}

float GetTurn(const CHitPolygon::CEdge& from, const CHitPolygon::CEdge& to)
{
    // The plain difference can go the long way round: from 350 to 10 degrees it is -340, which
    // folds to +20. Each normal is its edge turned by the same quarter, so normals turn as the
    // edges do.
    float turn = GetAngle(to.m_NormalX, to.m_NormalY) - GetAngle(from.m_NormalX, from.m_NormalY);
    if (turn > Pi)
        turn -= TwoPi;
    else if (turn < -Pi)
        turn += TwoPi;
    return turn;
}

// Nearest integer with halves to even, held inside the 32-bit range.
int32_t ToNearest(float value)
{
    // NaN has to be caught first: fmin would drop it and return the upper limit instead.
    if (std::isnan(value))
        return 0;
    constexpr float highest = 2147483520.0f; // the largest float below 2^31
    return static_cast<int32_t>(std::lrintf(std::fmax(-highest, std::fmin(highest, value))));
}

} // namespace

void CHitPolygon::Update()
{
    if (m_Points.size() < 2) {
        m_Edges.clear();
        m_Flags &= ~static_cast<uint32_t>(MixedTurns | FullCircle);
        return;
    }
    m_Edges.resize(m_Points.size() - 1);
    for (size_t i = 0; i + 1 < m_Points.size(); ++i) {
        const float ex = m_Points[i + 1].m_X - m_Points[i].m_X;
        const float ey = m_Points[i + 1].m_Y - m_Points[i].m_Y;
        const float length = std::sqrt(ex * ex + ey * ey);
        CEdge& edge = m_Edges[i];
        // Repeated points give a zero length; a fixed unit normal avoids the division and keeps
        // the edge's angle defined.
        if (length > 0.0f) {
            const float reciprocal = 1.0f / length;
            edge.m_NormalX = ey * reciprocal;
            edge.m_NormalY = -ex * reciprocal;
        } else {
            edge.m_NormalX = 0.0f;
            edge.m_NormalY = 1.0f;
        }
        edge.m_Length = length;
    }
    // The edges must be filled by now, since the turn walk calls Update when it finds none. The
    // closed square (0,0), (1,0), (1,1), (0,1) makes four turns of +90 degrees, in total TwoPi;
    // walked backwards it totals -TwoPi and the flag stays clear.
    if (std::fabs(TotalTurning() - TwoPi) < 2.0f)
        m_Flags |= FullCircle;
    else
        m_Flags &= ~static_cast<uint32_t>(FullCircle);
    if (HasMixedTurns())
        m_Flags |= MixedTurns;
    else
        m_Flags &= ~static_cast<uint32_t>(MixedTurns);
}

bool CHitPolygon::ContainsPoint(float x, float y) const
{
    if (x < static_cast<float>(m_MinX) || x > static_cast<float>(m_MaxX) || y < static_cast<float>(m_MinY) ||
        y > static_cast<float>(m_MaxY))
        return false;
    if (m_Points.size() < 2)
        return false;
    int32_t quadrant = GetQuadrant(m_Points[0], x, y);
    int32_t winding = 0;
    for (size_t i = 1; i < m_Points.size(); ++i) {
        const CPoint& previous = m_Points[i - 1];
        const CPoint& current = m_Points[i];
        const int32_t next = GetQuadrant(current, x, y);
        int32_t delta = next - quadrant;
        if (delta == 3)
            delta = -1;
        else if (delta == -3)
            delta = 1;
        else if (delta == 2 || delta == -2) {
            // A diagonal step: which way round it went depends on which side of the point the edge crosses the
            // point's row. The two corners lie on either side of that row, so the division is safe.
            const float crossX =
                current.m_X + (previous.m_X - current.m_X) * (y - current.m_Y) / (previous.m_Y - current.m_Y);
            // The sign of delta as computed fits a path passing on the smaller-x side, through
            // quadrants 1 and 2; a crossing at larger x went through 0 and 3, the opposite way.
            if (x < crossX)
                delta = -delta;
        }
        winding += delta;
        quadrant = next;
    }
    // Four quarter steps make one circuit, in either direction. For (5,5) in a closed square from
    // 0 to 10, the corners lie in quadrants 2, 3, 0, 1, 2, which gives +1 four times.
    return winding == 4 || winding == -4;
}

template <class TurnFunction>
void CHitPolygon::ForEachTurn(TurnFunction turn)
{
    if (m_Points.size() < 2)
        return;
    if (m_Edges.empty())
        Update();
    // With two points the only edge is compared with itself, a turn of 0.
    turn(GetTurn(m_Edges.back(), m_Edges.front()));
    for (size_t i = 0; i + 1 < m_Edges.size(); ++i)
        turn(GetTurn(m_Edges[i], m_Edges[i + 1]));
}

float CHitPolygon::TotalTurning()
{
    float total = 0.0f;
    ForEachTurn([&total](float turn) { total += turn; });
    return total;
}

bool CHitPolygon::HasMixedTurns()
{
    int32_t positive = 0, other = 0;
    ForEachTurn([&](float turn) { ++(turn > 0.0f ? positive : other); });
    return positive != 0 && other != 0;
}

void CHitPolygon::DrawOutline(CFrameInterface& frame, float x, float y, const CColor& color)
{
    if (m_Points.size() >= 2) {
        const uint32_t word = color.GetWord();
        for (size_t i = 0; i + 1 < m_Points.size(); ++i)
            frame.DrawLineFloat(x + m_Points[i].m_X, y + m_Points[i].m_Y, x + m_Points[i + 1].m_X,
                                y + m_Points[i + 1].m_Y, &word, 1.0f);
    } else if (m_Points.size() == 1) {
        // The corners are rounded separately: gx = 10.5 puts the pixel at 10 and the box sides at
        // 6 and 16.
        const float gx = x + m_Points[0].m_X;
        const float gy = y + m_Points[0].m_Y;
        frame.SetPixel(ToNearest(gx), ToNearest(gy), color);
        frame.DrawRectOutlineCoords(ToNearest(gx - 5.0f), ToNearest(gy - 5.0f), ToNearest(gx + 5.0f),
                                    ToNearest(gy + 5.0f), color);
    }
}

void CEditTransform::SetOffset(float fromX, float fromY, float toX, float toY)
{
    m_OffsetX = toX - fromX;
    m_OffsetY = toY - fromY;
    Normalize();
}

bool CEditTransform::Normalize()
{
    // Copied before the length test so that a failed call leaves the offset here, not an old
    // direction. An offset of (3, 4) gives length 5 and direction (0.6, 0.8).
    m_DirectionX = m_OffsetX;
    m_DirectionY = m_OffsetY;
    m_Length = std::sqrt(m_OffsetX * m_OffsetX + m_OffsetY * m_OffsetY);
    if (!(m_Length > 0.0f))
        return false;
    const float reciprocal = 1.0f / m_Length;
    m_DirectionX = m_OffsetX * reciprocal;
    m_DirectionY = m_OffsetY * reciprocal;
    return true;
}

void CEditTransform::Set(float originX, float originY, float parameter1, float parameter2, float parameter3,
                         float parameter4)
{
    m_OriginX = originX;
    m_OriginY = originY;
    m_Parameters[0] = parameter1;
    m_Parameters[1] = parameter2;
    m_Parameters[2] = parameter3;
    m_Parameters[3] = parameter4;
}
