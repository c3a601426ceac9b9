#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/framework/plugins/SpritePlugIn.h"

#include <cstdint>

// What level and tutorial scripts tell the returns station. Each acts in its first update and is done at once;
// without a returns station on the shop floor it does nothing.

// Stops the bin's drops of returns, or lets them come again.
class CControlReturnGameBinFillingSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlReturnGameBinFillingSpritePlugIn)

public:
    CControlReturnGameBinFillingSpritePlugIn() { ConstructMembers(); }
    ~CControlReturnGameBinFillingSpritePlugIn() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    bool m_AllowBinToFill = false;
};

// Drops one tile of a chosen style into the bin.
class CSpawnReturnGameItemSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpawnReturnGameItemSpritePlugIn)

public:
    CSpawnReturnGameItemSpritePlugIn() { ConstructMembers(); }
    ~CSpawnReturnGameItemSpritePlugIn() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    // Tile style library index; 0 is none.
    int32_t m_TileStyle = 0;
};

// Chooses the power-up the next customer who checks out drops into the bin.
class CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn)

public:
    CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn() { ConstructMembers(); }
    ~CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    int32_t m_TileStyle = 0;
};

// Lets coins vanish after their time, or keeps them until clicked.
class CControlCoinTimeOutSpritePlugIn : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CControlCoinTimeOutSpritePlugIn)

public:
    CControlCoinTimeOutSpritePlugIn() { ConstructMembers(); }
    ~CControlCoinTimeOutSpritePlugIn() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;

    bool m_EnableTimeOut = false;
};
