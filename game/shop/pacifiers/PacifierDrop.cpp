/*
 * Settles what happens when a carried pacifier is let go at the cursor: a movable group pacifier
 * may go to the station there, while a cookie plate gives the error sound and message.
 */
#include "game/shop/pacifiers/PacifierDrop.h"

#include "core/input/MouseState.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/pacifiers/GroupPacifier.h"
#include "game/shop/pacifiers/Pacifier.h"
#include "game/shop/stations/Station.h"
#include "game/progression/messages/IllegalMoveDisplay.h"
#include "game/progression/upgrades/Upgrade.h"

#include <cstdint>

bool DropCarriedPacifier(CSprite& sprite)
{
    int32_t x = 0;
    int32_t y = 0;
    GetMouseState().GetPosition(x, y);
    if (auto* const movable = dynamic_cast<CGroupPacifierMovable*>(sprite.GetAI())) {
        CStation* const station = CStation::FindNearest(static_cast<float>(x), static_cast<float>(y));
        // The nearest station can still lie away from the cursor, so the point must also hit its
        // sprite; a miss returns false without calling DropAtStation, and the pacifier keeps its
        // station.
        const bool over = station && station->GetOwner() &&
                          station->GetOwner()->HitTestCollisionParts(static_cast<float>(x), static_cast<float>(y));
        return over && movable->DropAtStation(station);
    }
    auto* const pacifier = dynamic_cast<CPacifier*>(sprite.GetAI());
    if (!pacifier)
        return false;
    if (const CUpgrade* const upgrade = pacifier->GetUpgrade())
        PlayFloorAudio(upgrade->m_DropOnCustomerErrorAudio);
    GetIllegalMoveDisplay().Show("DropCookiesOnCustomer");
    return true;
}
