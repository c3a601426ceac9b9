#include "game/progression/endoflevel/EndOfLevelWindow.h"

#include "core/localisation/LocalizableText.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/periods/Period.h"
#include "game/progression/advice/Advice.h"
#include "game/progression/advice/AdviceHistory.h"
#include "game/progression/advice/AdviceOptions.h"
#include "game/progression/debug/DebugWordsForGame.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/endoflevel/EndOfLevelOptions.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/credits/CreditsWindow.h"
#include "game/progression/menus/MainMenuWindow.h"

#include <cmath>

namespace {

CEndOfLevelWindow* g_EndOfLevel = nullptr;

using CEndOfLevelCommand = CObjectFunctionCommand<CEndOfLevelWindow>;

int32_t Nearest(float value)
{
    return static_cast<int32_t>(std::lround(value));
}

// The chapter the level just played tells after it, or -1 when it names none the library holds.
int32_t LevelStoryChapter()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (!level || level->m_EndOfLevelStoryChapter < 0 ||
        static_cast<uint32_t>(level->m_EndOfLevelStoryChapter) >= GetStoryChapterArray()->GetCount())
        return -1;
    return level->m_EndOfLevelStoryChapter;
}

bool IsLevelChapterLocked(const CPlayerStats& player)
{
    const int32_t chapter = LevelStoryChapter();
    return chapter >= 0 && static_cast<uint32_t>(chapter) > player.m_StoryChaptersUnlocked;
}

bool IsAlternateEndingDue(const CPlayerStats& player)
{
    return !player.m_HasSeenAlternateEnding && player.HasPerfectedStandardLevels();
}

} // namespace

CEndOfLevelWindow* GetEndOfLevelWindow()
{
    return g_EndOfLevel;
}

CEndOfLevelWindow::CEndOfLevelWindow(bool won)
    : CMenuScreen(nullptr, CJString()), m_Won(won), m_ScriptSprite(std::make_unique<CSprite>())
{
    g_EndOfLevel = this;
    m_ScriptSprite->SetVisible(false);
    const CEndOfLevelOptions& options = GetEndOfLevelOptions();
    const CSpritePlugInSimultaneous& script = won ? options.m_WinScripting : options.m_FailScripting;
    m_ScriptSprite->AddPlugIn(static_cast<CSpritePlugIn*>(script.Clone()));
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent())
        if (CPeriod* const period = GetPeriodArray()->GetAt(level->m_Period))
            m_Message = won ? period->NextSuccessString() : period->NextFailedString();
    BuildButtons();
    ChooseAdvice();
    CStats& stats = CStats::Get();
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent(); level && level->m_IsLastStandardLevel)
        if (CPlayerStats* const player = stats.GetCurrentPlayer())
            player->DiscoverAllItems();
    stats.SaveIfDirty();
}

CEndOfLevelWindow::~CEndOfLevelWindow()
{
    if (g_EndOfLevel == this)
        g_EndOfLevel = nullptr;
}

void CEndOfLevelWindow::BuildButtons()
{
    while (CJWindow* const child = GetFrontChild())
        child->Close();
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_EndOfLevelOverlay);
    CTextSubstitutionList substitutions;
    substitutions.AddBool("%s[StoryTime]", IsStoryTime());
    CJButton* const next = AddOptionalLayoutButton(
        layout, "Continue", new CEndOfLevelCommand(this, &CEndOfLevelWindow::OnContinue), &substitutions);
    AddOptionalLayoutButton(layout, "Replay", new CEndOfLevelCommand(this, &CEndOfLevelWindow::OnReplay),
                            &substitutions);
    AddOptionalLayoutButton(layout, "Store Window", new CEndOfLevelCommand(this, &CEndOfLevelWindow::OnStoreWindow),
                            &substitutions);
    if (next) {
        BringChildToFront(next);
        SetDefaultButton(next);
    }
}

void CEndOfLevelWindow::ChooseAdvice()
{
    if (CAdviceHistory* const history = GetCurrentAdviceHistory())
        history->CountLevelPlayed();
    CAdviceOptions* const options = FindAdviceOptions();
    if (!options)
        return;
    m_AdviceList = options->DescribeCandidates();
    if (const CAdvice* const advice = options->PickNext(true)) {
        m_AdviceTitle = advice->GetTitle();
        m_Advice = advice->GetRandomText();
    }
    CStats::Get().SetDirty();
}

bool CEndOfLevelWindow::Update(float dt)
{
    // First: the toolkit's update may close the window, and this with it.
    m_ScriptSprite->Update();
    return CMenuScreen::Update(dt);
}

void CEndOfLevelWindow::PlayMessageAudio(bool reachedGoal)
{
    const CEndOfLevelOptions& options = GetEndOfLevelOptions();
    if (m_Won && reachedGoal && !m_WinAudioPlayed) {
        m_WinAudioPlayed = true;
        GetAudioList()->Play(options.m_ShowWinMessageAudio);
    }
    if (!m_Won && !m_FailAudioPlayed) {
        m_FailAudioPlayed = true;
        GetAudioList()->Play(options.m_ShowFailMessageAudio);
    }
}

void CEndOfLevelWindow::SetActive(bool active)
{
    CMenuScreen::SetActive(active);
    if (active)
        ResetActiveTime();
}

bool CEndOfLevelWindow::IsStoryTime() const
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    return player && (IsAlternateEndingDue(*player) || IsLevelChapterLocked(*player));
}

void CEndOfLevelWindow::OnContinue()
{
    if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer()) {
        if (IsAlternateEndingDue(*player)) {
            player->m_HasSeenAlternateEnding = true;
            CStats::Get().SetDirty();
            ShowStory(true);
            return;
        }
        if (IsLevelChapterLocked(*player)) {
            ShowStory(false);
            return;
        }
    }
    GetMusicPlayer().StartRulesSong();
    OpenWorldMapScreen();
    RequestClose();
}

void CEndOfLevelWindow::ShowStory(bool alternate)
{
    CGame* const game = GetGame();
    const int32_t last = static_cast<int32_t>(GetStoryChapterArray()->GetCount()) - 1;
    const int32_t chapter = alternate ? last : LevelStoryChapter();
    if (!game || chapter < 0)
        return;
    Show(false, true);
    GetMusicPlayer().StartRulesSong();
    CCommand* done = nullptr;
    CCommand* skip = nullptr;
    if (alternate || chapter == last) {
        done = new CEndOfLevelCommand(this, &CEndOfLevelWindow::GoToCreditsAfterStory);
    } else {
        done = new CEndOfLevelCommand(this, &CEndOfLevelWindow::ReturnFromStory);
        skip = new CEndOfLevelCommand(this, &CEndOfLevelWindow::ReturnFromStory);
    }
    game->AddWindow(new CStoryWindow(nullptr, chapter, false, done, skip), true);
}

void CEndOfLevelWindow::ReturnFromStory()
{
    Show(true, true);
    BuildButtons();
}

void CEndOfLevelWindow::GoToCreditsAfterStory()
{
    RequestClose();
    OpenMainMenuScreen();
    if (CMainMenuWindow* const menu = GetMainMenuWindow())
        menu->ReplaceWith(new CCreditsWindow("Credits", "Credits"), true);
}

void CEndOfLevelWindow::OnReplay()
{
    GetMusicPlayer().StartRulesSong();
    if (CGame* const game = GetGame())
        game->ContinueAfterLevel();
    RequestClose();
}

void CEndOfLevelWindow::OnStoreWindow()
{
    RequestClose();
    OpenMainMenuScreen();
    SelectDressUpSubject("M1");
}

void CEndOfLevelWindow::Draw(CFrameInterface* frame)
{
    CTextSubstitutionList substitutions;
    AddSubstitutions(substitutions);
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    PlayMessageAudio(Nearest(CGameState::Get().m_Revenue) >= (level ? level->m_RequiredRevenue : 0.0f));
    DrawLayoutAndChildren(frame, GetLayoutAt(GetRules().m_EndOfLevelOverlay), substitutions);
}

void CEndOfLevelWindow::AddSubstitutions(CTextSubstitutionList& substitutions) const
{
    const CGameState& state = CGameState::Get();
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const float required = level ? level->m_RequiredRevenue : 0.0f;
    const float expert = level ? level->m_ExpertGoal : 0.0f;
    const float master = level ? level->m_MasterGoal : 0.0f;
    const int32_t total = Nearest(state.m_Revenue);
    const CRules& rules = GetRules();
    float earned = state.m_Revenue * rules.m_SpendableProfit;
    bool kidsBonus = false;
    if (player && player->m_Difficulty == CPlayerStats::kKidsDifficulty && required > state.m_Revenue) {
        earned = required * rules.m_SpendableProfit;
        kidsBonus = true;
    }

    substitutions.AddBool("%s[KidsBonusProfit]", kidsBonus);
    substitutions.AddInt("%s[EarnedSpendable]", Nearest(earned));
    substitutions.AddString("%s[LevelName]", level ? level->m_DisplayName : CJString(), 0);
    substitutions.AddInt("%s[ExpertGoalScore]", Nearest(expert));
    substitutions.AddBool("%s[GotExpert]", total >= expert);
    substitutions.AddBool("%s[ShowExpertStarComplete]", total >= expert);
    substitutions.AddBool("%s[GotMaster]", total >= master);
    substitutions.AddInt("%s[TotalRevenue]", total);
    substitutions.AddInt("%s[GoalScore]", Nearest(required));
    substitutions.AddInt("%s[Decade]", level ? level->m_Period + 1 : 1);
    substitutions.AddBool("%s[WonLevel]", m_Won && total >= required);
    substitutions.AddBool("%s[FailedLevel]", !m_Won);
    substitutions.AddString("%s[Message]", m_Message, 0);
    substitutions.AddString("%s[AdviceTitle]", m_AdviceTitle, 0);
    substitutions.AddString("%s[Advice]", m_Advice, 0);
    substitutions.AddString("%s[AdviceList]", m_AdviceList, 0);
    substitutions.AddBool("%s[ShowAdviceList]", IsAdviceListShown());
    substitutions.AddBool("%s[StoryTime]", IsStoryTime());
}
