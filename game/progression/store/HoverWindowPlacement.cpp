#include "game/progression/store/HoverWindowPlacement.h"

#include <algorithm>
#include <tuple>

namespace {

int64_t CoveredArea(const CRect& window, const std::vector<CRect>& others)
{
    int64_t area = 0;
    for (const CRect& other : others) {
        CRect common;
        if (common.Intersect(window, other))
            area += static_cast<int64_t>(common.GetWidth()) * common.GetHeight();
    }
    return area;
}

} // namespace

CRect PlaceHoverWindowBy(const CRect& wanted, const CRect& place, const CRect& floor,
                         const std::vector<CRect>& controls, const std::vector<CRect>& people,
                         const std::vector<CRect>& things, int32_t gap)
{
    const int32_t width = wanted.GetWidth();
    const int32_t height = wanted.GetHeight();
    // Moved within the floor, its left and top edges kept in when the window is larger than the floor.
    const auto onFloor = [&](int32_t left, int32_t top) {
        left = std::max(std::min(left, floor.m_Right - width), floor.m_Left);
        top = std::max(std::min(top, floor.m_Bottom - height), floor.m_Top);
        return CRect{left, top, left + width, top + height};
    };
    const int32_t centreX = (place.m_Left + place.m_Right - width) / 2;
    const int32_t centreY = (place.m_Top + place.m_Bottom - height) / 2;
    const int32_t right = place.m_Right + gap;
    const int32_t left = place.m_Left - gap - width;
    const int32_t above = place.m_Top - gap - height;
    const int32_t below = place.m_Bottom + gap;
    const CRect candidates[] = {
        onFloor(wanted.m_Left, wanted.m_Top),
        onFloor(right, centreY),
        onFloor(left, centreY),
        onFloor(centreX, above),
        onFloor(centreX, below),
        onFloor(place.m_Left, above),
        onFloor(place.m_Right - width, above),
        onFloor(place.m_Left, below),
        onFloor(place.m_Right - width, below),
        onFloor(right, place.m_Top),
        onFloor(right, place.m_Bottom - height),
        onFloor(left, place.m_Top),
        onFloor(left, place.m_Bottom - height),
    };
    const CRect* best = &candidates[0];
    using CCovered = std::tuple<int64_t, int64_t, int64_t, int64_t>;
    CCovered least{-1, -1, -1, -1};
    for (const CRect& candidate : candidates) {
        // A window over its own place hides what it names: after the people, before the other things.
        const CCovered covered{CoveredArea(candidate, controls), CoveredArea(candidate, people),
                               CoveredArea(candidate, {place}), CoveredArea(candidate, things)};
        if (std::get<0>(least) < 0 || covered < least) {
            least = covered;
            best = &candidate;
        }
    }
    return *best;
}
