/*
 * Runs the returns station: it keeps a tile board matched to the installed upgrade, passes clicks
 * and check-outs to it, and plays the reward check at the end of a level. Update, Draw and
 * RefreshAppearance all go through EnsureBoard, which builds the board on demand and refreshes its
 * settings. The check moves from countdown to a line sinking through the bin, and ends at the
 * first row with tiles or at the bottom. Rewards go to the level's run, the player's record and
 * the coin totals, and the end of the check starts the level's own end countdown.
 */
#include "game/shop/returns/ReturnsGame.h"

#include "core/math/MathTables.h"
#include "core/math/Random.h"
#include "core/messages/Message.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "graphics/frames/frame/BlitXParams.h"
#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/sequences/Sequence.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "text/overlays/TextSubstitutionList.h"
#include "game/framework/display/ScoreBalloonAI.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/MouseMessages.h"
#include "game/framework/sprites/SequenceById.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/floor/FloorEvents.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/returns/ReturnsUpgrade.h"
#include "game/shop/services/LevelSetService.h"
#include "game/shop/tiles/GridGameBoard.h"
#include "game/shop/tiles/GridGameOptions.h"
#include "game/progression/endoflevel/EndOfLevelOptions.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/state/GameState.h"
#include "game/progression/upgrades/UpgradeSlot.h"

#include <cmath>
#include <cstdint>
#include <memory>

namespace {

// Spreads the level index over the generator's seeds, so each level starts with a bin of its own.
constexpr uint32_t kBinSeedFactor = 29567;

// Accepts a null playfield, so callers can pass on whatever they have. The first matching sprite
// in the layer's order wins.
CReturnsGame* FindReturnsGameOn(CPlayfield* playfield)
{
    const CPlayfieldLayer* const lot = playfield ? playfield->FindLayer("Lot") : nullptr;
    if (!lot)
        return nullptr;
    const CSpriteList& sprites = lot->GetSprites();
    for (int32_t i = 0; i < sprites.GetCount(); ++i)
        if (const CSprite* const sprite = sprites.At(i))
            if (auto* const returns = dynamic_cast<CReturnsGame*>(sprite->GetAI()))
                return returns;
    return nullptr;
}

// A fill speed divided by a multiplier from data; a multiplier that cannot divide leaves the speed as it is.
float DivideSpeed(float speed, float multiplier)
{
    // Dividing by 0 gives infinity or NaN, and a tiny multiplier can overflow, so the quotient is
    // used only when it is finite. A speed of 100 with multiplier 2 gives 50; with 0 or -1 it
    // stays 100.
    const float divided = speed / multiplier;
    return multiplier > 0.0f && std::isfinite(divided) ? divided : speed;
}

void DrawSequenceFrameAt(CFrameInterface& frame, int32_t sequenceId, int32_t x, int32_t y)
{
    if (CSequence* const sequence = FindSequenceById(sequenceId))
        sequence->DrawAtTime(frame, x, y, 1.0f);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CReturnsGame, CUpgradableSpriteAI, 1.0f, nullptr)

CReturnsGame::CReturnsGame()
{
    ConstructMembers();
}

CReturnsGame::~CReturnsGame()
{
    DestroyMembers();
}

CReturnsGame* FindReturnsGame()
{
    if (CReturnsGame* const returns = FindReturnsGameOn(GetCurrentPlayfield()))
        return returns;
    // A micro-game's playfield may be served as the current one while the shop floor waits under it.
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? FindReturnsGameOn(level->m_PlayfieldClone) : nullptr;
}

bool IsReturnsBinFull()
{
    // The answer is as old as the board's last update, so tiles added or removed since then do not
    // show yet. Without a station or a board it is false.
    const CReturnsGame* const returns = FindReturnsGame();
    const CGridGameBoard* const board = returns ? returns->GetBoard() : nullptr;
    return board && board->WasFullAtLastUpdate();
}

int32_t CReturnsGame::GetUpgradeSlot() const
{
    // A failed lookup leaves the cache at -1, so the search is repeated on the next call, and slot
    // 0 is returned meanwhile.
    if (m_ReturnsSlot < 0)
        m_ReturnsSlot = GetUpgradeSlotArray()->Find("Returns", -1);
    return m_ReturnsSlot < 0 ? 0 : m_ReturnsSlot;
}

CReturnsUpgrade* CReturnsGame::GetReturnsUpgrade() const
{
    // An upgrade of another class in the slot counts as none, which is why callers test for null
    // even when something is installed.
    return dynamic_cast<CReturnsUpgrade*>(GetUpgrade());
}

void CReturnsGame::RefreshAppearance()
{
    EnsureBoard();
}

// Safe to call repeatedly: the board is built only when it is missing or its size differs, while
// the settings below are applied each time. Rebuilding destroys the old board, so a pointer from
// GetBoard must not be kept across updates. When the upgrade is absent, an existing board is left
// as it is.
bool CReturnsGame::EnsureBoard()
{
    const CReturnsUpgrade* const upgrade = GetReturnsUpgrade();
    if (!upgrade)
        return false;
    // A bigger bin starts afresh.
    if (m_Board && (m_Board->m_Size[0] != upgrade->m_BinSize[0] || m_Board->m_Size[1] != upgrade->m_BinSize[1]))
        m_Board.reset();
    if (!m_Board) {
        m_Board = std::make_unique<CGridGameBoard>();
        m_Board->ResetToDefaults();
        // The same level always starts with the same bin, and deals the same drops after it.
        const int32_t level = GetLevelSetService().Get().GetCurrentLevelIndex();
        // Seeding has to come before Reset for the starting bin to follow from the level. Level 3
        // gives 3 * 29567 = 88701. The multiplication is unsigned, so a large or negative index
        // wraps instead of overflowing. A rebuild for a new bin size seeds the generator again.
        GetLogicRandom().Seed(static_cast<uint32_t>(level) * kBinSeedFactor);
        m_Board->Reset(upgrade->m_BinSize[0], upgrade->m_BinSize[1]);
    }
    // Origin, drop rate and sprite position are passed on at every call, so a moved station or
    // changed level values take effect without losing the tiles.
    m_Board->SetOrigin(upgrade->m_TileOffset[0], upgrade->m_TileOffset[1]);
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent())
        m_Board->SetDropRate(level->m_SecondsBetweenReturns, level->m_ItemsPerReturnClump);
    if (const CSprite* const sprite = GetOwner())
        m_Board->SetSpritePosition(sprite->GetPosition());
    return true;
}

void CReturnsGame::Start()
{
    CUpgradableSpriteAI::Start();
    // The static cast is unchecked: it relies on the scripting object being a sprite plug-in.
    if (CSprite* const sprite = GetOwner())
        sprite->AddPlugIn(static_cast<CSpritePlugIn*>(GetEndOfLevelOptions().m_ReturnRewardsScripting.Clone()));
}

void CReturnsGame::Update(const CSpriteAIUpdateRecord& record)
{
    if (EnsureBoard()) {
        const CLevelOptions* const level = CLevelOptions::GetCurrent();
        // Any one of the three reasons pauses the board. It is still updated then, with the flag
        // passed along, so the waiting state and elapsed time keep reaching it.
        const bool paused = (level && level->m_PlayerInteractionComplete) || m_BinFillingDisabled ||
                            NoMoreCustomersToServe();
        m_Board->Update(record.m_Dt, paused, m_WaitingForBin);
        // The countdown comes before the check on purpose of order: when it runs out it sets
        // m_CheckRunning, and the line takes its first step in the same update.
        if (m_RewardState == kCountdown)
            UpdateRewardCountdown(record.m_Dt);
        if (m_CheckRunning)
            UpdateRewardCheck(record.m_Dt);
    }
    // Outside the block, so the update is forwarded even when the station has no returns upgrade.
    ForwardUpdate(record);
}

void CReturnsGame::OnMessage(CMessage& message)
{
    if (m_Board && message.IsType("Customer Checked Out")) {
        // A style chosen in advance serves one check-out only and then falls back to -1. If no
        // board exists yet, the choice is kept for a later check-out.
        m_Board->SpawnPowerUp(m_NextPowerUpStyle);
        m_NextPowerUpStyle = -1;
    } else if (m_Board && m_ClicksAllowed && message.GetType() == CMouseDownMessage::GetTypeId() &&
               !message.IsHandled() && GetOwner()) {
        const auto& press = static_cast<const CMouseDownMessage&>(message);
        const CFPoint position = GetOwner()->GetPosition();
        const CFPoint scale = GetOwner()->GetScale();
        // Turns the press into the sprite's own space by undoing its position and scale; a scale
        // of 0 cannot be undone, so such a press is ignored. A press at x 250 on a sprite at 100
        // with scale 0.5 becomes 300.
        if (scale.m_X != 0.0f && scale.m_Y != 0.0f) {
            const int32_t x = RoundFloatToInt((static_cast<float>(press.m_X) - position.m_X) / scale.m_X);
            const int32_t y = RoundFloatToInt((static_cast<float>(press.m_Y) - position.m_Y) / scale.m_Y);
            // The message is marked handled only if the board took the click, so a press that hits
            // nothing stays available to others. Clicks count in the statistics once the reward
            // countdown has begun.
            if (m_Board->ClickAtPoint(x, y)) {
                message.SetHandled();
                if (m_RewardState != kNoReward)
                    if (CLevelPlayStats* const stats = CLevelPlayStats::GetCurrent())
                        ++stats->m_ReturnClicksAfterLastCustomer;
            }
        }
    }
    CUpgradableSpriteAI::OnMessage(message);
}

void CReturnsGame::SpawnPowerUp(int32_t style)
{
    if (m_Board)
        m_Board->SpawnPowerUp(style);
}

void CReturnsGame::SpawnTile(int32_t style)
{
    if (m_Board)
        m_Board->SpawnTile(style);
}

void CReturnsGame::EmptyBin()
{
    if (m_Board)
        m_Board->RemoveAll();
}

void CReturnsGame::GetBinCentre(int32_t& x, int32_t& y) const
{
    x = 0;
    y = 0;
    const CReturnsUpgrade* const upgrade = GetReturnsUpgrade();
    if (!upgrade)
        return;
    const CGridGameOptions& options = *GetGridGameOptions();
    // Worked out from the upgrade and the tile size, so no board is needed. A bin 8 tiles wide
    // with tiles of 32 and an offset of 10 has its centre at 8 * 32 / 2 + 10 = 138.
    x = RoundFloatToInt(static_cast<float>(upgrade->m_BinSize[0] * options.m_TileSize[0]) / 2.0f +
                        upgrade->m_TileOffset[0]);
    y = RoundFloatToInt(static_cast<float>(upgrade->m_BinSize[1] * options.m_TileSize[1]) / 2.0f +
                        upgrade->m_TileOffset[1]);
}

int32_t CReturnsGame::GetRowsNeededForMedal() const
{
    // The option is unsigned; capping it before the cast keeps a huge value from turning into a
    // negative row count.
    return static_cast<int32_t>(std::min<uint32_t>(GetEndOfLevelOptions().m_RowsNeededForMedal, INT32_MAX));
}

void CReturnsGame::StartRewardCheckCountdown()
{
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    // A station without its upgrade has no bin to check: the level's end counts down at once.
    if (!EnsureBoard()) {
        m_RewardState = kEndedWithoutReward;
        m_ClicksAllowed = false;
        if (level)
            level->StartEndOfLevelCountdown();
        return;
    }
    m_RewardState = kCountdown;
    // The level's multiplier stretches the delay here and also slows the line later, while moves
    // remain. A delay of 10 with multiplier 1.5 counts down from 15.
    m_Countdown = GetEndOfLevelOptions().m_RewardCheckDelay * (level ? level->m_EndOfLevelReturnTimeMultiplier : 1.0f);
    SendToSprite(GetOwner(), "StartRewardCheckCountdown");
}

void CReturnsGame::UpdateRewardCountdown(float dt)
{
    // While the player can still clear something the countdown runs; otherwise there is nothing to wait for.
    // A countdown that starts at or below 0 starts the check at once.
    if (m_Countdown > 0.0f && m_Board->HasMove(true))
        m_Countdown -= dt;
    else
        m_Countdown = 0.0f;
    // Written as a negated comparison so that a NaN countdown also ends here instead of running
    // forever.
    if (!(m_Countdown > 0.0f)) {
        m_Countdown = 0.0f;
        StartRewardCheck();
    }
}

void CReturnsGame::StartRewardCheck()
{
    m_CheckRunning = true;
    m_RewardState = kChecking;
    BroadcastOnFloor("StartRewardCheck");
    SendToSprite(GetOwner(), "StartRewardCheck");
}

// Moves the line by one step and settles what it met. The order matters: the first reward is paid
// before the tile test, so a line that enters the reward row earns it even if tiles stop it there,
// and the second needs that row test passed as well. Needs a board, which Update makes sure of.
void CReturnsGame::UpdateRewardCheck(float dt)
{
    const CEndOfLevelOptions& rewards = GetEndOfLevelOptions();
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const int32_t tileHeight = GetGridGameOptions()->m_TileSize[1];
    // Rows without height cannot be measured: the check ends without a reward.
    if (tileHeight <= 0) {
        m_RewardState = kEndedWithoutReward;
        FinishRewardCheck();
        return;
    }
    const auto height = static_cast<float>(tileHeight);
    const int64_t rows = m_Board->GetHeight();
    const int64_t firstRewardRow = rows - GetRowsNeededForMedal();
    // Chosen anew at each update, because a click can use up the last move while the line is
    // sinking. With no move left the other divisor applies: a fill speed of 100 and a multiplier
    // of 0.5 give 200.
    const float speed =
        m_Board->HasMove(true)
            ? DivideSpeed(rewards.m_FillSpeed, level ? level->m_EndOfLevelReturnTimeMultiplier : 1.0f)
            : DivideSpeed(rewards.m_FillSpeed, rewards.m_NoMovesFillSpeedMultiplier);
    const float position = m_LinePosition + speed * dt;
    const int32_t rowReached = FloorToInt(position / height);
    m_PassedFirst = firstRewardRow <= rowReached;
    // True only in the update in which the line crosses into the reward row, so the reward is paid
    // once. With 10 rows of height 32 and 3 rows needed, that row is 7: a step from 222 to 226
    // goes from row 6 to row 7 and pays, while the next step starts in row 7 and does not.
    const bool firstNow = m_PassedFirst && FloorToInt(m_LinePosition / height) < firstRewardRow;
    m_PassedSecond = static_cast<float>(rows) * height <= position;

    if (firstNow) {
        m_RewardState = kFirstRewardReached;
        RecordReward(true);
        GiveRewardCoins(true);
        SendToSprite(GetOwner(), "FirstRewardAchieved");
    }
    if (m_Board->RowHasTiles(rowReached)) {
        // A first reward already earned survives the stop; otherwise the check ends with nothing.
        if (m_RewardState != kFirstRewardReached)
            m_RewardState = kEndedWithoutReward;
        FinishRewardCheck();
        return;
    }
    if (m_PassedSecond) {
        m_RewardState = kSecondRewardReached;
        RecordReward(false);
        GiveRewardCoins(false);
        SendToSprite(GetOwner(), "SecondRewardAchieved");
        FinishRewardCheck();
        return;
    }
    // Reached only when the check goes on. When it ends, the line stays where the previous update
    // left it, which is also where the reward balloon appears.
    m_LinePosition = position;
}

void CReturnsGame::RecordReward(bool first)
{
    if (CLevelOptions* const level = CLevelOptions::GetCurrent()) {
        CLevelRun& run = level->GetRun();
        if (first)
            run.SetFirstReturnRewardAchieved();
        else
            run.SetSecondReturnRewardAchieved();
    }
    // The run is marked above regardless of the player's record, so replaying a level still shows
    // the reward for that run. The record changes only the first time, and the statistics are
    // marked dirty only when it did.
    CStats& stats = CStats::Get();
    CPlayerStatsForLevel* const record = stats.GetCurrentLevelStats();
    if (!record)
        return;
    if (first && !record->IsFirstReturnRewardAchieved())
        record->SetFirstReturnRewardAchieved();
    else if (!first && !record->IsSecondReturnRewardAchieved())
        record->SetSecondReturnRewardAchieved();
    else
        return;
    stats.SetDirty();
}

namespace {

const CLevelRun* FindRunOfCurrentLevel()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? level->FindRun() : nullptr;
}

} // namespace

bool CReturnsGame::HasFirstReward() const
{
    const CLevelRun* const run = FindRunOfCurrentLevel();
    return run && run->IsFirstReturnRewardAchieved();
}

bool CReturnsGame::HasSecondReward() const
{
    const CLevelRun* const run = FindRunOfCurrentLevel();
    return run && run->IsSecondReturnRewardAchieved();
}

// Shared end of every outcome of the line's run, so the caller sets m_RewardState first. Clicks
// are switched off for good, as nothing in this class turns them on again, and the board must
// exist.
void CReturnsGame::FinishRewardCheck()
{
    m_CheckRunning = false;
    m_ClicksAllowed = false;
    m_Board->RecordUnusedPowerUps();
    SendToSprite(GetOwner(), "FinishedRewardCheck");
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        level->StartEndOfLevelCountdown();
}

void CReturnsGame::GiveRewardCoins(bool first)
{
    const CGridGameOptions& options = *GetGridGameOptions();
    const float amount = first ? options.m_FirstRewardValue : options.m_SecondRewardValue;
    CGameState& state = CGameState::Get();
    state.AddBonus(amount);
    state.AddRevenue(amount);
    const CReturnsUpgrade* const upgrade = GetReturnsUpgrade();
    CPlayfield* const playfield = GetCurrentPlayfield();
    // The coins are already added at this point, so a missing balloon layout, upgrade or playfield
    // costs only the visual effect.
    if (options.m_ScoreBalloonFoo <= 0 || !upgrade || !playfield)
        return;
    auto substitutions = std::make_unique<CTextSubstitutionList>();
    substitutions->AddInt("%s[Revenue]", RoundFloatToInt(amount));
    // On the line, in the middle of the bin: the balloon's layer is the floor's, so the station's place is added.
    const CFPoint station = GetOwner() ? GetOwner()->GetPosition() : CFPoint{};
    const CFPoint at{
        station.m_X + static_cast<float>(m_Board->GetWidth() * options.m_TileSize[0]) / 2.0f + upgrade->m_TileOffset[0],
        station.m_Y + upgrade->m_TileOffset[1] + m_LinePosition};
    ShowScoreBalloon(*playfield, "Effects", at, std::move(substitutions), options.m_ScoreBalloonFoo,
                     options.m_ScoreBalloonDuration);
}

// Layers go from back to front: background, washing overlay, tiles, reward lines, flap, then the
// plaque. The flap therefore covers tiles and lines, and moving a call changes what hides what.
void CReturnsGame::Draw(const CSpriteAIDrawRecord& record)
{
    const CReturnsUpgrade* const upgrade = EnsureBoard() ? GetReturnsUpgrade() : nullptr;
    if (upgrade && record.m_Proxy) {
        CFrameInterface& frame = *record.m_Proxy;
        DrawSequenceFrameAt(frame, upgrade->m_BackgroundSequence, 0, 0);
        // After each removal the machine plays its overlay once: the frame by the time since, none past the end.
        const int32_t overlay =
            m_Board->GetWashingOverlay() > 0 ? m_Board->GetWashingOverlay() : upgrade->m_WashingOverlaySequence;
        if (CSequence* const sequence = FindSequenceById(overlay)) {
            // At 15 frames per second, 0.5 seconds after a removal gives 7.5 and so frame 7; a
            // sequence of 7 frames has finished by then and draws nothing. An overlay chosen by
            // the board takes precedence over the upgrade's.
            const float elapsed = sequence->GetFramesPerSecond() * m_Board->m_SecondsSinceTileRemoved;
            const int32_t index = TruncateToInt(elapsed);
            if (std::isfinite(elapsed) && index >= 0 && index < sequence->GetCount())
                sequence->DrawFrame(frame, index, 0, 0);
        }
        m_Board->Draw(frame, m_WaitingForBin);
        DrawRewardLines(frame, *upgrade);
        DrawSequenceFrameAt(frame, m_Board->IsFlapOpen() ? upgrade->m_FlapOpenSequence : upgrade->m_FlapClosedSequence,
                            0, 0);
        const int32_t layoutIndex = GetGridGameOptions()->m_RewardCheckFoo;
        CFrameOverlayOptionsList& layouts = GetFrameOverlayOptionsList();
        // Index 0 stands for no layout, and the upper bound guards against an index the list does
        // not have.
        if (m_RewardState != kNoReward && layoutIndex > 0 && static_cast<uint32_t>(layoutIndex) < layouts.GetCount() &&
            record.m_Target) {
            if (CFrameOverlayOptions* const layout = layouts.GetAt(layoutIndex)) {
                CTextSubstitutionList substitutions;
                AddRewardCheckSubstitutions(substitutions);
                CFrameOverlayDrawParams params;
                params.m_pTarget = record.m_Target;
                params.m_pSubstitutions = &substitutions;
                layout->Draw(params);
            }
        }
    }
    CUpgradableSpriteAI::Draw(record);
}

void CReturnsGame::AddRewardCheckSubstitutions(CTextSubstitutionList& substitutions) const
{
    substitutions.AddInt("%s[State]", m_RewardState);
    substitutions.AddBool("%s[Playing]", m_ClicksAllowed);
    const CReturnsUpgrade* const upgrade = GetReturnsUpgrade();
    substitutions.AddString("%s[Name]", upgrade ? upgrade->m_Name.GetTranslated() : CJString(), 0);
}

// All heights are measured from the bin's top, which lies at the tile offset. With offset 20, tile
// height 32, 10 rows and 3 needed, the first line is at 20 + 32 * 7 = 244 and the second at 20 +
// 320 = 340.
void CReturnsGame::DrawRewardLines(CFrameInterface& frame, const CReturnsUpgrade& upgrade) const
{
    if (m_RewardState == kNoReward)
        return;
    const CGridGameOptions& options = *GetGridGameOptions();
    const auto height = static_cast<float>(options.m_TileSize[1]);
    const auto rows = static_cast<float>(m_Board->GetHeight());
    const auto needed = static_cast<float>(GetRowsNeededForMedal());
    const auto drawLine = [&frame, &options](int32_t sequenceId, float y) {
        CSequence* const sequence = FindSequenceById(sequenceId);
        if (!sequence)
            return;
        CRect bounds;
        sequence->GetBounds(bounds);
        // Half the sequence's own width plus the offset, whose fraction is cut off; the bin's
        // width plays no part.
        const int32_t x = (bounds.m_Right - bounds.m_Left) / 2 + static_cast<int32_t>(options.m_LineXOffset);
        sequence->DrawAtTime(frame, x, RoundFloatToInt(y), 1.0f);
    };
    drawLine(options.m_FirstRewardLine, upgrade.m_TileOffset[1] + height * (rows - needed));
    // The moving line is left out during the countdown, since it has not set off yet. It stays
    // visible at its last position after the check has ended.
    if (m_RewardState != kCountdown)
        drawLine(options.m_ProcessingLine, upgrade.m_TileOffset[1] + m_LinePosition);
    drawLine(options.m_SecondRewardLine, height * rows + upgrade.m_TileOffset[1]);
}
