#pragma once

#include "core/memory/ArrayPOD.h"
#include "core/memory/SmallBlockPool.h"

#include <agg_path_storage.h>

#include <cstdint>

struct CRect;
struct CFRect;

struct CShape2DPoint {
    float m_X = 0.0f;
    float m_Y = 0.0f;

    bool operator==(const CShape2DPoint&) const = default;
};

inline CShape2DPoint Add(const CShape2DPoint& a, const CShape2DPoint& b)
{
    return {a.m_X + b.m_X, a.m_Y + b.m_Y};
}

inline CShape2DPoint Subtract(const CShape2DPoint& a, const CShape2DPoint& b)
{
    return {a.m_X - b.m_X, a.m_Y - b.m_Y};
}

// One segment of a shape as the queries see it. Fields the segment's kind does not use keep what they held.
struct CShape2DSegment {
    int32_t m_Type = 0;
    CShape2DPoint m_Start;
    CShape2DPoint m_End;
    CShape2DPoint m_Control1;
    CShape2DPoint m_Control2;
    // Index in the shape's point list of the segment's first point.
    int32_t m_FirstPoint = 0;

    CShape2DPoint GetPointAt(float t) const;
    CShape2DPoint GetTangentAt(float t) const;
};

namespace Corvane {

// The engine's vector shape: float points consumed in order by one command per segment. A segment starts at the
// last point of the previous command; the first one starts at (0, 0).
class CShape2D : public CPooledClassBase {
public:
    enum : int32_t {
        Move = 0,
        Line = 1,
        Cubic = 2,     // first control, second control, end
        Quadratic = 3, // control, end
    };
    enum : int32_t { EvenOdd = 0, NonZero = 1 };

    CShape2D(int32_t fillRule, uint32_t pointCapacity);
    CShape2D(const CShape2D& other);
    CShape2D& operator=(const CShape2D& other);
    virtual ~CShape2D() = default;

    // Bounding boxes of every point, controls included; with no points the rectangle is left as it was.
    virtual void GetBounds(CRect& bounds) const;
    virtual void GetFloatBounds(CFRect& bounds) const;

    // Points a command owns: 1, 1, 3, 2 for the four kinds, 0 for any other code (such commands are skipped).
    static uint32_t GetPointsOwned(int32_t command);

    void Clear();
    void CopyFrom(const CShape2D& other);
    // Replaces the path by the given commands and points. Refused, leaving the shape as it was, when the points are
    // not exactly those the commands own: every reader relies on that.
    bool SetPath(const int32_t* commands, uint32_t commandCount, const CShape2DPoint* points, uint32_t pointCount);

    void MoveTo(const CShape2DPoint& point) { MoveTo(point.m_X, point.m_Y); }
    void MoveTo(float x, float y);
    void LineTo(const CShape2DPoint& point) { LineTo(point.m_X, point.m_Y); }
    void LineTo(float x, float y);
    void QuadraticTo(const CShape2DPoint& control, const CShape2DPoint& end);
    void QuadraticTo(float cx, float cy, float ex, float ey);
    void CubicTo(const CShape2DPoint& control1, const CShape2DPoint& control2, const CShape2DPoint& end);
    void CubicTo(float c1x, float c1y, float c2x, float c2y, float ex, float ey);
    // A line back to the first point; nothing without points.
    void ClosePath();
    // Ignored for an index past the points.
    void SetPoint(uint32_t index, const CShape2DPoint& point);

    bool operator==(const CShape2D& other) const;

    int32_t GetFillRule() const { return m_FillRule; }
    void SetFillRule(int32_t fillRule) { m_FillRule = fillRule; }
    uint32_t GetPointCount() const { return m_Points.GetCount(); }
    const CShape2DPoint& GetPoint(uint32_t index) const { return m_Points[index]; }
    const CShape2DPoint* GetPoints() const { return m_Points.GetData(); }
    uint32_t GetCommandCount() const { return m_Commands.GetCount(); }
    int32_t GetCommand(uint32_t index) const { return m_Commands[index]; }
    const int32_t* GetCommands() const { return m_Commands.GetData(); }

    // Starts with a move and ends within 0.2 units of its first point.
    bool IsClosed() const;
    // The command owning the point, with the point's index within it; -1 when none does.
    int32_t FindSegmentOfPoint(int32_t pointIndex, int32_t* indexInSegment) const;
    bool GetSegment(int32_t commandIndex, CShape2DSegment& segment) const;
    // Lines are measured directly, curves as 100 chords. Only a distance strictly below *bestDistance (9e9 when
    // none is given) wins: it then becomes the best distance, *t is the parameter of the nearest point, and the
    // answer is true. Moves never win.
    bool GetDistanceToSegment(int32_t commandIndex, const CShape2DPoint& point, float* t,
                              float* bestDistance = nullptr) const;
    // The nearest segment within the maximum distance (ties go to the earlier one), or -1.
    int32_t FindNearestSegment(const CShape2DPoint& point, float* t, const float* maxDistance = nullptr) const;

    // Editing. Each answers whether the shape changed.
    bool RemovePoint(int32_t pointIndex);
    // To a line, cubic or quadratic; moves and unknown codes are refused.
    bool SetSegmentType(int32_t commandIndex, int32_t type);
    // Two segments of the same kind meeting at parameter t (de Casteljau halves).
    bool SplitSegment(int32_t commandIndex, float t);

    // Appends the shape's vertices with its curves flattened in shape units. No close command is emitted: a closed
    // outline is one whose last point repeats its first.
    void AddToPath(agg::path_storage& path) const;

protected:
    void AppendCommand(int32_t command, const CShape2DPoint* points, uint32_t count);
    void InsertPoint(uint32_t index, const CShape2DPoint& point);
    void InsertCommand(uint32_t index, int32_t command);

    int32_t m_FillRule;
    CArrayPOD<CShape2DPoint> m_Points;
    CArrayPOD<int32_t> m_Commands;
};

} // namespace Corvane
