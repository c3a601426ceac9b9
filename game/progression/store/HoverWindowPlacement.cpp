/*
 * Picks the hover window's rectangle by building thirteen candidate positions, moving each one
 * onto the floor, and scoring it by what it would cover. The lowest score wins, and the order of
 * the candidate list settles ties.
 */
#include "game/progression/store/HoverWindowPlacement.h"

#include <tuple>

CRect PlaceHoverWindowBy(const CRect& wanted, const CRect& place, const CRect& floor,
                         const std::vector<CRect>& controls, const std::vector<CRect>& people,
                         const std::vector<CRect>& things, int32_t gap)
{
    const int32_t width = wanted.GetWidth();
    const int32_t height = wanted.GetHeight();
    const auto onFloor = [&](int32_t left, int32_t top) { return PlaceWithin(floor, left, top, width, height); };
    // With a place from 100 to 200 and a window 300 wide, this gives 0, so the window spans 0 to
    // 300 around the same middle, 150.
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
    // The -1 marks that nothing is scored yet, so the first candidate is taken whatever it covers.
    CCovered least{-1, -1, -1, -1};
    for (const CRect& candidate : candidates) {
        // A window over another thing seems to name it; over a part of its own place it still names that place.
        const CCovered covered{CoveredArea(candidate, controls), CoveredArea(candidate, people),
                               CoveredArea(candidate, things), OverlapArea(candidate, place)};
        // Tuples compare from the left, so one pixel less of the controls outweighs any area of
        // people, things or place. The strict comparison keeps the earlier candidate on a tie.
        if (std::get<0>(least) < 0 || covered < least) {
            least = covered;
            best = &candidate;
        }
    }
    return *best;
}
