#pragma once

#include "core/services/Service.h"

#include <cstdint>

class CFrameInterface;

// A day the player plays is recorded in her profile: its record is marked played, and the profile carries the
// advice's scratch object from then on. The main menu's floor is a level only shown behind the menu: it leaves the
// profile as it was, so that a player who has only seen the menu has played no day.
enum class ELevelRun { PlayedDay, MenuFloor };

// The running level as the game object steps, draws and starts it: the level options' timers and goals, whether a
// level is in progress, the level's debug lines, and the steps that move the player from one level to the next.
class CLevelFlowService {
public:
    virtual ~CLevelFlowService() = default;
    // Paused while the store, the end-of-level screen or the main menu is open.
    virtual void Update(float dt, bool paused) = 0;
    virtual bool IsLevelInProgress() const = 0;
    virtual void DrawDebugLines(CFrameInterface& frame) = 0;

    // The index in the level set of the level being played or chosen, and how many levels the set holds.
    virtual int32_t GetCurrentLevelIndex() const = 0;
    virtual void SetCurrentLevelIndex(int32_t index) = 0;
    virtual int32_t GetLevelCount() const = 0;
    // Whether the level at the current index is a tutorial level.
    virtual bool IsTutorialLevel() const = 0;
    // Copies the stored game state the level at the current index starts from into the live one; with
    // `useEditorChoice`, the level editor's chosen state when it chose one.
    virtual void ChooseStartingGameState(bool useEditorChoice, ELevelRun run) = 0;
    // Starts the level at the current index on a fresh clone of it and of its playfield.
    virtual void BeginLevel(ELevelRun run) = 0;
    // Holds a fresh clone of the level at the current index without starting it: the store shows its floor.
    virtual void HoldLevel() = 0;
};

// What the game does while nothing stands behind the service: there is no level to play.
// A test derives from it to answer only what it needs.
class CNoLevelFlow : public CLevelFlowService {
public:
    void Update(float, bool) override {}
    bool IsLevelInProgress() const override { return false; }
    void DrawDebugLines(CFrameInterface&) override {}
    int32_t GetCurrentLevelIndex() const override { return 0; }
    void SetCurrentLevelIndex(int32_t) override {}
    int32_t GetLevelCount() const override { return 0; }
    bool IsTutorialLevel() const override { return false; }
    void ChooseStartingGameState(bool, ELevelRun) override {}
    void BeginLevel(ELevelRun) override {}
    void HoldLevel() override {}
};

CService<CLevelFlowService>& GetLevelFlowService();
