/*
 * Registers four sprite plug-ins with the class system and gives each an Update that hands one
 * setting to the returns game. The Register functions publish the member that holds the setting,
 * and the class macros take them by address. Each Update looks the game up afresh and sets m_Done
 * whether or not it found one, so a command given while there is no game is dropped, not tried
 * again later.
 */
#include "game/shop/returns/ReturnsGamePlugIns.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/ListProperty.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/tiles/TileStyleSheet.h"

namespace {

// Both plug-ins that choose a tile style build their property here, so the two treat index 0
// alike.
CListProperty* NewReturnsTileStyleChoice(const char* name, int32_t offset, int32_t size)
{
    auto* const choice =
        new CListProperty(name, offset, size, GetTileStyleSheetArray(), kPropertyListed, nullptr, nullptr);
    choice->SetZeroMeansNone(true);
    return choice;
}

void RegisterBinFillingPlugIn(CClassInfo* classInfo)
{
    using Filling = CControlReturnGameBinFillingSpritePlugIn;
    // The default false repeats the member's initialiser in the header; change both together.
    classInfo->AddProperty(new CBoolProperty("Allow Bin To Fill", TATTERLY_MEMBER(Filling, m_AllowBinToFill),
                                             kPropertyListed, false, nullptr));
}

void RegisterSpawnItemPlugIn(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        NewReturnsTileStyleChoice("Tile Style", TATTERLY_MEMBER(CSpawnReturnGameItemSpritePlugIn, m_TileStyle)));
}

void RegisterNextPowerUpPlugIn(CClassInfo* classInfo)
{
    classInfo->AddProperty(NewReturnsTileStyleChoice(
        "Tile Style", TATTERLY_MEMBER(CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn, m_TileStyle)));
}

void RegisterCoinTimeOutPlugIn(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CBoolProperty("Enable Time Out",
                                             TATTERLY_MEMBER(CControlCoinTimeOutSpritePlugIn, m_EnableTimeOut),
                                             kPropertyListed, false, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CControlReturnGameBinFillingSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterBinFillingPlugIn)
TATTERLY_IMPLEMENT_CLASS(CSpawnReturnGameItemSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterSpawnItemPlugIn)
TATTERLY_IMPLEMENT_CLASS(CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn, CSpritePlugIn, 1.0f,
                         &RegisterNextPowerUpPlugIn)
TATTERLY_IMPLEMENT_CLASS(CControlCoinTimeOutSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterCoinTimeOutPlugIn)

void CControlReturnGameBinFillingSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    // The property says "allow" while the game is told "disabled", hence the negation: left at its
    // default of false, the plug-in passes true and stops the filling.
    if (CReturnsGame* const returns = FindReturnsGame())
        returns->SetBinFillingDisabled(!m_AllowBinToFill);
    info.m_Done = true;
}

void CSpawnReturnGameItemSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    // The index goes over as it stands, 0 included, so SpawnTile has to deal with a style of none.
    if (CReturnsGame* const returns = FindReturnsGame())
        returns->SpawnTile(m_TileStyle);
    info.m_Done = true;
}

void CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    if (CReturnsGame* const returns = FindReturnsGame())
        returns->SetNextPowerUpStyle(m_TileStyle);
    info.m_Done = true;
}

void CControlCoinTimeOutSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    // Negated as for the bin: the default false passes true, which turns the coins' time-out off.
    if (CReturnsGame* const returns = FindReturnsGame())
        returns->SetCoinTimeOutDisabled(!m_EnableTimeOut);
    info.m_Done = true;
}
