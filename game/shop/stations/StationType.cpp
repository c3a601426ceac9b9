/*
 * Declares the properties of a station type, holds the library of all types and gives checked
 * access to its entries. The library is created on the first call of GetStationTypeArray, and the
 * property that refers to another type, FindStationType and the reset at level start all go
 * through that one instance. Run-time state set on a type during a level lives in the same objects
 * as its saved settings, which is why it has to be cleared separately.
 */
#include "game/shop/stations/StationType.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/ContentChoice.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/progression/upgrades/UpgradeSlot.h"

namespace {

// Slot 0 is none: a station whose type names no slot exists without an upgrade.
CListProperty* NewUpgradeSlotChoice(const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    return NewChoiceOfNone(displayName, memberOffset, valueSize, GetUpgradeSlotArray());
}

// Flags are listed unless the caller passes another kind, as the flag about full returns does with
// kPropertyHidden.
void AddFlag(CClassInfo* classInfo, const char* displayName, int32_t memberOffset, int32_t valueSize, bool byDefault,
             int32_t kind = kPropertyListed)
{
    classInfo->AddProperty(new CBoolProperty(displayName, memberOffset, valueSize, kind, byDefault, nullptr));
}

void RegisterStationType(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CJStringProperty("Name", TATTERLY_MEMBER(CStationType, m_Name), kPropertyListed, "default", nullptr, 1));
    classInfo->AddProperty(
        NewSequenceChoice("Go To Icon Frame Index", TATTERLY_MEMBER(CStationType, m_GoToIconFrameIndex)));
    classInfo->AddProperty(
        NewSequenceChoice("Help Me Icon Frame Index", TATTERLY_MEMBER(CStationType, m_HelpMeIconFrameIndex)));
    // The default of 2 seconds is also the member's initialiser in the header. They are separate
    // literals, so a change to one needs the same change to the other to keep them equal; the same
    // holds for the worker offset below.
    classInfo->AddProperty(new CFloatProperty("Time To Service Customer", "Seconds",
                                              TATTERLY_MEMBER(CStationType, m_TimeToServiceCustomer),
                                              kPropertyListed, 2.0f, nullptr, 0.0f, 0.0f, 1.0f));
    AddFlag(classInfo, "Automaticly Move Customer To Station",
            TATTERLY_MEMBER(CStationType, m_AutomaticlyMoveCustomerToStation), false);
    AddFlag(classInfo, "Can Be Done When Returns Are Full",
            TATTERLY_MEMBER(CStationType, m_CanBeDoneWhenReturnsAreFull), false, kPropertyHidden);
    // The property takes CMicroGame's class info, so the full class must be included here although
    // the header only forward-declares it. The default is null, which leaves the type with plain
    // work.
    classInfo->AddProperty(new CPObjectProperty("Micro Game", TATTERLY_MEMBER(CStationType, m_MicroGame),
                                                CMicroGame::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(NewUpgradeSlotChoice("Upgrade Slot", TATTERLY_MEMBER(CStationType, m_UpgradeSlot)));
    classInfo->AddProperty(
        NewUpgradeSlotChoice("Assistant Upgrade Slot", TATTERLY_MEMBER(CStationType, m_AssistantUpgradeSlot)));
    classInfo->AddProperty(new CFloatProperty("Revenue", "$ per customer", TATTERLY_MEMBER(CStationType, m_Revenue),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFPointProperty("Customer Stand Offset",
                                               TATTERLY_MEMBER(CStationType, m_CustomerStandOffset), kPropertyListed,
                                               0.0f, 0.0f, nullptr));
    // With the default offset, a station sprite at (400, 300) has its worker at (365, 395): 35
    // pixels along x below the sprite's position and 95 along y above it in value.
    classInfo->AddProperty(new CFPointProperty("Worker Stand Offset",
                                               TATTERLY_MEMBER(CStationType, m_WorkerStandOffset), kPropertyListed,
                                               -35.0f, 95.0f, nullptr));
    classInfo->AddProperty(new CFloatProperty("Hearts To Add When Work Started", "hearts",
                                              TATTERLY_MEMBER(CStationType, m_HeartsToAddWhenWorkStarted),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
    AddFlag(classInfo, "Supress Wanted Station Balloon",
            TATTERLY_MEMBER(CStationType, m_SupressWantedStationBalloon), false);
    classInfo->AddProperty(new CFPointProperty("Group Pacifier Offset",
                                               TATTERLY_MEMBER(CStationType, m_GroupPacifierOffset), kPropertyListed,
                                               0.0f, 0.0f, nullptr));
    AddFlag(classInfo, "Can Force Customer Visit", TATTERLY_MEMBER(CStationType, m_CanForceCustomerVisit), false);
    AddFlag(classInfo, "Used To Calculate Stations To Visit",
            TATTERLY_MEMBER(CStationType, m_UsedToCalculateStationsToVisit), false);
    AddFlag(classInfo, "Customers Sit Here", TATTERLY_MEMBER(CStationType, m_CustomersSitHere), false);
    AddFlag(classInfo, "Customers Stand Behind Counter Here",
            TATTERLY_MEMBER(CStationType, m_CustomersStandBehindCounterHere), false);
    // The choices are the very library that holds these types, so the value is an index among the
    // type's own siblings. Only the library's pointer is passed; no entry is looked up during
    // registration.
    classInfo->AddProperty(new CListProperty("Station Type To Check For Group Pacifier",
                                             TATTERLY_MEMBER(CStationType, m_StationTypeToCheckForGroupPacifier),
                                             GetStationTypeArray(), kPropertyListed, nullptr, nullptr));
    // The only flag in this function registered as true, in line with its initialiser in the
    // header.
    AddFlag(classInfo, "Allow Queue With No Customer", TATTERLY_MEMBER(CStationType, m_AllowQueueWithNoCustomer),
            true);
    classInfo->AddProperty(new CPointProperty("Customer Prop Offset",
                                              TATTERLY_MEMBER(CStationType, m_CustomerPropOffset), kPropertyListed, 0,
                                              0, nullptr));
    AddFlag(classInfo, "Drop Prop On Top", TATTERLY_MEMBER(CStationType, m_DropPropOnTop), false);
    AddFlag(classInfo, "Blocked By Full Return Bin", TATTERLY_MEMBER(CStationType, m_BlockedByFullReturnBin), false);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStationType, CObject, 1.0f, &RegisterStationType)

void CStationType::OnCustomerWants(CCustomer*) {}

// Like OnCustomerWants above, an empty default: a derived type overrides the hook it needs and
// loses nothing by not calling the base.
void CStationType::OnCustomerAt(CCustomer*) {}

// Restores the values a newly constructed type has. ResetStationTypeRunTimeValues relies on this
// match when it passes over types that are not loaded. A new run-time field must be cleared here
// too, or its value would carry over into the next level.
void CStationType::ResetRunTimeValues()
{
    m_GroupPacifierRunning = false;
    m_GroupPacifierSecondsPerHeart = 0.0f;
}

CObjectArrayTemplate<CStationType>* GetStationTypeArray()
{
    // A function-local static is built on the first call, so code that asks for the library during
    // static initialisation still gets a constructed object. Every later call returns the same
    // one.
    static CObjectArrayTemplate<CStationType> library("Station Type", "Resources");
    return &library;
}

CStationType* FindStationType(int32_t index)
{
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    // Negative indices are refused together with 0, and the count is cast so that the comparison
    // is between signed values. With a count of 5, indices 1 to 4 give a type, while -1, 0 and 5
    // give null.
    if (index <= 0 || index >= static_cast<int32_t>(types.GetCount()))
        return nullptr;
    return types.GetAt(index);
}

// Call this before anything sets group-pacifier state for the new level, since whatever is set by
// then is wiped.
void ResetStationTypeRunTimeValues()
{
    // A type not read yet starts without that state when it is read, so nothing is loaded for the reset.
    CObjectArrayTemplate<CStationType>& types = *GetStationTypeArray();
    // The walk starts at 0, an entry FindStationType never returns, so it uses GetAt directly.
    for (int32_t i = 0; i < static_cast<int32_t>(types.GetCount()); ++i)
        if (types.IsItemLoaded(i))
            types.GetAt(i)->ResetRunTimeValues();
}
