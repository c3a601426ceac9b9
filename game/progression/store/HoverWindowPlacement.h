#pragma once

#include "graphics/frames/frame/Rect.h"

#include <cstdint>
#include <vector>

// Where the store's hover window stands on the floor: by the place it names, so that a player reads it as that
// place's. `wanted` is where the store's own rule would put it (beside the place's origin, on the side with more
// room), `place` what the place shows (its picture and its tags), `floor` the part of the screen the window keeps
// to, `controls` what the player presses on the floor (the places' tags, the Sell buttons, the panel's buttons),
// `people` the other workers on the floor (the shopkeeper, the assistants), whom a window over them would seem to
// name first, and `things` the other things standing there (stations, pacifiers, scenery). Tried in turn, each
// moved within the floor: where it was wanted; right of, left of, above and below the place, each centred on it;
// above and below it at either end; right and left of it level with its top or bottom, every one `gap` pixels off
// the place. The answer is the first that covers the least of the controls, then of the people, then of the other
// things, then of the place itself (a window moved onto the floor at its edge may come back over it: over a part of
// its own place it still names that place).
CRect PlaceHoverWindowBy(const CRect& wanted, const CRect& place, const CRect& floor,
                         const std::vector<CRect>& controls, const std::vector<CRect>& people,
                         const std::vector<CRect>& things, int32_t gap);
