#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"

#include <cstdint>

class CCustomer;
class CMicroGame;

// One kind of station on the shop floor (the waiting chair, the measuring stand, the cash register...): how long
// its service takes, what it earns, where the customer and the worker stand, and the rules customers and workers
// follow there. Stations, customers' wishes and upgrades refer to a type by its index in the station-type library.
class CStationType : public CObject {
    TATTERLY_DECLARE_CLASS(CStationType)

public:
    CStationType() { ConstructMembers(); }
    ~CStationType() override { DestroyMembers(); }

    // A customer has chosen this type as its next station; the cash register types send it on its way.
    virtual void OnCustomerWants(CCustomer* customer);
    // A customer has arrived at a station of this type.
    virtual void OnCustomerAt(CCustomer* customer);
    virtual bool IsCashRegister() const { return false; }

    // The run-time state the group pacifiers leave on a type; every level starts without it.
    void ResetRunTimeValues();

    CJString m_Name;
    // Indices in the global sequence list; 0 is none.
    int32_t m_GoToIconFrameIndex = 0;
    int32_t m_HelpMeIconFrameIndex = 0;
    float m_TimeToServiceCustomer = 2.0f;
    bool m_AutomaticlyMoveCustomerToStation = false;
    bool m_CanBeDoneWhenReturnsAreFull = false;
    // Owned; the prototype of the game played here, null for plain work.
    CMicroGame* m_MicroGame = nullptr;
    // Indices in the upgrade-slot library; 0 is none. A type with an upgrade slot has stations only where the
    // player bought them; the assistant slot holds this type's assistant.
    int32_t m_UpgradeSlot = 0;
    int32_t m_AssistantUpgradeSlot = 0;
    // Dollars added to the customer's revenue when it is served here.
    float m_Revenue = 0.0f;
    // Offsets from the station sprite's position, in pixels.
    float m_CustomerStandOffset[2] = {0.0f, 0.0f};
    float m_WorkerStandOffset[2] = {-35.0f, 95.0f};
    float m_HeartsToAddWhenWorkStarted = 0.0f;
    bool m_SupressWantedStationBalloon = false;
    float m_GroupPacifierOffset[2] = {0.0f, 0.0f};
    bool m_CanForceCustomerVisit = false;
    bool m_UsedToCalculateStationsToVisit = false;
    bool m_CustomersSitHere = false;
    bool m_CustomersStandBehindCounterHere = false;
    // Index in the station-type library.
    int32_t m_StationTypeToCheckForGroupPacifier = 0;
    bool m_AllowQueueWithNoCustomer = true;
    int32_t m_CustomerPropOffset[2] = {0, 0};
    bool m_DropPropOnTop = false;
    bool m_BlockedByFullReturnBin = false;

    // Set by the group pacifiers while a level runs; never saved.
    bool m_GroupPacifierRunning = false;
    float m_GroupPacifierSecondsPerHeart = 0.0f;
};

template <>
struct CObjectFileTraits<CStationType> {
    static constexpr CObjectFileKind kKind{"StationType.txt"};
};

// "Station Type": every "StationType.txt" file under "Resources", registered when first asked for and listed at
// its first lookup.
CObjectArrayTemplate<CStationType>* GetStationTypeArray();

// The library's entry at the index; null for 0 (none) and for an index past the library.
CStationType* FindStationType(int32_t index);

// Clears the group-pacifier state of every station type, as each level starts.
void ResetStationTypeRunTimeValues();
