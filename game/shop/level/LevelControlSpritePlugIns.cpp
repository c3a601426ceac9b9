/*
 * Implements the script steps that steer the level being played. The switch steps differ only in
 * which flag of CLevelOptions they write, so they share one registration helper and one update
 * helper. The other two act on customers: one asks for a new arrival, the other moves a finished
 * customer from the "Customers" layer to the level's own list. Each step reports itself done in
 * its first update, even when there was nothing to act on, so a script never stalls here.
 */
#include "game/shop/level/LevelControlSpritePlugIns.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerArrival.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelOptions.h"

namespace {

// Registers the one property a switch has. TATTERLY_MEMBER fills two parameters at once, the
// member's offset and its size, which is why the calls below seem to pass one argument too few.
void AddSwitch(CClassInfo* classInfo, const char* displayName, int32_t memberOffset, int32_t valueSize)
{
    classInfo->SetCategory("Level Control");
    classInfo->AddProperty(new CBoolProperty(displayName, memberOffset, valueSize, kPropertyListed, false, nullptr));
}

// A switch's step: the level's flag says whether the feature is off. Without a level being played nothing changes.
void SwitchLevelFlag(bool CLevelOptions::*disabled, bool allow, CPlugInUpdateInfo& info)
{
    // The flags are stored the other way round from the switches: allowing stores false,
    // forbidding stores true. The write goes to whatever level GetCurrent answers, which is the
    // running clone while one is held.
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        level->*disabled = !allow;
    // Set outside the test for a level, so the script moves on even when no flag could be written.
    info.m_Done = true;
}

void RegisterSpawningSwitch(CClassInfo* classInfo)
{
    AddSwitch(classInfo, "Allow Customers To Spawn",
              TATTERLY_MEMBER(CControlCustomerSpawningSpritePlugIn, m_AllowCustomersToSpawn));
}

void RegisterHeartRateSwitch(CClassInfo* classInfo)
{
    AddSwitch(classInfo, "Enable Heart Rate", TATTERLY_MEMBER(CControlCustomerHeartRateSpritePlugIn, m_EnableHeartRate));
}

void RegisterSpawnOneCustomer(CClassInfo* classInfo)
{
    classInfo->SetCategory("Level Control");
    classInfo->AddProperty(new CJStringProperty("Scripting Name",
                                                TATTERLY_MEMBER(CSpawnOneCustomerSpritePlugIn, m_ScriptingName),
                                                kPropertyListed, "", nullptr, 1));
    classInfo->AddProperty(new CBoolProperty("Force Rushed", TATTERLY_MEMBER(CSpawnOneCustomerSpritePlugIn, m_ForceRushed),
                                             kPropertyListed, false, nullptr));
}

void RegisterDraggingSwitch(CClassInfo* classInfo)
{
    AddSwitch(classInfo, "Allow Customer Dragging",
              TATTERLY_MEMBER(CControlCustomerDraggingSpritePlugIn, m_AllowCustomerDragging));
}

void RegisterPacifierSwitch(CClassInfo* classInfo)
{
    AddSwitch(classInfo, "Allow Pacifier Pickup",
              TATTERLY_MEMBER(CControlPacifierPickupSpritePlugIn, m_AllowPacifierPickup));
}

void RegisterQueuingSwitch(CClassInfo* classInfo)
{
    AddSwitch(classInfo, "Allow PC Queuing", TATTERLY_MEMBER(CControlPCQueuingSpritePlugIn, m_AllowPCQueuing));
}

void RegisterReturnBinSwitch(CClassInfo* classInfo)
{
    AddSwitch(classInfo, "Allow To Be Full", TATTERLY_MEMBER(CControlReturnBinFullSpritePlugIn, m_AllowToBeFull));
}

// This step has no settings of its own, so registration gives the class its category and nothing
// more.
void RegisterSetCustomerForEndOfLevel(CClassInfo* classInfo)
{
    classInfo->SetCategory("Level Control");
}

} // namespace

// Each class is paired with the function that registers its members. The offsets in that function
// are those of its own class, so a wrong pairing would make a property read and write other bytes
// of the object.
TATTERLY_IMPLEMENT_CLASS(CControlCustomerSpawningSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterSpawningSwitch)
TATTERLY_IMPLEMENT_CLASS(CControlCustomerHeartRateSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterHeartRateSwitch)
TATTERLY_IMPLEMENT_CLASS(CSpawnOneCustomerSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterSpawnOneCustomer)
TATTERLY_IMPLEMENT_CLASS(CControlCustomerDraggingSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterDraggingSwitch)
TATTERLY_IMPLEMENT_CLASS(CControlPacifierPickupSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterPacifierSwitch)
TATTERLY_IMPLEMENT_CLASS(CSetCustomerForEndOfLevel, CSpritePlugIn, 1.0f, &RegisterSetCustomerForEndOfLevel)
TATTERLY_IMPLEMENT_CLASS(CControlPCQueuingSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterQueuingSwitch)
TATTERLY_IMPLEMENT_CLASS(CControlReturnBinFullSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterReturnBinSwitch)

void CControlCustomerSpawningSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    SwitchLevelFlag(&CLevelOptions::m_CustomerSpawningDisabled, m_AllowCustomersToSpawn, info);
}

void CControlCustomerHeartRateSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    SwitchLevelFlag(&CLevelOptions::m_CustomerHeartRateDisabled, m_EnableHeartRate, info);
}

void CControlCustomerDraggingSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    SwitchLevelFlag(&CLevelOptions::m_CustomerDraggingDisabled, m_AllowCustomerDragging, info);
}

void CControlPacifierPickupSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    SwitchLevelFlag(&CLevelOptions::m_PacifierPickupDisabled, m_AllowPacifierPickup, info);
}

void CControlPCQueuingSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    SwitchLevelFlag(&CLevelOptions::m_PCQueuingDisabled, m_AllowPCQueuing, info);
}

// The returns station reads the level's flag each time it would count its bin full.
void CControlReturnBinFullSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    SwitchLevelFlag(&CLevelOptions::m_ReturnBinFullDisabled, m_AllowToBeFull, info);
}

void CSpawnOneCustomerSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    // With every waiting chair taken no one comes, and the step is still done.
    SpawnCustomer(m_ScriptingName, m_ForceRushed);
    info.m_Done = true;
}

// Moves the sprite that runs this script from the shop floor to the level's list of finished
// customers. The order matters: the sprite is found, shown, taken off the layer, kept by the level
// and marked, and only then is the layer counted to see whether one customer is left.
void CSetCustomerForEndOfLevel::Update(CPlugInUpdateInfo& info)
{
    // Done is set before the early returns, so a step without a sprite, a layer or a level still
    // ends.
    info.m_Done = true;
    CSprite* const sprite = GetSprite();
    CPlayfield* const playfield = GetCurrentPlayfield();
    CPlayfieldLayer* const customers = playfield ? playfield->FindLayer("Customers") : nullptr;
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (!sprite || !customers || !level)
        return;
    CSpriteList& sprites = customers->GetSprites();
    // A sprite that is no longer on the layer is left alone, so a second run of this step cannot
    // enter the same customer twice.
    const int32_t at = sprites.IndexOf(sprite);
    if (at < 0)
        return;
    // A customer whose hearts ran out was hidden when it left; the end-of-level screen shows it again.
    sprite->SetVisible(true);
    // The sprite is used again below, so this removal must only take it out of the list and not
    // delete it.
    sprites.RemoveAt(at);
    level->KeepCustomerServedOrLost(sprite);
    // A sprite without a CCustomer AI is still kept by the level; it just has nothing to mark.
    if (auto* const customer = dynamic_cast<CCustomer*>(sprite->GetAI()))
        customer->SetTakenOffFloor(true);
    // The sign is tested first because a negative count cast to unsigned would become huge: -1
    // turns into 4294967295. The layer is counted after the removal. With 12 customers due, 12
    // spawned and two on the layer, the first to leave makes the count 1 and sends the message;
    // the second makes it 0 and sends nothing.
    if (level->m_CustomersSpawned >= 0 && static_cast<uint32_t>(level->m_CustomersSpawned) == level->m_Customers &&
        sprites.GetCount() == 1)
        BroadcastOnFloor("OnlyLastCustomerInStore");
}
