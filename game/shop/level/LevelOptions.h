#pragma once

#include "core/strings/JString.h"
#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>
#include <memory>

class CFrameInterface;
class CGameState;
class CLevelPlayStats;
class CLevelRun;
class CMessage;
class CMicroGame;
class CPlayfield;
class CSprite;
class CSpritePlugIn;
class CTextSubstitutionList;

// One level of the shop as a designer writes it: how many customers come and which, how fast and how patient, the
// revenue goals, the period and the shop floor it is played on, and the tutorial switches. The level being played
// is a clone of the level set's entry; the members under "Debug/" are that clone's running counters, which start
// from their defaults in every new clone, and what the run keeps beyond them is its CLevelRun.
class CLevelOptions : public CObject {
    TATTERLY_DECLARE_CLASS(CLevelOptions)

public:
    CLevelOptions();
    ~CLevelOptions() override;

    // Older level files give one "Max Simultaneous Customers In Line" in place of the list.
    void ReadCustomProperties(const CJString& name, const CJString& value, CObjectStream& stream) override;

    // The level being played: the held clone, else the level set's entry at the current level index; null when
    // there is neither.
    static CLevelOptions* GetCurrent();

    // The playfield override (a running micro-game's playfield), else the level editor's choice, else this
    // level's own playfield (GetOwnPlayfield).
    CPlayfield* GetPlayfield() const;
    // "Playfield Clone" when there is one, else the "Location Playfield" library entry.
    CPlayfield* GetOwnPlayfield() const;
    // Replaces "Playfield Clone" with a clone of the "Location Playfield" library entry and answers it.
    CPlayfield* ClonePlayfield();
    // Whether the "Lot" layer of the "Location Playfield" library entry holds a returns station.
    bool HasReturnsStation() const;

    // The running micro-game, owned by the level; setting another deletes the one before.
    void SetActiveMicroGame(CMicroGame* game);
    CMicroGame* GetActiveMicroGame() const { return m_ActiveMicroGame; }
    // The running micro-game's playfield; null without a micro-game.
    CPlayfield* GetMicroGamePlayfield() const;

    // Puts every run-time value (the "Debug/" counters, the play statistics, the revenue to count up, the running
    // micro-game) back to its start and begins a fresh run, as a new clone begins its play.
    void ResetRunningValues();
    // The running state of the level being played; a level that was never begun makes one on first use.
    CLevelRun& GetRun();
    // The run begun; null for a level never begun.
    const CLevelRun* FindRun() const { return m_Run.get(); }
    CLevelRun* FindRun() { return m_Run.get(); }

    // The stars takings earn beyond the day's own: the day's record and the end of the day judge them by this one
    // rule, takings that come to the goal.
    bool ReachesExpertGoal(float takings) const { return m_ExpertGoal <= takings; }
    bool ReachesMasterGoal(float takings) const { return m_MasterGoal <= takings; }
    void AddToRevenueCountUp(float amount) { m_RevenueToCountUp += amount; }
    float GetRevenueToCountUp() const { return m_RevenueToCountUp; }
    // Hearts between the two initial-hearts bounds, in steps of one half (logic generator).
    float GetRandomInitialHearts() const;
    // How many customers may wait in line now: the "Max In Line List" entry of the current interval of play (the
    // last entry past its end). An empty list gets the single entry 3 first.
    int32_t GetMaxCustomersInLine();
    // A character library index from "Character List", preferring the gender (logic generator); 0 for an empty
    // list.
    int32_t PickCharacter(bool female) const;
    // An item of a picked character for the station type, or item 0 when 100 picks find none.
    int32_t PickItemForStationType(int32_t stationType, bool female) const;

    // Marks the player's interaction complete, tells the level and the current playfield
    // "PlayerInteractionComplete" and stops the song that plays.
    void CompletePlayerInteraction();
    bool IsPlayerInteractionComplete() const { return m_PlayerInteractionComplete; }
    // The level's answer to the control messages of scripts, tutorials, the store and the level flow; other
    // messages change nothing.
    void HandleControlMessage(const CMessage& message);

    // The player's record of this level: "Previously Completed", "Previously Failed", "Build Player Created
    // With", "First Time Player".
    void AddPlayerSubstitutions(CTextSubstitutionList& list) const;
    // The tokens of the level's "Stats" record: difficulty, name, seconds, frame rates, screen, the play
    // statistics' listed counters and the last advice.
    void AddTextSubstitutions(CTextSubstitutionList& list);
    // The seconds played and the current limit of customers in line, in the customer options' level time font at
    // the top left; nothing without that font.
    void DrawSpawnLimitingText(CFrameInterface& frame);

    // The flow of the running level, from its start to the end-of-level screen.
    // Starts the running clone once the live game state is reset: text tokens, rushed customers, the tutorial.
    void Start();
    // One step: the running micro-game, the revenue count-up and its goal effects, the expert and master records,
    // the end-of-level countdown; unpaused also the timers, the frame-rate sums and the micro-game's end.
    void Update(float dt, bool paused);
    // Ends the player's part once every customer was sent and the floor is empty (or the debug mode finishes the
    // level): the interaction completes and the end of the level begins.
    void CheckEndOfPlayerPart();
    // The returns station's rewards first when the floor has one, else the end-of-level countdown at once.
    void BeginEndOfLevel();
    void StartEndOfLevelCountdown();
    // Judges, records and shows the end of the level.
    void EndLevel();
    void ShowEndOfLevelScreen(bool complete);
    // Which customers come in a hurry: the level's share of them, at least one for any share above 0, shuffled.
    void ChooseRushedCustomers();
    // A "Tutorial" sprite on the "UI" layer running a clone of the tutorial plug-in; fatal when there already is one.
    void StartTutorial();
    // Between the first customer placed at a station and the end of the level.
    bool IsInProgress() const { return m_PlayerInteractionStarted; }

    // Takes the customer's sprite into "Debug/Customers Served Or Lost", which owns it from then on.
    void KeepCustomerServedOrLost(CSprite* sprite);

    // The level's play statistics, made from defaults on first use.
    CLevelPlayStats& GetPlayStats();
    // The run's deck of customer styles (in LevelOptionsDeck.cpp): the whitelist, else the period's customers less
    // the blacklist, shuffled with the logic generator.
    void RefillCustomerDeck();
    // The first style in the deck no customer on the floor has (else the first), taken out of the deck; the deck
    // is refilled when empty. -1 when even a refill leaves it empty.
    int32_t TakeNextCustomerStyle();
    // The first deck position whose style no customer of layer "Customers" has; -1 when all are on the floor.
    int32_t FindStyleNotOnFloor() const;

    CJString m_DisplayName;
    int32_t m_Period = 0;
    CJString m_Comment;
    uint32_t m_Customers = 12;
    float m_AverageStationsPerCustomer = 2.5f;
    // A fraction (0 to 1) of the customers.
    float m_RushedCustomerShare = 0.0f;
    float m_InitialHeartsMin = 3.0f;
    float m_InitialHeartsMax = 3.0f;
    float m_RequiredRevenue = 500.0f;
    float m_ExpertGoal = 99990.0f;
    float m_MasterGoal = 99999.0f;
    float m_SecondsBetweenReturns = 3.0f;
    int32_t m_ItemsPerReturnClump = 4;
    float m_EndOfLevelReturnTimeMultiplier = 1.0f;
    float m_MinSecondsBetweenCustomerSpawns = 5.0f;
    float m_MaxSecondsBetweenCustomerSpawns = 25.0f;
    float m_WaitingStationOpenCustomerDelay = 1.0f;
    // Customer style sheet indices.
    CPropertyArray<int32_t> m_CustomerStylesWhitelist;
    CPropertyArray<int32_t> m_CustomerStylesBlacklist;
    // Entry i is the style of customer i + 1; 0 takes one from the deck.
    CPropertyArray<int32_t> m_ForcedOrderedCustomerStylesScript;
    float m_CustomerIntervalDuration = 60.0f;
    CPropertyArray<int32_t> m_MaxSimultaneousCustomersInLineInterval;
    int32_t m_Background = 0;
    // Owned; null when the level has no tutorial script.
    CSpritePlugIn* m_TutorialPlugIn = nullptr;
    bool m_IsTutorialLevel = false;
    bool m_IsLastTutorialLevel = false;
    // Owned; the state the level starts from, when given.
    CGameState* m_ForcedGameState = nullptr;
    // The level-control flags.
    bool m_CustomerSpawningDisabled = false;
    bool m_CustomerDraggingDisabled = false;
    bool m_CustomerHeartRateDisabled = false;
    bool m_PacifierPickupDisabled = false;
    bool m_PCQueuingDisabled = false;
    bool m_ReturnBinFullDisabled = false;

    float m_SecondsPlayed = 0.0f;
    int32_t m_CustomersSpawned = 0;
    bool m_PlayerInteractionStarted = false;
    bool m_PlayerInteractionComplete = false;
    // Entry i: customer i + 1 is rushed.
    CPropertyArray<bool> m_RushedCustomers;
    uint32_t m_TotalCostumeStationsToVisit = 0;
    // The end-of-level countdown, inactive while not above 0.
    float m_SecondsUntilEndOfLevelScreenShows = -1.0f;
    // Owned customer sprites taken off the floor, in that order.
    CPropertyArray<CSprite*> m_CustomersServedOrLost;
    int32_t m_NumCustomersLost = 0;
    // Item library indices.
    CPropertyArray<int32_t> m_DiscoveredItemsThisLevel;
    float m_SecondsUntilNextCustomerSpawns = -1.0f;
    float m_SecondsSinceWaitingStationOpened = 99.0f;
    float m_SecondsUntilCheckoutAudioCanPlay = 0.0f;
    // Owned; made on first use.
    CLevelPlayStats* m_PlayStats = nullptr;
    bool m_IsLastStandardLevel = false;
    // Revenue earned that the display is still counting up.
    float m_RevenueToCountUp = 0.0f;
    // Character library indices.
    CPropertyArray<int32_t> m_Characters;
    int32_t m_LocationPlayfield = 0;
    // Owned; the running copy of the shop floor.
    CPlayfield* m_PlayfieldClone = nullptr;
    // Owned; the micro-game being played, null when none is.
    CMicroGame* m_ActiveMicroGame = nullptr;
    int32_t m_EndOfLevelStoryChapter = 0;

private:
    // Not a property: no file holds a run, and a clone begins without one.
    std::unique_ptr<CLevelRun> m_Run;
};

