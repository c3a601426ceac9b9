#pragma once

#include "graphics/frames/frame/Rect.h"

#include <vector>

class CFloatingMessage;
class CPlayfield;
class CSprite;

// Pixels kept between a floating message and what it stands clear of.
constexpr int32_t kFloatingMessageGap = 4;

// A floating message on the floor and its sprite.
struct SFloatingMessageOnFloor {
    CSprite* m_Sprite = nullptr;
    CFloatingMessage* m_Message = nullptr;
};

// The floating messages on the playfield's layers, in the order the layers and their sprites come.
std::vector<SFloatingMessageOnFloor> FindFloatingMessages(const CPlayfield& playfield);

// What stands over the shop floor now, on the screen: the panels the playfield's layers show over it (the day's
// figures, its tip) and the windows of the root (the end of the day, the pause menu).
std::vector<CRect> FindPanelsOverTheFloor(const CPlayfield& playfield);

// The one place every floating message is placed through, as it is made and on each of its updates: when what the
// message covers comes nearer the screen's edges than the gap, or meets a panel over the floor or a floating message
// shown at least as long, its sprite moves to the nearest place on the screen where it meets none of them. Messages in
// each other's way stack one above the other; one that nowhere stands clear stays where it is.
void KeepFloatingMessageClear(CSprite& sprite, const CFloatingMessage& message);

// The smallest move of `box` that keeps it within `area` and apart from every obstacle by `gap` pixels, moves up and
// down counting less than moves aside (so messages stack); false, with no move, when there is none.
bool FindClearPlace(const CRect& box, const CRect& area, const std::vector<CRect>& obstacles, int32_t gap,
                    CRect::CPoint& move);
