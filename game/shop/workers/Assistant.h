#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/workers/Worker.h"

#include <cstdint>
#include <vector>

class CStation;

// A hired assistant: it waits at its home spot in layer "Crew" and, whenever a customer is placed at a station of
// its type, walks there, serves the customer on its own (a micro-game station without the game, a little longer)
// and walks back. A laundry assistant works the returns bin instead, clearing a group of tiles whenever the bin is
// too full. It stays on the floor only while its upgrade is installed.
class CAssistant : public CWorker {
    TATTERLY_DECLARE_CLASS(CAssistant)

public:
    enum EState : int32_t {
        kIdle = 0,
        kMovingToStation = 1,
        kWaitingForReturnBin = 2,
        kWorkingAtStation = 3,
        kMovingBack = 4,
    };

    CAssistant() { ConstructMembers(); }
    ~CAssistant() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    void RefreshAppearance() override;
    // The station type's "Assistant Upgrade Slot".
    int32_t GetUpgradeSlot() const override;
    // The first hired assistant and, before the second assistant's level, a later one look alike.
    CWorkerStyleSheet* GetStyleSheet() const override;

    // The first visible sprite of layer "Crew" whose first assistant AI serves the station type; null when none.
    static CAssistant* FindForStationType(int32_t stationType);
    // Appends the station to the work queue unless it is queued already.
    void QueueStation(CStation* station);
    bool IsLaundryAssistant() const;
    const std::vector<CStation*>& GetQueue() const { return m_Queue; }

    // Index in the worker style-sheet library: the look of a later hired assistant.
    int32_t m_WorkerStyleSheet2 = 0;
    // Index in the station-type library.
    int32_t m_StationType = 0;
    int32_t m_AssistantState = kIdle;
    float m_TimeSpentInState = 1.0f;

protected:
    virtual void UpdateLaundry(float dt);
    virtual void UpdateLaundryIdle();
    virtual void UpdateLaundryWorking();
    virtual void UpdateLaundryLeaving(float dt);
    virtual void UpdateServing(float dt);
    virtual void UpdateIdle();
    virtual void UpdateWaitingForBin();
    virtual void UpdateMovingToStation(float dt);
    virtual void UpdateMovingBack(float dt);
    virtual void UpdateWorking();

private:
    void SetState(int32_t state);
    float GetWalkingSpeed() const;
    // Moves the sprite toward the point by at most `step` pixels; true on arrival. Keeps the walking direction.
    bool WalkTowards(const CFPoint& target, float step);
    // Whether the first hired assistant is this one.
    bool IsFirstAssistant() const;

    // Not owned: the stations keep their sprites on the floor, and a station that leaves the floor is dropped.
    std::vector<CStation*> m_Queue;
    CFPoint m_Home{9999.0f, 9999.0f};
    CFPoint m_Direction{};
};
