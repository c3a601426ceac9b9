/*
 * Hands the class information of the listed shop and progression types to the class register, then
 * calls four getters for dynamic properties. The run is a fixed straight line: nothing is tested,
 * nothing is returned and no state is kept here. Each entry refers to its class directly, which
 * ties the class to the program even when no other code mentions it. The includes supply the
 * declarations, and one header may serve several entries. A new reflected class therefore needs
 * both a declaration from the includes and an entry of its own in the list.
 */
#include "game/shop/ShopAndProgressionClasses.h"

#include "object/classes/ClassInfoList.h"
#include "game/progression/levels/LevelSetUserMade.h"
#include "game/progression/levels/LevelTimer.h"
#include "game/progression/levels/LevelTimerOptions.h"
#include "game/progression/hud/HUD.h"
#include "game/progression/messages/IllegalMoveMessage.h"
#include "game/progression/messages/IllegalMoveMessageOptions.h"
#include "game/progression/music/SpritePlugInPlaySongLooping.h"
#include "game/progression/music/SpritePlugInPlaySongOnceAndQueueNextSong.h"
#include "game/progression/music/SpritePlugInStopMusic.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/advice/Advice.h"
#include "game/progression/advice/AdviceNotUsingUpgradeInSlot.h"
#include "game/progression/advice/AdviceShouldPurchaseUpgradeForSlot.h"
#include "game/progression/advice/AdviceHistory.h"
#include "game/progression/advice/AdviceOptions.h"
#include "game/progression/credits/CreditLine.h"
#include "game/progression/credits/CreditsData.h"
#include "game/progression/help/HelpWindowOptions.h"
#include "game/progression/loading/LoadingFeedbackDisplayOptions.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/store/ShoppingOptions.h"
#include "game/progression/state/GameState.h"
#include "game/progression/state/PurchasedUpgradeInfo.h"
#include "game/progression/state/SlotState.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/story/StoryOptions.h"
#include "game/progression/story/StoryPage.h"
#include "game/progression/tutorials/SetLevelTextSpritePlugIn.h"
#include "game/progression/tutorials/ShowTutorialPopUpSpritePlugIn.h"
#include "game/progression/tutorials/Tutorial.h"
#include "game/progression/tutorials/TutorialDisplayOptions.h"
#include "game/progression/endoflevel/EndOfLevelOptions.h"
#include "game/progression/endoflevel/FrameOverlayCustomerRow.h"
#include "game/progression/endoflevel/SpritePlugInRevealCustomers.h"
#include "game/progression/hud/HudOptions.h"
#include "game/progression/worldmap/FrameOverlayStarOverlay.h"
#include "game/progression/hud/TipsOptions.h"
#include "game/progression/tutorials/TutorialHistory.h"
#include "game/progression/tutorials/TutorialPopUpSpriteAI.h"
#include "game/progression/store/ShoppingUpgradeButton.h"
#include "game/progression/dressup/DressUpButton.h"
#include "game/progression/dressup/DressUpTab.h"
#include "game/progression/dressup/InvisibleSpriteAI.h"
#include "game/progression/dressup/Mannequin.h"
#include "game/progression/upgrades/Upgrade.h"
#include "game/progression/upgrades/UpgradeRecommendation.h"
#include "game/progression/upgrades/UpgradeSlot.h"
#include "game/shop/backgrounds/BackgroundStyleSheet.h"
#include "game/shop/backgrounds/PokeAudio.h"
#include "game/shop/backgrounds/Scenery.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/CustomerOptions.h"
#include "game/shop/customers/CustomerStyleSheet.h"
#include "game/shop/floor/UpgradableSpriteAI.h"
#include "game/shop/goods/Character.h"
#include "game/shop/goods/Item.h"
#include "game/shop/goods/ItemType.h"
#include "game/shop/goods/Outfit.h"
#include "game/shop/level/LevelControlSpritePlugIns.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/microgames/MicroGame.h"
#include "game/shop/microgames/AlterationsMicroGame.h"
#include "game/shop/microgames/AlterationsMicroGameCanvas.h"
#include "game/shop/microgames/ClippedSpriteAI.h"
#include "game/shop/microgames/CloseMicroGameSpritePlugIn.h"
#include "game/shop/microgames/DraggableSpritePlugIn.h"
#include "game/shop/microgames/DropZoneSpriteAI.h"
#include "game/shop/microgames/FaceMicroGame.h"
#include "game/shop/microgames/HairMicroGame.h"
#include "game/shop/microgames/HoverButtonSpritePlugIn.h"
#include "game/shop/microgames/MeasurementsMicroGame.h"
#include "game/shop/microgames/MeasurementsMicroGameCanvas.h"
#include "game/shop/microgames/MicroGameButton.h"
#include "game/shop/microgames/MoveToSpritePlugIn.h"
#include "game/shop/microgames/TorsoMicroGame.h"
#include "game/shop/pacifiers/GroupPacifier.h"
#include "game/shop/pacifiers/GroupPacifierUpgrade.h"
#include "game/shop/pacifiers/Pacifier.h"
#include "game/shop/pacifiers/PacifierUpgrade.h"
#include "game/shop/periods/Period.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/shop/returns/ReturnsGamePlugIns.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/stations/CashRegisterStationType.h"
#include "game/shop/stations/Station.h"
#include "game/shop/stations/StationOptions.h"
#include "game/shop/stations/StationType.h"
#include "game/shop/stations/StationUpgrade.h"
#include "game/shop/tiles/BoardPowerUpTiles.h"
#include "game/shop/tiles/CoinPowerUpTile.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/shop/tiles/PowerUpTile.h"
#include "game/shop/tiles/Tile.h"
#include "game/shop/tiles/TileStyleSheet.h"
#include "game/shop/workers/Assistant.h"
#include "game/shop/workers/AssistantUpgrade.h"
#include "game/shop/workers/PlayerCharacter.h"
#include "game/shop/workers/PlayerCharacterUpgrade.h"
#include "game/shop/workers/Worker.h"
#include "game/shop/workers/WorkerStyleSheet.h"

// Each class is passed by the address of its SGetClassInfo member, so no instance is created in
// order to describe a type. The classes come before the dynamic properties, so when the first
// property getter runs, the whole class list has already been handed over. Keep new class entries
// above that last block to preserve this.
void RegisterShopAndProgressionClasses()
{
    // shop/backgrounds/
    RegisterClass(&CBackgroundStyleSheet::SGetClassInfo);
    // The backgrounds folder also supplies PokeAudio.h, but that header serves the first of the
    // dynamic properties at the end of the function, so it has no class entry in this group.
    RegisterClass(&CScenery::SGetClassInfo);
    // shop/customers/
    RegisterClass(&CCustomer::SGetClassInfo);
    RegisterClass(&CCustomerOptions::SGetClassInfo);
    // A customer, the customer options and the customer style sheet are separate types with
    // separate class information, so each takes its own call.
    RegisterClass(&CCustomerStyleSheet::SGetClassInfo);
    // shop/floor/
    RegisterClass(&CUpgradableSpriteAI::SGetClassInfo);
    // shop/goods/
    RegisterClass(&CCharacter::SGetClassInfo);
    RegisterClass(&CItem::SGetClassInfo);
    // CItem and CItemType are two classes, not two names for one. Data that names one of them
    // needs that very class to be known, so neither entry stands in for the other.
    RegisterClass(&CItemType::SGetClassInfo);
    RegisterClass(&COutfit::SGetClassInfo);
    // shop/level/
    RegisterClass(&CLevelOptions::SGetClassInfo);
    RegisterClass(&CLevelPlayStats::SGetClassInfo);
    // This plug-in and the seven after it have no includes under their own names;
    // LevelControlSpritePlugIns.h is the plug-in header included from the level folder. One
    // include can declare them all, but registration still goes class by class, so a ninth plug-in
    // would need a ninth call.
    RegisterClass(&CControlCustomerSpawningSpritePlugIn::SGetClassInfo);
    RegisterClass(&CControlCustomerHeartRateSpritePlugIn::SGetClassInfo);
    RegisterClass(&CSpawnOneCustomerSpritePlugIn::SGetClassInfo);
    RegisterClass(&CControlCustomerDraggingSpritePlugIn::SGetClassInfo);
    RegisterClass(&CControlPacifierPickupSpritePlugIn::SGetClassInfo);
    // The name lacks the SpritePlugIn ending of its neighbours, so a search for that ending passes
    // over this entry.
    RegisterClass(&CSetCustomerForEndOfLevel::SGetClassInfo);
    RegisterClass(&CControlPCQueuingSpritePlugIn::SGetClassInfo);
    RegisterClass(&CControlReturnBinFullSpritePlugIn::SGetClassInfo);
    // shop/microgames/
    RegisterClass(&CMicroGame::SGetClassInfo);
    RegisterClass(&CMicroGameButton::SGetClassInfo);
    RegisterClass(&CCloseMicroGameSpritePlugIn::SGetClassInfo);
    RegisterClass(&CMeasurementsMicroGame::SGetClassInfo);
    RegisterClass(&CMeasurementsMicroGameCanvas::SGetClassInfo);
    // CMeasurementsPath has no include under its own name, so its declaration arrives through
    // another header. Before removing an include that seems to serve no entry, check for classes
    // like this one that depend on it.
    RegisterClass(&CMeasurementsPath::SGetClassInfo);
    RegisterClass(&CFaceMicroGame::SGetClassInfo);
    RegisterClass(&CDraggableSpritePlugIn::SGetClassInfo);
    RegisterClass(&CMoveToSpritePlugIn::SGetClassInfo);
    // Games, buttons, canvases, sprite plug-ins and sprite AIs stand mixed in this group. The
    // register takes them all through the same call, so the kind of class makes no difference to
    // how an entry is written.
    RegisterClass(&CDropZoneSpriteAI::SGetClassInfo);
    RegisterClass(&CHairMicroGame::SGetClassInfo);
    RegisterClass(&CAlterationsMicroGame::SGetClassInfo);
    RegisterClass(&CAlterationsMicroGameCanvas::SGetClassInfo);
    RegisterClass(&CClippedSpriteAI::SGetClassInfo);
    RegisterClass(&CTorsoMicroGame::SGetClassInfo);
    RegisterClass(&CHoverButtonSpritePlugIn::SGetClassInfo);
    // shop/pacifiers/
    RegisterClass(&CPacifier::SGetClassInfo);
    RegisterClass(&CPacifierUpgrade::SGetClassInfo);
    RegisterClass(&CGroupPacifier::SGetClassInfo);
    RegisterClass(&CGroupPacifierUpgrade::SGetClassInfo);
    // The movable group pacifier has its own pair of entries, the pacifier and its upgrade, just
    // as the two plain kinds above do. A further variant with an upgrade class would likewise need
    // two calls.
    RegisterClass(&CGroupPacifierMovable::SGetClassInfo);
    RegisterClass(&CGroupPacifierMovableUpgrade::SGetClassInfo);
    // shop/periods/
    RegisterClass(&CPeriod::SGetClassInfo);
    // shop/returns/
    RegisterClass(&CReturnsGame::SGetClassInfo);
    RegisterClass(&CReturnsUpgrade::SGetClassInfo);
    // This plug-in and the three after it are grouped with the returns game, including those whose
    // names speak of power-up style and coin time-out. Look for those two here and not among the
    // tiles.
    RegisterClass(&CControlReturnGameBinFillingSpritePlugIn::SGetClassInfo);
    RegisterClass(&CSpawnReturnGameItemSpritePlugIn::SGetClassInfo);
    RegisterClass(&CPowerUpStyleForNextCustomerCheckedOutSpritePlugIn::SGetClassInfo);
    RegisterClass(&CControlCoinTimeOutSpritePlugIn::SGetClassInfo);
    // shop/stations/
    RegisterClass(&CStation::SGetClassInfo);
    RegisterClass(&CStationOptions::SGetClassInfo);
    RegisterClass(&CStationType::SGetClassInfo);
    RegisterClass(&CCashRegisterStationType::SGetClassInfo);
    // The cash register line is a class beside the cash register, with no include under its own
    // name, so the declaration comes in with another header.
    RegisterClass(&CCashRegisterLineStationType::SGetClassInfo);
    RegisterClass(&CStationUpgrade::SGetClassInfo);
    // shop/tiles/
    RegisterClass(&CTile::SGetClassInfo);
    RegisterClass(&CTileStyleSheet::SGetClassInfo);
    RegisterClass(&CPowerUpTile::SGetClassInfo);
    // The remove-color, remove-area, shuffle and sort tiles have no includes under their own
    // names; BoardPowerUpTiles.h stands in the include list where theirs would be. The coin tile
    // after them does have a header of its own.
    RegisterClass(&CRemoveColorPowerUpTile::SGetClassInfo);
    RegisterClass(&CRemoveAreaPowerUpTile::SGetClassInfo);
    RegisterClass(&CShufflePowerUpTile::SGetClassInfo);
    RegisterClass(&CSortPowerUpTile::SGetClassInfo);
    RegisterClass(&CCoinPowerUpTile::SGetClassInfo);
    // The grid game's options and board are listed with the tiles because the groups follow the
    // folders of the headers, and theirs lie in the tiles folder.
    RegisterClass(&CGridGameOptions::SGetClassInfo);
    RegisterClass(&CGridGameBoard::SGetClassInfo);
    // shop/workers/
    RegisterClass(&CAssistant::SGetClassInfo);
    RegisterClass(&CAssistantUpgrade::SGetClassInfo);
    // The laundry assistant's upgrade is a class apart from the assistant's upgrade above, so it
    // is registered in addition to it and does not replace it.
    RegisterClass(&CLaundryAssistantUpgrade::SGetClassInfo);
    RegisterClass(&CPlayerCharacter::SGetClassInfo);
    RegisterClass(&CPlayerCharacterUpgrade::SGetClassInfo);
    RegisterClass(&CWorker::SGetClassInfo);
    RegisterClass(&CWorkerStyleSheet::SGetClassInfo);
    // progression/levels/
    RegisterClass(&CLevelSet::SGetClassInfo);
    // Only the user-made level set has an include under its own name; the declaration of
    // CLevelSet, registered just before, reaches this code through another header.
    RegisterClass(&CLevelSetUserMade::SGetClassInfo);
    RegisterClass(&CLevelTimer::SGetClassInfo);
    RegisterClass(&CLevelTimerOptions::SGetClassInfo);
    // progression/hud/
    RegisterClass(&CHUD::SGetClassInfo);
    // progression/advice/
    RegisterClass(&CAdvice::SGetClassInfo);
    RegisterClass(&CAdviceShouldPurchaseUpgradeForSlot::SGetClassInfo);
    RegisterClass(&CAdviceNotUsingUpgradeInSlot::SGetClassInfo);
    RegisterClass(&CAdviceOptions::SGetClassInfo);
    RegisterClass(&CAdviceHistory::SGetClassInfo);
    // CAdviceHistory and CAdviceWorkVariables each take part twice in this function: as a class
    // here, and through a property getter at the end. When one of them is renamed or removed, both
    // places have to change together.
    RegisterClass(&CAdviceWorkVariables::SGetClassInfo);
    // progression/credits/
    RegisterClass(&CCreditLine::SGetClassInfo);
    // The text and image kinds of credit line are registered one by one beside CCreditLine, so a
    // third kind would need its own entry too.
    RegisterClass(&CTextCreditLine::SGetClassInfo);
    RegisterClass(&CImageCreditLine::SGetClassInfo);
    RegisterClass(&CCreditsData::SGetClassInfo);
    // progression/help/
    RegisterClass(&CHelpWindowOptions::SGetClassInfo);
    // progression/loading/
    RegisterClass(&CLoadingFeedbackDisplayOptions::SGetClassInfo);
    // progression/messages/
    RegisterClass(&CIllegalMoveMessage::SGetClassInfo);
    RegisterClass(&CIllegalMoveMessageOptions::SGetClassInfo);
    // progression/music/
    RegisterClass(&CSpritePlugInPlaySongLooping::SGetClassInfo);
    // The music plug-ins carry SpritePlugIn at the front of their names, while the level-control
    // ones carry it at the end. A search for plug-ins should allow for both forms.
    RegisterClass(&CSpritePlugInPlaySongOnceAndQueueNextSong::SGetClassInfo);
    RegisterClass(&CSpritePlugInStopMusic::SGetClassInfo);
    // progression/profiles/
    RegisterClass(&CPlayerStats::SGetClassInfo);
    // CPlayerStats, CPlayerStatsForLevel and CStats are three distinct classes with similar names;
    // take care to edit the intended one.
    RegisterClass(&CPlayerStatsForLevel::SGetClassInfo);
    RegisterClass(&CStats::SGetClassInfo);
    // progression/rules/
    RegisterClass(&CRules::SGetClassInfo);
    // progression/state/
    RegisterClass(&CGameState::SGetClassInfo);
    // Purchased upgrade information and slot state go with the game state, following their
    // headers' folder, and not with the upgrade group further down.
    RegisterClass(&CPurchasedUpgradeInfo::SGetClassInfo);
    RegisterClass(&CSlotState::SGetClassInfo);
    // progression/store/
    RegisterClass(&CShoppingOptions::SGetClassInfo);
    // progression/story/
    RegisterClass(&CStoryChapter::SGetClassInfo);
    RegisterClass(&CStoryOptions::SGetClassInfo);
    RegisterClass(&CStoryPage::SGetClassInfo);
    // progression/tutorials/
    RegisterClass(&CSetLevelTextSpritePlugIn::SGetClassInfo);
    RegisterClass(&CShowTutorialPopUpSpritePlugIn::SGetClassInfo);
    RegisterClass(&CTutorial::SGetClassInfo);
    RegisterClass(&CTutorialDisplayOptions::SGetClassInfo);
    // From here to the end of this group the entries also draw on the end-of-level, HUD, world
    // map, store and dress-up headers. Search by class name and not by group heading before adding
    // an entry.
    RegisterClass(&CEndOfLevelOptions::SGetClassInfo);
    RegisterClass(&CFrameOverlayCustomerRow::SGetClassInfo);
    RegisterClass(&CSpritePlugInRevealCustomers::SGetClassInfo);
    RegisterClass(&CSpritePlugInRevealOptionalGoals::SGetClassInfo);
    RegisterClass(&CHudOptions::SGetClassInfo);
    RegisterClass(&CFrameOverlayStarOverlay::SGetClassInfo);
    RegisterClass(&CHudPosition::SGetClassInfo);
    RegisterClass(&CTipsOptions::SGetClassInfo);
    RegisterClass(&CTutorialHistory::SGetClassInfo);
    RegisterClass(&CTutorialPopUpSpriteAI::SGetClassInfo);
    RegisterClass(&CShoppingUpgradeButton::SGetClassInfo);
    RegisterClass(&CMannequin::SGetClassInfo);
    RegisterClass(&CDressUpButton::SGetClassInfo);
    RegisterClass(&CDressUpTab::SGetClassInfo);
    RegisterClass(&CInvisibleSpriteAI::SGetClassInfo);
    // The four button AIs that close this group have no includes under their own names, so they
    // too rely on a header included for another class.
    RegisterClass(&CCrossDressButtonSpriteAI::SGetClassInfo);
    RegisterClass(&CCustomerChangeButtonSpriteAI::SGetClassInfo);
    RegisterClass(&CMoodChangeButtonSpriteAI::SGetClassInfo);
    RegisterClass(&CCharacterTestButtonSpriteAI::SGetClassInfo);
    // progression/upgrades/
    RegisterClass(&CUpgrade::SGetClassInfo);
    RegisterClass(&CUpgradeRecommendation::SGetClassInfo);
    // This is the last class entry; only property getters follow.
    RegisterClass(&CUpgradeSlot::SGetClassInfo);

    // Dynamic properties
    GetPokeAudioProperty();
    // The result of the getter is dropped, since the call is made for what happens while the
    // property is fetched. Removing it as a call without effect would leave the property out of
    // this registration step.
    GetTutorialHistoryProperty();
    GetAdviceHistoryProperty();
    GetAdviceWorkVariablesProperty();
}
