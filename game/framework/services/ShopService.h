#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CMessage;
class CPlayfield;
class CSequence;
class CSprite;

// What the game object and its scripts ask of the shop floor and the level it holds: the libraries of customers and
// backgrounds, the current level's playfields, picture, period and place in the level set, its handling of the
// control messages scripts send, and the held level's release when the game ends.
class CShopService {
public:
    virtual ~CShopService() = default;
    // Opens the customer and background style-sheet libraries, after the skin themes.
    virtual void OpenLibraries() = 0;
    // The current level's playfield (its clone, or the library entry of its location); null without one.
    virtual CPlayfield* GetLevelPlayfield() = 0;
    // The playfield of the running micro-game; null when none runs.
    virtual CPlayfield* GetMicroGamePlayfield() = 0;
    // The picture behind the shop floor; null without one.
    virtual CSequence* GetLevelBackground() = 0;
    // Whether the current period is the one the main menu plays in.
    virtual bool IsMainMenuPeriod() const = 0;
    // Lets the held level go, before the libraries its playfield and style sheets come from close.
    virtual void ReleaseHeldLevel() = 0;
    // A control message a script sends the current level (to pause it, to move its timers); nothing without a level.
    virtual void HandleLevelControlMessage(const CMessage& message) = 0;
    // The index of the level being played in the level set, 0 first.
    virtual int32_t GetCurrentLevelIndex() const = 0;
    // Whether the current level is a tutorial level; false without a level.
    virtual bool IsTutorialLevel() const = 0;
    // Whether a micro-game with a playfield runs and is not finished: the player's input goes to it.
    virtual bool IsMicroGameTakingInput() = 0;
    // A press given to the running micro-game, counted in the level's play statistics.
    virtual void CountMicroGameClick() = 0;
    // Drops the work queued for the player character.
    virtual void CancelPlayerCharacterQueue() = 0;
    // A dragged pacifier let go: its drop sound and the message that tells where cookies go. False when the sprite
    // is no pacifier.
    virtual bool DropPacifier(CSprite& sprite) = 0;
};

// What the game does while nothing stands behind the service: a floor that holds no level and does nothing. A test
// derives from it to answer or watch only what it needs.
class CNoShop : public CShopService {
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

CService<CShopService>& GetShopService();
