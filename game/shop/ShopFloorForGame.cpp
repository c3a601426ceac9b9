#include "game/shop/ShopFloorForGame.h"

#include "core/input/MouseState.h"
#include "game/framework/services/CustomerArrivalService.h"
#include "game/framework/services/IllegalMovesService.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/pacifiers/GroupPacifier.h"
#include "game/shop/pacifiers/Pacifier.h"
#include "game/shop/services/StationsService.h"
#include "game/shop/stations/Station.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/progression/upgrades/Upgrade.h"

namespace {

class CCustomerArrivalForGame final : public CCustomerArrivalService {
public:
    void Update(float) override { UpdateCustomerArrivals(m_LastPerfectlyServed); }

private:
    // Only compared with: that customer may be gone by the next request.
    const CCustomer* m_LastPerfectlyServed = nullptr;
};

class CStationsForGame final : public CStationsService {
public:
    bool HasVisibleStationOfType(int32_t stationType) const override
    {
        return CStation::FindByType(stationType) != nullptr;
    }

    bool IsFirstReturnRewardAchieved() const override
    {
        const CReturnsGame* const returns = FindReturnsGame();
        return returns && returns->HasFirstReward();
    }
    bool IsSecondReturnRewardAchieved() const override
    {
        const CReturnsGame* const returns = FindReturnsGame();
        return returns && returns->HasSecondReward();
    }
    // The returns station's reward check, which starts the end-of-level countdown when it is done. A floor whose
    // station has left it still ends at once.
    void BeginReturnRewards() override
    {
        if (CReturnsGame* const returns = FindReturnsGame())
            returns->StartRewardCheckCountdown();
        else if (CLevelOptions* const level = CLevelOptions::GetCurrent())
            level->StartEndOfLevelCountdown();
    }

    void CancelPlayerCharacterQueue() override
    {
        if (CPlayerCharacter* const player = FindPlayerCharacter())
            player->CancelQueue();
    }

    // A carried plate let go over nothing tells the player that cookies go to customers; a carried group pacifier
    // let go over a station of its whitelist stands there from now on.
    bool DropPacifier(CSprite& sprite) override
    {
        int32_t x = 0;
        int32_t y = 0;
        GetMouseState().GetPosition(x, y);
        if (auto* const movable = dynamic_cast<CGroupPacifierMovable*>(sprite.GetAI())) {
            CStation* const station = CStation::FindNearest(static_cast<float>(x), static_cast<float>(y));
            const bool over = station && station->GetOwner() &&
                              station->GetOwner()->HitTestCollisionParts(static_cast<float>(x), static_cast<float>(y));
            return over && movable->DropAtStation(station);
        }
        auto* const pacifier = dynamic_cast<CPacifier*>(sprite.GetAI());
        if (!pacifier)
            return false;
        if (const CUpgrade* const upgrade = pacifier->GetUpgrade())
            PlayFloorAudio(upgrade->m_DropOnCustomerErrorAudio);
        GetIllegalMovesService().Get().Show("DropCookiesOnCustomer");
        return true;
    }
};

} // namespace

CCustomerArrivalService& GetCustomerArrivalForGame()
{
    static CCustomerArrivalForGame arrival;
    return arrival;
}

CStationsService& GetStationsForGame()
{
    static CStationsForGame stations;
    return stations;
}
