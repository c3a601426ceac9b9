#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/floor/UpgradableSpriteAI.h"

#include <cstdint>

class CGroupPacifierUpgrade;
class CStation;

// Something that calms every customer at a kind of station (music at the waiting chairs, tea at the counter): once
// its upgrade is installed and a station of its type stands on the floor, the customers there lose hearts more
// slowly. Without its upgrade it leaves the floor.
class CGroupPacifier : public CUpgradableSpriteAI {
    TATTERLY_DECLARE_CLASS(CGroupPacifier)

public:
    CGroupPacifier() { ConstructMembers(); }
    ~CGroupPacifier() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    void RefreshAppearance() override;
    // The slot named "Group Pacifier Stationary".
    int32_t GetUpgradeSlot() const override;
    uint32_t GetSlotInstance() const override { return 0; }
    virtual bool IsActive() const { return true; }

    // Index in the station-type library; 0 is none.
    int32_t m_StationType = 0;

protected:
    CGroupPacifierUpgrade* GetGroupPacifierUpgrade() const;
    // Once, when a station of its type stands on the floor and its upgrade is installed: it stands at that station
    // and the customers there are calmed.
    void MoveToStation();
    // Lets the station type go, so that the pacifier is placed again at its next update.
    void Unregister();

private:
    bool m_Registered = false;
};

// A group pacifier bought per station instance, which the player may carry to the stations its upgrade allows.
class CGroupPacifierMovable : public CGroupPacifier {
    TATTERLY_DECLARE_CLASS(CGroupPacifierMovable)

public:
    CGroupPacifierMovable() { ConstructMembers(); }
    ~CGroupPacifierMovable() override { DestroyMembers(); }

    void Update(const CSpriteAIUpdateRecord& record) override;
    void OnMessage(CMessage& message) override;
    // The slot named "Group Pacifier Movable".
    int32_t GetUpgradeSlot() const override;
    uint32_t GetSlotInstance() const override { return m_StationInstance; }
    bool IsUnlocked() const override;
    bool IsActive() const override { return m_PlacedStationType != 0; }
    // Carried and let go over the station: placed there when its upgrade allows that station's type; false (the
    // pacifier stays where it stood) otherwise.
    bool DropAtStation(const CStation* station);

    uint32_t m_StationInstance = 0;
    // 0-based level index.
    uint32_t m_RequiredLevel = 0;

private:
    int32_t m_PlacedStationType = 0;
};
