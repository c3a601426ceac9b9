#pragma once

#include <cstdint>
#include <vector>

// Rectangles hold the points with left <= x < right and top <= y < bottom; one with left >= right or top >= bottom
// is empty.
struct CRect {
    int32_t m_Left = 0;
    int32_t m_Top = 0;
    int32_t m_Right = 0;
    int32_t m_Bottom = 0;

    struct CPoint {
        int32_t m_X = 0;
        int32_t m_Y = 0;
    };
    struct CSize {
        int32_t m_Width = 0;
        int32_t m_Height = 0;
    };

    int32_t GetWidth() const { return m_Right - m_Left; }
    int32_t GetHeight() const { return m_Bottom - m_Top; }
    bool IsEmpty() const { return m_Left >= m_Right || m_Top >= m_Bottom; }
    void Offset(int32_t dx, int32_t dy);
    void Inflate(int32_t dx, int32_t dy);
    bool Contains(int32_t x, int32_t y) const;
    bool Contains(const CPoint& point) const { return Contains(point.m_X, point.m_Y); }
    // This rectangle becomes the overlap of the two; true when that is not empty.
    bool Intersect(const CRect& a, const CRect& b);
    // (0, 0, width, height). Answered by value, so no call overwrites another's answer.
    static CRect FromSize(const CSize& size);
    // The rectangle of `width` by `height` at (left, top), each edge held within +/- kLargestCoordinate so that no
    // edge or width overflows, however far out the corner and size read from a file are.
    static CRect FromCorner(int32_t left, int32_t top, int32_t width, int32_t height);
    static constexpr int32_t kLargestCoordinate = 1 << 30;
    // The value held within +/- kLargestCoordinate: for coordinates worked out in 64 bits from values read from files.
    static int32_t ClampCoordinate(int64_t value);
};

struct CFRect {
    float m_Left = 0.0f;
    float m_Top = 0.0f;
    float m_Right = 0.0f;
    float m_Bottom = 0.0f;

    bool Intersect(const CFRect& a, const CFRect& b);
};

// Grows `into` to take in `other`, where an all-zero rectangle stands for no bounds at all: joining an all-zero
// rectangle changes nothing, and joining into one gives the other rectangle.
void JoinBounds(CRect& into, const CRect& other);

// The area two rectangles share; 0 when they do not overlap.
int64_t OverlapArea(const CRect& a, const CRect& b);
// The area of `rect` that the others cover, each counted on its own (where two of them overlap, twice).
int64_t CoveredArea(const CRect& rect, const std::vector<CRect>& others);
// The rectangle of that size with its top left at (left, top), moved within `bounds`; its left and top edges stay
// inside when it is larger than the bounds.
CRect PlaceWithin(const CRect& bounds, int32_t left, int32_t top, int32_t width, int32_t height);
// Where a rectangle of `wanted`'s size stands within `bounds` nearest to `wanted` (the distance between their
// corners), keeping `gap` pixels from every obstacle: the places tried lie every `step` pixels in line with `wanted`,
// and at the bounds' edges. False when none of them is clear.
bool FindNearestClearPlace(const CRect& bounds, const CRect& wanted, const std::vector<CRect>& obstacles, int32_t gap,
                           int32_t step, CRect& place);

// Clips the rectangle to the bounds in place, edge by edge: top, bottom, left, right. Stops with false at the first
// edge that leaves it empty; the edges after it stay as they were.
bool ClipRect(const CRect& bounds, CRect& rect);

// Clips the destination to the bounds and moves the same edge of the source by the same amount, in the order top,
// bottom, left, right. False only when a clipped edge leaves the destination empty; a destination that needs no
// clipping answers true even when it was empty to begin with.
bool ClipRectWithOffset(const CRect& bounds, CRect& source, CRect& destination);

// Cohen-Sutherland: true with the end points moved into the rectangle (an end clamped to the right or bottom edge
// lands on right - 1 or bottom - 1), or false with the points untouched. Slopes are single precision and integer
// results are truncated toward zero, which fixes which pixel a clipped end lands on.
bool ClipLine(const CRect& rect, int32_t* x1, int32_t* y1, int32_t* x2, int32_t* y2);
bool ClipLineFloat(const CRect& rect, float* x1, float* y1, float* x2, float* y2);
