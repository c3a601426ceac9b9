#include "game/framework/services/ShopService.h"

namespace {

// What the game does while nothing stands behind the service.
class CNoShop final : public CShopService {
public:
    void OpenLibraries() override {}
    CPlayfield* GetLevelPlayfield() override { return nullptr; }
    CPlayfield* GetMicroGamePlayfield() override { return nullptr; }
    CSequence* GetLevelBackground() override { return nullptr; }
    bool IsMainMenuPeriod() const override { return false; }
    void ReleaseHeldLevel() override {}
    void HandleLevelControlMessage(const CMessage&) override {}
    int32_t GetCurrentLevelIndex() const override { return 0; }
    bool IsTutorialLevel() const override { return false; }
    bool IsMicroGameTakingInput() override { return false; }
    void CountMicroGameClick() override {}
    void CancelPlayerCharacterQueue() override {}
    bool DropPacifier(CSprite&) override { return false; }
};

} // namespace

CService<CShopService>& GetShopService()
{
    static CNoShop none;
    static CService<CShopService> service("Shop", none);
    return service;
}
