#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/FPoint.h"
#include "game/shop/workers/Worker.h"

#include <cstdint>
#include <vector>

class CFrameInterface;
class CPlayerCharacterUpgrade;
class CStation;

// The shopkeeper the player directs, in layer "Crew": a press on a station, or on a customer waiting at one, queues
// that station; the player character walks there along the floor's path grid, starts the work (a micro-game, or
// one the station's upgrade skips), works for the station's service time and goes on with the next station. At the
// cash register it stays and serves one paying customer after another.
class CPlayerCharacter : public CWorker {
    TATTERLY_DECLARE_CLASS(CPlayerCharacter)

public:
    enum EState : int32_t {
        kIdle = 0,
        kMovingToStation = 1,
        kAtStationWaitingToStartWork = 2,
        kWorkingMicroGameAtStation = 3,
        kWorkingAtStation = 4,
        kWaitingForMoreCustomers = 5,
    };

    CPlayerCharacter() { ConstructMembers(); }
    ~CPlayerCharacter() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    // The ghost trail behind the walker.
    void PreDraw(const CSpriteAIDrawRecord& record) override;
    // The editor's mark of the feet, then the ghost trail in front of the walker.
    void Draw(const CSpriteAIDrawRecord& record) override;
    void DrawDeferred(const CSpriteAIDrawRecord& record) override;

    void RefreshAppearance() override;
    // The upgrade-slot library's entry "Player Character".
    int32_t GetUpgradeSlot() const override;

    // Appends the station to the work queue unless it is queued already (or the level forbids queuing).
    void QueueStation(CStation* station);
    // While walking: everything is dropped; while working: all but the station worked at; otherwise everything.
    void CancelQueue();
    const std::vector<CStation*>& GetQueue() const { return m_Queue; }
    // Whether the work at the first queued station waits for the full returns bin to have room.
    bool IsWaitingForBin() const { return m_WaitingForBin; }
    const std::vector<CFPoint>& GetPath() const { return m_Path; }

    // One faded copy of the walker that a fast player character leaves behind it.
    struct CGhost {
        CFPoint m_Position;
        uint32_t m_Alpha = 0;
        bool m_Mirrored = false;
        // Drawn over the walker (walking up or left) rather than behind it.
        bool m_InFront = false;
    };
    // The ghosts of the trail as the next draw shows them; none unless walking faster than the style sheet's speed.
    std::vector<CGhost> GetGhostTrail() const;

    virtual void UpdateIdle();
    virtual void PlanPathToStation();
    virtual void UpdateWalking(float dt);
    virtual void StartWorkAtStation();
    virtual void UpdateMicroGame();
    virtual void UpdateWorking();
    virtual void UpdateWaitingForCustomers();

    int32_t m_PlayerCharacterState = kIdle;
    float m_TimeSpentInState = 0.0f;

private:
    void SetStateAndRestartTime(int32_t state);
    // Tells the returns station when the waiting starts and ends: a full bin shakes and counts its full time while
    // work waits for it.
    void SetWaitingForBin(bool waiting);
    // Queued stations that left the floor are dropped before anything uses them.
    void DropStationsOffTheFloor();
    CPlayerCharacterUpgrade* GetPlayerCharacterUpgrade() const;
    float GetMovementMultiplier() const;
    float GetWorkMultiplier() const;
    CFPoint GetFeetOffset() const;

    std::vector<CStation*> m_Queue;
    void DrawGhostTrail(CFrameInterface& frame, bool inFront) const;

    std::vector<CFPoint> m_Path;
    CFPoint m_Direction;
    // Where the walker was, newest first: the places the ghosts are spaced by.
    std::vector<CFPoint> m_GhostHistory;
    bool m_WaitingForBin = false;
};

// The player character of layer "Crew" of the current playfield; null when there is none.
CPlayerCharacter* FindPlayerCharacter();
