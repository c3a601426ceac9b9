#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CFrameOverlayOptions;
class CFrameOverlayPositionMarker;

// The game's global tuning, the general object "Rules": the screens' layouts, the money rules, what reaching the
// goals shows and plays, the progression screens' sounds, the world map's layout and timing, the songs between
// levels and a few animation constants. Some values are only kept with the file for content that names them.
//
// Layouts are indexes of the layout library, audio of the "Audio" library, sequences of the sequence list, the
// selected-level frame of the user-interface frames; for the libraries whose entry 0 is a placeholder, 0 means none.
// Songs are entries of the music list, whose entry 0 is no song.
class CRules : public CObject {
    TATTERLY_DECLARE_CLASS(CRules)

public:
    CRules();
    ~CRules() override;

    // The check-out bonus fraction for a customer who pays with that many hearts (whole hearts count): the first
    // entry below 0, the last beyond the list. An empty list gets one entry 0 first.
    float GetMoveinBonusByHearts(float hearts);
    // The "Level Select Menu Frame Overlay" layout, which places the world map; null when the index names none.
    CFrameOverlayOptions* GetLevelSelectLayout() const;

    int32_t m_MainMenuOverlay = 0;
    int32_t m_GameplayOverlay1 = 0;
    int32_t m_GameplayOverlayMenuButton = 0;
    int32_t m_ShoppingOverlay = 0;
    int32_t m_ShoppingHoverPositioningOverlay = 0;
    int32_t m_ShoppingNewUpgradeOverlay = 0;
    int32_t m_ShoppingOldUpgradeOverlay = 0;
    int32_t m_ShoppingUnaffordableUpgradeOverlay = 0;
    int32_t m_ShoppingMoveAssistantOverlay = 0;
    int32_t m_ShoppingRecommendedOverlay = 0;
    int32_t m_ShoppingTutorial = 0;
    float m_ReturnRewardsFinishedDelay = 2.0f;
    int32_t m_EndOfLevelOverlay = 0;
    int32_t m_LevelSelectMenuFrameOverlay = 0;
    int32_t m_OptionsMenuOverlay = 0;
    int32_t m_OptionsMenuFromPauseOverlay = 0;
    int32_t m_InitialGameState = 0;
    // Fractions of the price, by whole hearts.
    CPropertyArray<float> m_MoveinBonusByHearts;
    // The share of revenue banked as spendable money.
    float m_SpendableProfit = 0.1f;
    float m_RevenueCountUp = 2.6f;

    int32_t m_GoalAchievedAudio = 0;
    int32_t m_ExpertGoalAchievedAudio = 0;
    int32_t m_MasterGoalAchievedAudio = 0;
    int32_t m_LevelFinishedAudio = 0;
    int32_t m_LevelFailedAudio = 0;
    int32_t m_PageTurnAudio = 0;
    int32_t m_UpgradePurchasedAudio = 0;
    int32_t m_UpgradeSoldAudio = 0;
    int32_t m_AssistantRetrainedAudio = 0;
    int32_t m_ItemNotDiscoveredAudio = 0;

    bool m_ResetLevelSelectPositionsOnStartup = false;
    // Owned; null when none. The world map clones it for each level's place.
    CFrameOverlayPositionMarker* m_PositionMarkerToClone = nullptr;
    uint32_t m_PeriodRadius = 100;
    // Degrees.
    float m_AngleBetweenLevels = 18.0f;
    int32_t m_LevelSelectedFrameIndex = 0;
    int32_t m_LevelSelectedFrameOffset[2] = {10, 10};
    float m_SecondsToMoveHighlight = 1.0f;
    int32_t m_MoveHighlightAudio = 0;
    int32_t m_UnlockingLevelButtonSequence = 0;
    float m_SecondsToSpawnUnlockEffect = 0.5f;
    int32_t m_UnlockEffectAudio = 0;
    int32_t m_FirstReturnRewardSequence = 0;
    int32_t m_SecondReturnRewardSequence = 0;
    float m_AdditionalButtonInfoDelay = 1.0f;
    float m_SecondsForNewTownToShow = 2.0f;
    float m_FlashNewTownDuration = 1.0f;
    int32_t m_FlashNewTownAudio = 0;
    int32_t m_FinishedFlashingNewTownAudio = 0;

    int32_t m_IntermissionSong = 0;
    int32_t m_SandboxSong = 0;
    int32_t m_LevelWinSong = 0;
    int32_t m_LevelLoseSong = 0;

    int32_t m_GoalAchievedSequence = 0;
    int32_t m_GoalAchievedSequencePos[2] = {0, 0};
    int32_t m_ExpertGoalAchievedSequence = 0;
    int32_t m_ExpertGoalAchievedSequencePos[2] = {0, 0};
    int32_t m_MasterGoalAchievedSequence = 0;
    int32_t m_MasterGoalAchievedSequencePos[2] = {0, 0};

    float m_PokePixelsToGrowBy = 10.0f;
    float m_MinPokeGrowFraction = 0.001f;
    float m_MaxPokeGrowFraction = 0.2f;
    float m_PokeDuration = 1.5f;
    float m_WorkingAnimationSeedExaggerationExponent = 2.5f;
};

// The general object "Rules"; a missing one is the library's missing-entry report.
CRules& GetRules();
// The share of a day's takings banked as money to spend, in percent as the screens write it ("%s[SpendablePercent]").
int32_t GetSpendableProfitPercent();
