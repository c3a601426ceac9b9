/*
 * Answers the shop service by passing each request on to the current level, the period, the level
 * set or the player character. The adapter stores nothing and looks its target up again at each
 * call, so an answer follows a change of level at once. When the target is absent, the pointer
 * getters give null, the yes-or-no questions about it give false, and the commands addressed to it
 * do nothing.
 */
#include "game/shop/ShopForGame.h"

#include "game/framework/services/ShopService.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"
#include "game/shop/customers/CustomerStyleSheetArray.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/pacifiers/PacifierDrop.h"
#include "game/shop/periods/Period.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/workers/PlayerCharacter.h"

namespace {

class CShopForGame final : public CShopService {
public:
    void OpenLibraries() override
    {
        GetCustomerStyleSheetArray()->Open("Customers", "Resources", 0);
        GetBackgroundStyleSheetArray()->Open("Background", "Resources", 0);
    }

    CPlayfield* GetLevelPlayfield() override
    {
        const CLevelOptions* const level = CLevelOptions::GetCurrent();
        return level ? level->GetOwnPlayfield() : nullptr;
    }

    CPlayfield* GetMicroGamePlayfield() override
    {
        const CLevelOptions* const level = CLevelOptions::GetCurrent();
        return level ? level->GetMicroGamePlayfield() : nullptr;
    }

    // The current level's background style sheet's sequence.
    CSequence* GetLevelBackground() override
    {
        const CLevelOptions* const level = CLevelOptions::GetCurrent();
        if (!level)
            return nullptr;
        // The level stores its background as an index into the sheet array. The sheet is tested as
        // well as the level, so an index that yields no sheet gives a null sequence.
        const CBackgroundStyleSheet* const sheet = GetBackgroundStyleSheetArray()->GetAt(level->m_Background);
        return sheet ? sheet->GetBackgroundSequence() : nullptr;
    }

    bool IsMainMenuPeriod() const override
    {
        const CPeriod* const period = GetCurrentPeriod();
        // Having no current period counts as not being in the main menu period.
        return period && period->m_IsMainMenuPeriod;
    }

    // Holding null replaces the held level, so the holder no longer refers to it.
    void ReleaseHeldLevel() override { GetCurrentLevelHolder().Hold(nullptr); }

    void HandleLevelControlMessage(const CMessage& message) override
    {
        if (CLevelOptions* const level = CLevelOptions::GetCurrent())
            level->HandleControlMessage(message);
    }

    // The level set keeps the index.
    int32_t GetCurrentLevelIndex() const override { return GetLevelSetService().Get().GetCurrentLevelIndex(); }

    bool IsTutorialLevel() const override
    {
        const CLevelOptions* const level = CLevelOptions::GetCurrent();
        return level && level->m_IsTutorialLevel;
    }
    bool IsMicroGameTakingInput() override
    {
        CLevelOptions* const level = CLevelOptions::GetCurrent();
        const CMicroGame* const game = level ? level->GetActiveMicroGame() : nullptr;
        // An active game is not enough: it must also have a playfield and be unfinished. A
        // finished game that is still the active one therefore gives false, and its input is no
        // longer claimed.
        return game && game->GetPlayfield() && !game->IsFinished();
    }

    void CountMicroGameClick() override
    {
        if (CLevelOptions* const level = CLevelOptions::GetCurrent())
            ++level->GetPlayStats().m_MicroGameClicks;
    }

    void CancelPlayerCharacterQueue() override
    {
        if (CPlayerCharacter* const player = FindPlayerCharacter())
            player->CancelQueue();
    }
    bool DropPacifier(CSprite& sprite) override { return DropCarriedPacifier(sprite); }
};

} // namespace

CShopService& GetShopForGame()
{
    static CShopForGame shop;
    return shop;
}
