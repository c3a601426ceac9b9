#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "game/framework/plugins/SpritePlugIn.h"

// The steps that level, tutorial and customer scripts use to steer the running shop. Each acts in the first update
// it gets and is done in that same update, so a sequence goes straight on. The switches set a level-control flag
// of the level being played; left at its default (false) a switch turns its feature off.

// Lets customers arrive, or stops their arrival.
class CControlCustomerSpawningSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlCustomerSpawningSpritePlugIn)

public:
    CControlCustomerSpawningSpritePlugIn() { ConstructMembers(); }
    ~CControlCustomerSpawningSpritePlugIn() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;

    bool m_AllowCustomersToSpawn = false;
};

// Lets customers lose hearts while they wait, or stops it.
class CControlCustomerHeartRateSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlCustomerHeartRateSpritePlugIn)

public:
    CControlCustomerHeartRateSpritePlugIn() { ConstructMembers(); }
    ~CControlCustomerHeartRateSpritePlugIn() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;

    bool m_EnableHeartRate = false;
};

// Sends one customer into the shop at once, when a waiting chair is free.
class CSpawnOneCustomerSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpawnOneCustomerSpritePlugIn)

public:
    CSpawnOneCustomerSpritePlugIn() { ConstructMembers(); }
    ~CSpawnOneCustomerSpritePlugIn() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;

    // Empty: "Customer" and its number.
    CJString m_ScriptingName;
    bool m_ForceRushed = false;
};

// Lets the player pick customers up, or stops it.
class CControlCustomerDraggingSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlCustomerDraggingSpritePlugIn)

public:
    CControlCustomerDraggingSpritePlugIn() { ConstructMembers(); }
    ~CControlCustomerDraggingSpritePlugIn() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;

    bool m_AllowCustomerDragging = false;
};

// Lets the player pick pacifiers up, or stops it.
class CControlPacifierPickupSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlPacifierPickupSpritePlugIn)

public:
    CControlPacifierPickupSpritePlugIn() { ConstructMembers(); }
    ~CControlPacifierPickupSpritePlugIn() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;

    bool m_AllowPacifierPickup = false;
};

// Takes the customer whose script this is off the shop floor and keeps it for the end-of-level screen, in the order
// customers finish.
class CSetCustomerForEndOfLevel : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSetCustomerForEndOfLevel)

public:
    CSetCustomerForEndOfLevel() { ConstructMembers(); }
    ~CSetCustomerForEndOfLevel() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;
};

// Lets the player queue work for the shopkeeper, or stops it.
class CControlPCQueuingSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlPCQueuingSpritePlugIn)

public:
    CControlPCQueuingSpritePlugIn() { ConstructMembers(); }
    ~CControlPCQueuingSpritePlugIn() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;

    bool m_AllowPCQueuing = false;
};

// Lets the returns bin fill up, or keeps it from being full.
class CControlReturnBinFullSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlReturnBinFullSpritePlugIn)

public:
    CControlReturnBinFullSpritePlugIn() { ConstructMembers(); }
    ~CControlReturnBinFullSpritePlugIn() override { DestroyMembers(); }
    void Update(CPlugInUpdateInfo& info) override;

    bool m_AllowToBeFull = false;
};
