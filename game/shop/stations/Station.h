#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/floor/UpgradableSpriteAI.h"

#include <cstdint>

class CCustomer;
class CMicroGame;
class CStationType;
class CStationUpgrade;

// One station on the shop floor (a waiting chair, a fitting stand, the cash register): the AI of its sprite. It
// names its station type and which of that type's stations it is, holds at most one customer, exists only where
// the player bought its upgrade (when its type asks for one) and from its required level on, and queues the player
// character when pressed.
class CStation : public CUpgradableSpriteAI {
    TATTERLY_DECLARE_CLASS(CStation)

public:
    CStation() { ConstructMembers(); }
    ~CStation() override;

    void Update(const CSpriteAIUpdateRecord& record) override;
    void PreDraw(const CSpriteAIDrawRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    void OnMessage(CMessage& message) override;

    void RefreshAppearance() override;
    int32_t GetUpgradeSlot() const override;
    uint32_t GetSlotInstance() const override { return m_StationInstance; }
    // From the level whose index is "Required Level" on.
    bool IsUnlocked() const override;

    // The finders walk every layer of the current playfield and every sprite of a layer in order, and take only
    // visible sprites whose first station AI answers.
    // The first station of the type that holds no customer or holds `customer`.
    static CStation* FindFreeOfType(int32_t stationType, const CCustomer* customer);
    static CStation* FindByType(int32_t stationType);
    static CStation* FindLowestInstanceOfType(int32_t stationType);
    // Whether the station's sprite is still on the current playfield: work queued for a station that left it is
    // dropped before its pointer is used.
    static bool IsStanding(const CStation* station);
    // The station whose sprite stands nearest to the point, at any distance; the first found on ties.
    static CStation* FindNearest(float x, float y);

    // Null when the type index names no loaded type.
    CStationType* GetStationType() const;
    // The installed upgrade when it is a station upgrade.
    CStationUpgrade* GetStationUpgrade() const;
    CCustomer* GetCustomer() const { return m_Customer; }
    // Places the customer here (sliding over `slideSeconds`, or at once for 0); on success the station holds it and
    // its upgrade's heart bonus is given with a balloon.
    bool AcceptCustomer(CCustomer* customer, float slideSeconds);
    // Forgets the customer, and the customer this station, when it is the one held.
    void Release(CCustomer* customer);
    // With null: whether any customer is here; with a customer: whether another one is.
    bool IsTaken(const CCustomer* customer) const;
    float GetServiceTime() const;
    float GetPatienceMultiplier() const;
    uint32_t GetExtraAcceptableItems() const;
    // Whether a hired assistant serves this station's type.
    bool HasAssistant() const;
    // The assistant of this station's type, when there is one, comes to serve the customer placed here.
    void QueueForAssistant();
    // The extra seconds an assistant works here in place of the station's micro-game; 0 without a station upgrade.
    float GetAssistantExtraTime() const;
    // Whether this start of work skips the station's micro-game, by the upgrade's skip fraction.
    bool TrySkipMicroGame();
    // The station type's micro-game when it is played at the level being played (from its "Minimum Level" on);
    // null otherwise.
    CMicroGame* GetMicroGamePlayed() const;
    // Whether work here must wait for the returns bin: it is full, and the station's type is blocked by a full bin
    // or its micro-game is fed from the returns.
    bool IsBlockedByFullReturnBin() const;
    // The upgrade's closed door over the station, while its customer is served.
    void DrawDoorClosed(CFrameInterface& frame);
    // While the level editor asks for them: where customers and the worker stand, and the group pacifier's place.
    void DrawEditorSpots(CFrameInterface& frame) const;
    // The spot where customers stand and the one where workers stand, in floor coordinates.
    void GetCustomerSpot(float& x, float& y) const;
    void GetWorkerSpot(float& x, float& y) const;
    // A press (or a release) on the station: a dragged customer is dropped here, else the player character is queued.
    bool HandleClick(bool isRelease);

    // Index in the station-type library.
    int32_t m_StationType = 0;
    uint32_t m_StationInstance = 0;
    // 0-based level index.
    uint32_t m_RequiredLevel = 0;
    float m_SkipCustomerCountdown = 0.0f;

private:
    CCustomer* m_Customer = nullptr;
    bool m_HighlightRequested = false;
    // Told to the game's makers once: the station stands where its worker cannot reach it.
    bool m_MisplacedReported = false;
};
