#pragma once

#include "game/framework/services/ShopService.h"

#include <cstdint>

// A shop floor that holds no level and does nothing, for a test to override only what it watches or answers.
class CIdleShop : public CShopService {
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
