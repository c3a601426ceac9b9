#include "game/progression/worldmap/WorldMapWindow.h"

#include "core/localisation/LocalizableText.h"
#include "core/localisation/LocalizationTable.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/proxies/GetBoundsProxyFrame.h"
#include "graphics/frames/sequences/FrameList.h"
#include "graphics/frames/sequences/Sequence.h"
#include "sound/audio/AudioList.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextBoxFit.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/shop/services/LevelSetService.h"
#include "game/progression/levels/CurrentLevelIndex.h"
#include "game/progression/levels/LevelSet.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/PlayerStatsForLevel.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/story/StoryOptions.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/worldmap/FrameOverlayStarOverlay.h"

#include <algorithm>
#include <cmath>

namespace {

CWorldMapWindow* g_WorldMap = nullptr;

CLocalizableText g_Play("Play");
CLocalizableText g_Replay("Replay");
CLocalizableText g_AllStarsEarned("ALL stars earned");
CLocalizableText g_OneMoreStar("more star to earn");
CLocalizableText g_MoreStars("more stars to earn");
CLocalizableText g_GoldAwardEarned("Gold Return Bin Award EARNED");
CLocalizableText g_GoldAwardNotEarned("Gold Return Bin Award NOT EARNED");

using CWorldMapCommand = CObjectFunctionCommand<CWorldMapWindow>;
using CLevelButtonCommand = CObjectFunctionLParamCommand<CWorldMapWindow, int32_t>;

// The current profile's record of the level, or null (no profile, or a level it never reached).
const CPlayerStatsForLevel* FindLevelRecord(int32_t level)
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    return player && level >= 0 ? player->FindLevelStats(level) : nullptr;
}

bool IsCompleted(int32_t level)
{
    const CPlayerStatsForLevel* const record = FindLevelRecord(level);
    return record && record->HasBeenCompleted();
}

// The first day, or one whose day before was won: what a click on a day and Play may start.
bool MayPlay(int32_t level)
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    return player ? player->MayPlayLevel(level) : level == 0;
}

bool IsMarkedDone(int32_t level)
{
    const CPlayerStatsForLevel* const record = FindLevelRecord(level);
    return record && record->IsMarkedOnWorldMap();
}

// A level's button picture by name; without the picture the button keeps the layout's look.
void ShowPicture(CJButton* button, const char* name)
{
    if (button)
        if (CFrame* const picture = FindMenuPicture(name))
            button->SetImage(picture, false, true);
}

} // namespace

CWorldMapWindow* GetWorldMapWindow()
{
    return g_WorldMap;
}

const char* GetLevelMedalFrameName(int32_t level)
{
    const CPlayerStatsForLevel* const record = FindLevelRecord(level);
    if ((record && record->IsSecondReturnRewardAchieved()) || level < 2)
        return "WorldMap_Medal_Gold";
    if (record && record->IsFirstReturnRewardAchieved())
        return "WorldMap_Medal_Silver";
    return "WorldMap_Circle_Done";
}

void AddCardSubstitutions(CTextSubstitutionList& substitutions)
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const int32_t lastCompleted = player ? player->GetLastCompletedLevel() : -1;
    const int32_t cards = (lastCompleted + 1) / 6 + 1;
    for (int32_t card = 2; card <= 9; ++card) {
        CJString token;
        token.Format("%%s[ShowCard%d]", card);
        substitutions.AddBool(token.GetText(), cards >= card);
    }
}

CJString DescribeLevelForMap(int32_t level)
{
    CJString text = GetLevelSet().GetLevelName(level);
    const CPlayerStatsForLevel* const record = FindLevelRecord(level);
    if (!record || !record->HasBeenCompleted())
        return text;
    const int32_t missing = (record->IsExpertGoalAchieved() ? 0 : 1) + (record->IsMasterGoalAchieved() ? 0 : 1);
    text.Append("\n");
    if (missing == 0) {
        text.Append(g_AllStarsEarned.GetString());
    } else {
        CJString count;
        count.Format("%d ", missing);
        text.Append(count);
        text.Append(missing == 1 ? g_OneMoreStar.GetString() : g_MoreStars.GetString());
    }
    // The returns bin's award is told for the days whose floor has the bin, the days its rewards can be won on.
    if (GetLevelSetService().Get().HasReturnsStation(level)) {
        text.Append("\n");
        text.Append(record->IsSecondReturnRewardAchieved() ? g_GoldAwardEarned.GetString()
                                                            : g_GoldAwardNotEarned.GetString());
    }
    return text;
}

CWorldMapWindow::CWorldMapWindow() : CMenuScreen(nullptr, CJString())
{
    if (CGame* const game = GetGame())
        game->PushHidePlayfield();
    g_WorldMap = this;
    CStats& stats = CStats::Get();
    CPlayerStats* const player = stats.GetCurrentPlayer();
    m_Selected = player ? static_cast<int32_t>(player->m_SelectedLevel) : 0;

    const CRules& rules = GetRules();
    CTextSubstitutionList cards;
    AddCardSubstitutions(cards);
    CFrameOverlayOptions& layout = GetLayoutAt(rules.m_LevelSelectMenuFrameOverlay);
    CLevelSet& levels = GetLevelSet();
    // Every day won since the map last showed is marked now: one after a day's win, every day for a profile made
    // with all of them won (the debug word that unlocks everything). The day after the last of them, while it is
    // still to win, is the day just opened, which the highlight moves on to.
    bool previousMarkedNow = false;
    for (int32_t i = 0; i < levels.GetCount(); ++i) {
        CJString name;
        name.Format("Level%03d", i);
        CJButton* const button =
            AddOptionalLayoutButton(layout, name.GetText(),
                                    new CLevelButtonCommand(this, i, &CWorldMapWindow::OnLevelButtonClicked), &cards);
        m_LevelButtons.push_back(button);
        if (!button) {
            previousMarkedNow = false;
            continue;
        }
        if (previousMarkedNow && !IsCompleted(i))
            m_NewLevel = i;
        previousMarkedNow = false;
        if (IsCompleted(i) && !IsMarkedDone(i) && player) {
            player->GetLevelStats(i)->MarkOnWorldMap();
            previousMarkedNow = true;
        }
        button->SetToolTip(levels.GetLevelName(i), 1);
        button->SetHoverCommand(new CLevelButtonCommand(this, i, &CWorldMapWindow::OnLevelHover));
        button->SetLeaveCommand(new CLevelButtonCommand(this, -1, &CWorldMapWindow::OnLevelHover));
    }
    // A chosen day the map has no button for (a profile kept beside content of more days) gives way to the latest day
    // the map has that the player may play, so that Play starts a day.
    if (!GetLevelButton(m_Selected)) {
        int32_t day = static_cast<int32_t>(m_LevelButtons.size()) - 1;
        while (day > 0 && (!GetLevelButton(day) || !MayPlay(day)))
            --day;
        m_Selected = std::max(day, 0);
    }
    // The pictures come from the profile as it now stands, so that the first frame shows each day as it is: the
    // day just opened keeps the locked look and the day before it the open circle until the highlight arrives,
    // every other day won shows its medal at once.
    for (int32_t i = 0; i < levels.GetCount(); ++i) {
        if (i == m_NewLevel || (i > 0 && !IsMarkedDone(i - 1)))
            continue;
        const bool medal = IsMarkedDone(i) && i + 1 != m_NewLevel;
        ShowPicture(GetLevelButton(i), medal ? GetLevelMedalFrameName(i) : "WorldMap_Circle_Unlocked");
    }
    if (m_NewLevel >= 0) {
        GetAudioList()->Play(rules.m_MoveHighlightAudio);
        m_Moving = true;
        m_UnlockCountdown = rules.m_SecondsToSpawnUnlockEffect;
        m_MoveFrom = m_NewLevel > 0 ? GetLevelButton(m_NewLevel - 1) : nullptr;
        m_MoveTo = GetLevelButton(m_NewLevel);
        m_Selected = m_NewLevel;
        if (!m_MoveFrom)
            m_MoveFrom = m_MoveTo;
        // The profile keeps the day just opened as the one chosen, as it keeps the mark of the day won: a game quit
        // from here starts again on the map at that day with Play, not at the day won with Replay.
        if (player) {
            player->m_SelectedLevel = static_cast<uint32_t>(m_NewLevel);
            stats.SetDirty();
        }
    }
    if (CJButton* const selected = GetLevelButton(m_Selected))
        PlaceHighlightAt(*selected);

    // The button's caption may name the screen's tokens ("%s[PlayButtonText]").
    CTextSubstitutionList substitutions;
    AddScreenSubstitutions(substitutions);
    CJButton& play = AddLayoutButton(layout, "Continue", new CWorldMapCommand(this, &CWorldMapWindow::OnContinue),
                                     &substitutions);
    AddLayoutButton(layout, "Quit", new CWorldMapCommand(this, &CWorldMapWindow::OnQuit));
    AddOptionalLayoutButton(layout, "StoryButton", new CWorldMapCommand(this, &CWorldMapWindow::OnStory));
    BringChildToFront(&play);
    SetDefaultButton(&play);
}

CWorldMapWindow::~CWorldMapWindow()
{
    if (CGame* const game = GetGame())
        game->PopHidePlayfield();
    if (g_WorldMap == this)
        g_WorldMap = nullptr;
}

CJButton* CWorldMapWindow::GetLevelButton(int32_t level) const
{
    return level >= 0 && level < static_cast<int32_t>(m_LevelButtons.size()) ? m_LevelButtons[static_cast<size_t>(level)]
                                                                             : nullptr;
}

void CWorldMapWindow::PlaceHighlightAt(const CJButton& button)
{
    const CRect& rect = const_cast<CJButton&>(button).GetRect();
    const CRules& rules = GetRules();
    m_HighlightX = rect.m_Left + rules.m_LevelSelectedFrameOffset[0];
    m_HighlightY = rect.m_Top + rules.m_LevelSelectedFrameOffset[1];
    m_HighlightShown = true;
}

void CWorldMapWindow::SetActive(bool active)
{
    CMenuScreen::SetActive(active);
    if (active)
        m_Clock = 0.0f;
}

void CWorldMapWindow::OnLevelButtonClicked(int32_t level)
{
    if (!MayPlay(level))
        return;
    m_Selected = level;
    if (CJButton* const button = GetLevelButton(level))
        PlaceHighlightAt(*button);
    SetCurrentLevelIndex(level);
    if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer()) {
        player->m_SelectedLevel = static_cast<uint32_t>(level);
        CStats::Get().SetDirty();
    }
    StartSelectedLevel();
}

void CWorldMapWindow::OnContinue()
{
    // A chosen level the map has no button for (the level set shrank), or one still locked, starts nothing until one
    // is chosen.
    if (!GetLevelButton(m_Selected) || !MayPlay(m_Selected))
        return;
    SetCurrentLevelIndex(m_Selected);
    if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer()) {
        player->m_SelectedLevel = static_cast<uint32_t>(m_Selected);
        CStats::Get().SetDirty();
    }
    StartSelectedLevel();
}

void CWorldMapWindow::StartSelectedLevel()
{
    CGame* const game = GetGame();
    if (game) {
        game->ChooseStartingGameState(false);
        const int32_t level = GetCurrentLevelIndex();
        if (level == 0 || level == 1)
            game->BeginLevel();
        else
            game->OpenStore();
    }
    RequestClose();
}

void CWorldMapWindow::OnQuit()
{
    if (m_Selected < GetLevelSet().GetCount())
        if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer()) {
            player->m_SelectedLevel = static_cast<uint32_t>(m_Selected);
            CStats::Get().SetDirty();
        }
    RequestClose();
    OpenMainMenuScreen();
}

void CWorldMapWindow::OnStory()
{
    // The chapters unlocked so far, to reread; closing the browser comes back to the map.
    if (CGame* const game = GetGame())
        game->AddWindow(new CStoryWindow(nullptr, GetStoryOptions().m_IntroStoryChapter, true, nullptr, nullptr), true);
}

void CWorldMapWindow::OnLevelHover(int32_t level)
{
    if (level < 0)
        if (CJButton* const left = GetLevelButton(m_Hovered))
            left->SetToolTip(GetLevelSet().GetLevelName(m_Hovered), 1);
    m_Hovered = level;
    m_HoverTime = 0.0f;
}

void CWorldMapWindow::UpdateLevelInfo(float dt)
{
    CJButton* const button = GetLevelButton(m_Hovered);
    if (!button)
        return;
    m_HoverTime += dt;
    if (m_HoverTime < GetRules().m_AdditionalButtonInfoDelay)
        return;
    const CJString info = DescribeLevelForMap(m_Hovered);
    button->SetToolTip(info, 1);
    button->ShowToolTip(1, info, -1, -1);
}

bool CWorldMapWindow::Update(float dt)
{
    // Unsaved progress stays marked: it is tried again next pass, and the save at quit tells the player.
    (void)CStats::Get().SaveIfDirty();
    if (CMenuScreen::Update(dt))
        return true;
    m_Clock += dt;
    UpdateUnlockEffect(dt);
    UpdateLevelInfo(dt);
    if (m_Moving)
        UpdateHighlightMove();
    return false;
}

void CWorldMapWindow::UpdateUnlockEffect(float dt)
{
    if (m_UnlockCountdown > 0.0f) {
        m_UnlockCountdown -= dt;
        if (m_UnlockCountdown <= 0.0f) {
            m_UnlockCountdown = 0.0f;
            GetAudioList()->Play(GetRules().m_UnlockEffectAudio);
            m_UnlockTime = 0.0f;
            m_UnlockFrame = 0;
        }
        return;
    }
    CSequence* const effect = FindOverlaySequence(GetRules().m_UnlockingLevelButtonSequence);
    if (m_UnlockFrame < 0 || !effect)
        return;
    m_UnlockTime += dt;
    m_UnlockFrame = static_cast<int32_t>(std::lround(effect->GetFramesPerSecond() * m_UnlockTime));
    if (m_UnlockFrame >= effect->GetCount())
        m_UnlockFrame = -1;
}

void CWorldMapWindow::UpdateHighlightMove()
{
    const CRules& rules = GetRules();
    const float duration = rules.m_SecondsToMoveHighlight;
    const float t = duration > 0.0f ? std::clamp(m_Clock / duration, 0.0f, 1.0f) : 1.0f;
    if (m_MoveFrom && m_MoveTo) {
        const CRect& from = m_MoveFrom->GetRect();
        const CRect& to = m_MoveTo->GetRect();
        m_HighlightX = static_cast<int32_t>(std::lround(from.m_Left + (to.m_Left - from.m_Left) * t)) +
                       rules.m_LevelSelectedFrameOffset[0];
        m_HighlightY = static_cast<int32_t>(std::lround(from.m_Top + (to.m_Top - from.m_Top) * t)) +
                       rules.m_LevelSelectedFrameOffset[1];
    }
    if (t < 1.0f)
        return;
    ShowPicture(m_MoveTo, "WorldMap_Circle_Unlocked");
    if (m_NewLevel > 0)
        ShowPicture(GetLevelButton(m_NewLevel - 1), GetLevelMedalFrameName(m_NewLevel - 1));
    m_Moving = false;
}

void CWorldMapWindow::Draw(CFrameInterface* frame)
{
    if (CGame* const game = GetGame(); game && game->GetHidePlayfieldCount() > 1)
        return;
    CTextSubstitutionList substitutions;
    AddScreenSubstitutions(substitutions);
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_LevelSelectMenuFrameOverlay);
    DrawLayout(frame, layout, substitutions);
    const int32_t highlight = GetRules().m_LevelSelectedFrameIndex;
    if (m_HighlightShown && highlight > 0)
        if (auto* const image = dynamic_cast<CFrame*>(GetUserInterfaceTextures().GetObjectAt(highlight)))
            frame->BlitAt(*image, m_HighlightX, m_HighlightY, GetBlitTrans());
    DrawChildren(frame, 0);
    DrawChildren(frame, 1);
    CSequence* const effect = m_UnlockFrame >= 0 ? FindOverlaySequence(GetRules().m_UnlockingLevelButtonSequence) : nullptr;
    CFrame* const picture = effect ? effect->GetFrame(m_UnlockFrame) : nullptr;
    if (CJButton* const unlocked = GetLevelButton(m_NewLevel); picture && unlocked) {
        const CRect& rect = unlocked->GetRect();
        frame->BlitAt(*picture, (rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2,
                      GetBlitTypeFromIndex(*effect));
    }
}

void CWorldMapWindow::AddReadableRects(std::vector<CRect>& rects) const
{
    const CJButton* const button = GetLevelButton(m_Hovered);
    if (!button)
        return;
    // What the day's stars draw while it is hovered: the glow on all three places and the stars earned. The part of
    // them that reaches into the day's button (its corners, round the circle it shows) is the button's: a tip leaves
    // the rest clear, as it stands beside the button anyway.
    const CRect& own = button->GetScreenRect();
    const CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_LevelSelectMenuFrameOverlay);
    const CRect& screen = GetScreenRect();
    for (int32_t i = 0; i < layout.GetOverlayCount(); ++i) {
        auto* const stars = dynamic_cast<CFrameOverlayStarOverlay*>(layout.GetOverlay(i));
        if (!stars || static_cast<int32_t>(stars->m_LevelIndex) != m_Hovered)
            continue;
        CGetBoundsProxyFrame measure;
        CFrameOverlayDrawParams params;
        params.m_pTarget = &measure;
        stars->Draw(params);
        CRect drawn = measure.GetBounds();
        if (drawn.IsEmpty())
            continue;
        drawn.Offset(screen.m_Left, screen.m_Top);
        if (drawn.m_Left < own.m_Right && own.m_Left < drawn.m_Right) {
            if (drawn.m_Top < own.m_Bottom && own.m_Bottom < drawn.m_Bottom)
                drawn.m_Top = own.m_Bottom;
            else if (drawn.m_Top < own.m_Top && own.m_Top < drawn.m_Bottom)
                drawn.m_Bottom = own.m_Top;
        }
        rects.push_back(drawn);
    }
}

void CWorldMapWindow::AddScreenSubstitutions(CTextSubstitutionList& substitutions) const
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    substitutions.AddBool("%s[IsLocalized]", GetLanguageName().Compare("English") != 0);
    substitutions.AddInt("%s[NetWorth]", player ? static_cast<int32_t>(std::lround(player->GetNetWorth())) : 0);
    // The worth is not the takings: it says what share of them the player keeps.
    substitutions.AddInt("%s[SpendablePercent]", GetSpendableProfitPercent());
    AddCardSubstitutions(substitutions);
    for (int32_t beam = 1; beam <= 6; ++beam) {
        CJString token;
        token.Format("%%s[ShowStarBeams%d]", beam);
        substitutions.AddBool(token.GetText(), false);
    }
    const bool replay = IsCompleted(m_Selected) && m_NewLevel < 0;
    substitutions.AddString("%s[PlayButtonText]", replay ? g_Replay.GetString() : g_Play.GetString(), 0);
    // Last, so that no entry reads a token in a name; a name of any length from a players' file ends in "..." where
    // the heading's box has no more room.
    const CJString name = player ? player->m_Name : CJString();
    substitutions.AddString("%s[PlayerName]",
                            FitValueToTextBox(GetLayoutAt(GetRules().m_LevelSelectMenuFrameOverlay), "Player",
                                              "%s[PlayerName]", name, substitutions),
                            0);
}
