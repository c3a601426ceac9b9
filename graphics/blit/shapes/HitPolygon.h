#pragma once

#include <cstdint>
#include <vector>

class CColor;
class CFrameInterface;

// A custom hit shape for sprites: a polygon of float points with derived edge data. The polygon is closed only when
// its last point repeats its first; no closing edge is ever added.
class CHitPolygon {
public:
    enum : uint32_t {
        MixedTurns = 1, // the outline turns both ways: it is not convex
        FullCircle = 2  // the outline turns through a full circle, counted positive
    };

    struct CPoint {
        float m_X = 0.0f;
        float m_Y = 0.0f;
    };
    struct CEdge {
        float m_NormalX = 0.0f;
        float m_NormalY = 0.0f;
        float m_Length = 0.0f;
    };

    // The edges and the flags anew from the points. The owner runs it after changing the points.
    void Update();
    // By the quadrants the outline winds through around the point; the bounding box is tested first and must enclose
    // the points.
    bool ContainsPoint(float x, float y) const;
    // The sum of the turns between consecutive edges, the last edge to the first included (radians).
    float TotalTurning();
    bool HasMixedTurns();
    // The outline moved by (x, y); a lone point is drawn as a pixel in a small box so that it can be seen.
    void DrawOutline(CFrameInterface& frame, float x, float y, const CColor& color);

    std::vector<CPoint> m_Points;
    // Derived from the points; empty until Update runs, and the operations that need it run Update first.
    std::vector<CEdge> m_Edges;
    // Set by the owner together with the points.
    int32_t m_MinX = 0;
    int32_t m_MinY = 0;
    int32_t m_MaxX = 0;
    int32_t m_MaxY = 0;
    uint32_t m_Flags = 0;

private:
    // Calls the function with the turn of every pair of consecutive edges.
    template <class TurnFunction>
    void ForEachTurn(TurnFunction turn);
};

// What a sprite hands the editor for dragging it: an offset with its unit direction and length, an origin and four
// editing parameters.
struct CEditTransform {
    // offset = to - from, then Normalize.
    void SetOffset(float fromX, float fromY, float toX, float toY);
    // False, with the direction left equal to the offset, when the offset has no length.
    bool Normalize();
    void Set(float originX, float originY, float parameter1, float parameter2, float parameter3, float parameter4);

    float m_OffsetX = 0.0f;
    float m_OffsetY = 0.0f;
    float m_DirectionX = 0.0f;
    float m_DirectionY = 0.0f;
    float m_Length = 0.0f;
    float m_OriginX = 0.0f;
    float m_OriginY = 0.0f;
    float m_Parameters[4] = {};
};
