#pragma once

#include "object/classes/NormalClassInfo.h"
#include "game/shop/floor/UpgradableSpriteAI.h"

#include <cstdint>
#include <memory>

class CGridGameBoard;
class CReturnsUpgrade;
class CTextSubstitutionList;

// The returns station: the shop's washing machine, whose bin of returned costumes is played as a falling-tiles game
// (CGridGameBoard). A drop of returns comes every few seconds and a power-up with every customer who checks out;
// the player washes groups away with clicks. Once the level's customers are dealt with, a reward check sends a line
// down through the bin: reaching close to the bottom pays a first reward, the bottom a second. The station's upgrade
// (slot "Returns") gives the bin its size and its looks; level scripts steer it through small plug-ins.
class CReturnsGame : public CUpgradableSpriteAI {
    TATTERLY_DECLARE_CLASS(CReturnsGame)

public:
    // The reward check's stages.
    enum : int32_t {
        kNoReward = 0,
        kCountdown = 1,
        kChecking = 2,
        kEndedWithoutReward = 3,
        kFirstRewardReached = 4,
        kSecondRewardReached = 5,
    };

    CReturnsGame();
    ~CReturnsGame() override;

    // Adds a copy of the end-of-level options' "Return Rewards/Scripting" to the sprite, which answers the reward
    // messages.
    void Start() override;
    void Update(const CSpriteAIUpdateRecord& record) override;
    void Draw(const CSpriteAIDrawRecord& record) override;
    // Check-outs drop a power-up; presses on the bin click it.
    void OnMessage(CMessage& message) override;

    // The board follows the upgrade's bin size.
    void RefreshAppearance() override;
    int32_t GetUpgradeSlot() const override;
    uint32_t GetSlotInstance() const override { return 0; }
    bool IsUnlocked() const override { return true; }

    // The installed upgrade when it is a returns upgrade; null otherwise, and the station then stays idle.
    CReturnsUpgrade* GetReturnsUpgrade() const;
    // Null until the first update, draw or appearance refresh with a returns upgrade.
    CGridGameBoard* GetBoard() const { return m_Board.get(); }

    // The bin stops (true) or goes on (false) receiving its drops of returns; the level's scripts switch it.
    void SetBinFillingDisabled(bool disabled) { m_BinFillingDisabled = disabled; }
    bool IsBinFillingDisabled() const { return m_BinFillingDisabled; }
    // Coins stay in the bin until clicked (true) or vanish after their time (false).
    void SetCoinTimeOutDisabled(bool disabled) { m_CoinTimeOutDisabled = disabled; }
    bool IsCoinTimeOutDisabled() const { return m_CoinTimeOutDisabled; }
    // The style of the power-up the next check-out drops; -1 deals it from the level's deck.
    void SetNextPowerUpStyle(int32_t style) { m_NextPowerUpStyle = style; }
    int32_t GetNextPowerUpStyle() const { return m_NextPowerUpStyle; }
    // A torso game or an assistant waits for the bin to be no longer full: the full bin shakes and its time counts.
    void SetWaitingForBin(bool waiting) { m_WaitingForBin = waiting; }
    bool IsWaitingForBin() const { return m_WaitingForBin; }

    // The board's operations, for scripts and the debug words; nothing before the board exists.
    void SpawnPowerUp(int32_t style);
    void SpawnTile(int32_t style);
    void EmptyBin();

    // The rewards the check gave in the run of the level being played, where they are kept; false without one.
    bool HasFirstReward() const;
    bool HasSecondReward() const;
    int32_t GetRewardState() const { return m_RewardState; }
    float GetLinePosition() const { return m_LinePosition; }
    float GetCountdown() const { return m_Countdown; }
    bool AreClicksAllowed() const { return m_ClicksAllowed; }
    bool IsRewardCheckRunning() const { return m_CheckRunning; }
    // The bin's centre in the sprite's space, rounded; (0, 0) without an upgrade.
    void GetBinCentre(int32_t& x, int32_t& y) const;
    // The level's player interaction is complete: the reward check counts down, then runs.
    void StartRewardCheckCountdown();
    // What the reward check's plaque over the machine is drawn with: the check's stage ("%s[State]"), whether the
    // bin still takes clicks ("%s[Playing]") and the machine's name as its upgrade gives it ("%s[Name]"), so that the
    // plaque names the machine it stands on.
    void AddRewardCheckSubstitutions(CTextSubstitutionList& substitutions) const;

private:
    // A board of the upgrade's bin size, its origin and its drop rate; false without a returns upgrade.
    bool EnsureBoard();
    void UpdateRewardCountdown(float dt);
    void StartRewardCheck();
    void UpdateRewardCheck(float dt);
    void FinishRewardCheck();
    // Keeps the reward in the level's run and, when not there yet, in the player's record of the level.
    void RecordReward(bool first);
    void GiveRewardCoins(bool first);
    void DrawRewardLines(CFrameInterface& frame, const CReturnsUpgrade& upgrade) const;
    // Rows of the bin, tile height and the rows the first reward needs, as the check measures them.
    int32_t GetRowsNeededForMedal() const;

    std::unique_ptr<CGridGameBoard> m_Board;
    // Pixels below the bin's top.
    float m_LinePosition = 0.0f;
    bool m_CheckRunning = false;
    int32_t m_RewardState = kNoReward;
    bool m_PassedFirst = false;
    bool m_PassedSecond = false;
    bool m_ClicksAllowed = true;
    float m_Countdown = 0.0f;
    bool m_BinFillingDisabled = false;
    int32_t m_NextPowerUpStyle = -1;
    bool m_CoinTimeOutDisabled = false;
    bool m_WaitingForBin = false;
    // The "Returns" slot's index, looked up on first use.
    mutable int32_t m_ReturnsSlot = -1;
};

// The returns station of the shop floor: the first sprite of layer "Lot" whose first AI is a returns game, on the
// current playfield or, while a micro-game's playfield is served, on the level's own floor. Null when there is none.
CReturnsGame* FindReturnsGame();
// True when a returns station stands on the floor and the last update of its bin found the bin full.
bool IsReturnsBinFull();
