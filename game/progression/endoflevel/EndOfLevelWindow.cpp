/*
 * Runs the screen shown after a level, where a script counts up the takings and the customers come
 * in one by one. The constructor gives a hidden sprite a clone of the win or fail script; Update
 * moves that sprite and the effects on, and Draw takes the script's requests, turns its variables
 * into layout substitutions and paints. Money follows the script's "SalesFraction" and
 * "BonusFraction", while the customer rows follow m_Revealed, moved by RevealNext and
 * SetRevealProgress. The buttons lead on to the map or a story chapter, to a replay, or to the
 * dress-up mannequins.
 */
#include "game/progression/endoflevel/EndOfLevelWindow.h"

#include "core/input/MouseState.h"
#include "core/localisation/LocalizableText.h"
#include "core/math/MathTables.h"
#include "core/services/DataProblemReports.h"
#include "core/system/SystemServices.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/sequences/Sequence.h"
#include "text/overlays/FrameOverlayLookups.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "text/overlays/TextSubstitutionList.h"
#include "sound/audio/AudioList.h"
#include "ui/controls/JButton.h"
#include "game/framework/Game.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/sprites/Sprite.h"
#include "game/shop/customers/Customer.h"
#include "game/shop/customers/HiddenItems.h"
#include "game/shop/level/LevelOptions.h"
#include "game/shop/level/LevelPlayStats.h"
#include "game/shop/level/LevelRun.h"
#include "game/shop/periods/Period.h"
#include "game/shop/returns/ReturnsGame.h"
#include "game/progression/advice/Advice.h"
#include "game/progression/advice/AdviceHistory.h"
#include "game/progression/advice/AdviceOptions.h"
#include "game/progression/debug/DebugWordsForGame.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/endoflevel/EndOfLevelOptions.h"
#include "game/progression/endoflevel/FrameOverlayCustomerRow.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/profiles/DaySavings.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"
#include "game/progression/state/GameState.h"
#include "game/progression/story/StoryChapter.h"
#include "game/progression/story/StoryWindow.h"
#include "game/progression/credits/CreditsWindow.h"
#include "game/progression/menus/MainMenuWindow.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

CEndOfLevelWindow* g_EndOfLevel = nullptr;

using CEndOfLevelCommand = CObjectFunctionCommand<CEndOfLevelWindow>;

// Halves round away from zero: 2.5 gives 3 and -2.5 gives -3.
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

// The unlocked value is compared as a chapter index: at 3, chapter 3 counts as open and chapter 4
// as locked. A level without a chapter is never locked.
bool IsLevelChapterLocked(const CPlayerStats& player)
{
    const int32_t chapter = LevelStoryChapter();
    return chapter >= 0 && static_cast<uint32_t>(chapter) > player.m_StoryChaptersUnlocked;
}

// Due until OnContinue sets the seen flag, so a player gets it once.
bool IsAlternateEndingDue(const CPlayerStats& player)
{
    return !player.m_HasSeenAlternateEnding && player.HasPerfectedStandardLevels();
}

CExpressionValue ReadScriptVariable(CSprite& sprite, const char* name)
{
    CExpressionValue value;
    ReadLocalVariable(&sprite, CJString(name), value);
    return value;
}

// A request of the scripts ("PlayCountingEffect"): true once, as the variable is set back to false.
bool TakeScriptRequest(CSprite& sprite, const char* name)
{
    if (!ReadScriptVariable(sprite, name).AsBool())
        return false;
    CExpressionValue done;
    done.SetBool(false);
    // Without this reset the request would be taken again at the next draw and the effect would
    // start over each time.
    SetLocalVariable(&sprite, CJString(name), done);
    return true;
}

int32_t CountDiscoveredThisLevel()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level ? level->m_DiscoveredItemsThisLevel.GetCount() : 0;
}

// part / whole, with a whole of nothing reached once nothing is owed.
float RatioOf(float part, float whole)
{
    // Avoids a division by zero: a goal of 0 with nothing counted gives 1, and a negative amount
    // gives 0.
    if (whole == 0.0f)
        return part >= 0.0f ? 1.0f : 0.0f;
    return part / whole;
}

// The customer rows' layout flags, by the number of the level's customers.
void AddCrowdFlags(CTextSubstitutionList& flags, int32_t customers)
{
    // The ranges don't overlap, so at most one flag is true: 12 customers set only "9To15". Above
    // 23 none is set.
    flags.AddBool("%s[8OrLess]", customers <= 8);
    flags.AddBool("%s[9To15]", customers >= 9 && customers <= 15);
    flags.AddBool("%s[16To17]", customers >= 16 && customers <= 17);
    flags.AddBool("%s[18To19]", customers >= 18 && customers <= 19);
    flags.AddBool("%s[20To21]", customers >= 20 && customers <= 21);
    flags.AddBool("%s[22To23]", customers >= 22 && customers <= 23);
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
    // The sprite is there to run the script and hold its variables; Draw doesn't paint it.
    m_ScriptSprite->SetVisible(false);
    const CEndOfLevelOptions& options = GetEndOfLevelOptions();
    const CSpritePlugInSimultaneous& script = won ? options.m_WinScripting : options.m_FailScripting;
    // A clone, because the options object is shared and its script has to stay as loaded for the
    // next level.
    m_ScriptSprite->AddPlugIn(static_cast<CSpritePlugIn*>(script.Clone()));
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent())
        if (CPeriod* const period = GetPeriodArray()->GetAt(level->m_Period))
            m_Message = won ? period->NextSuccessString() : period->NextFailedString();
    // The scripts tell a master's day by "GotMaster".
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent()) {
        CExpressionValue gotMaster;
        gotMaster.SetInt(level->ReachesMasterGoal(CGameState::Get().m_Revenue) ? 1 : 0);
        // Set before the first Update, so the script can read it from its first step.
        SetLocalVariable(m_ScriptSprite.get(), CJString("GotMaster"), gotMaster);
    }
    BuildButtons();
    // This can mark the stats dirty, so it has to come before the save below for the advice
    // history to be written with it.
    ChooseAdvice();
    CStats& stats = CStats::Get();
    if (const CLevelOptions* const level = CLevelOptions::GetCurrent(); level && level->m_IsLastStandardLevel)
        if (CPlayerStats* const player = stats.GetCurrentPlayer())
            player->DiscoverAllItems();
    // The level's progress is kept for this run either way and saved again at the next chance.
    if (!stats.SaveIfDirty())
        ReportSaveFailureOf("the players' progress in", CStats::kFileName);
}

CEndOfLevelWindow::~CEndOfLevelWindow()
{
    // A newer window may have registered itself before this one is destroyed; its pointer must
    // then stay.
    if (g_EndOfLevel == this)
        g_EndOfLevel = nullptr;
    // The hidden items are kept outside this window. Left set, they would go on hiding the found
    // costumes on customers drawn later.
    ClearHiddenItems();
}

void CEndOfLevelWindow::BuildButtons()
{
    // Starts from an empty window, so the buttons can be built again without doubling. The loop
    // ends only because Close takes the child out of the front place.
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
    // The layout may have no "Continue" button, in which case there is no default button either.
    if (next) {
        BringChildToFront(next);
        SetDefaultButton(next);
    }
}

void CEndOfLevelWindow::ChooseAdvice()
{
    // Counts the level even if there are no advice options, and before the pick, so the pick sees
    // this level included.
    if (CAdviceHistory* const history = GetCurrentAdviceHistory())
        history->CountLevelPlayed();
    CAdviceOptions* const options = FindAdviceOptions();
    if (!options)
        return;
    // Described before PickNext, so the list shows the candidates as they stood when the choice
    // was made.
    m_AdviceList = options->DescribeCandidates();
    // When nothing is picked, title and text stay empty and the layout gets empty strings.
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
    // After true no member may be touched, which is why the effects and the countdown come later.
    if (CMenuScreen::Update(dt))
        return true;
    const CEndOfLevelOptions& options = GetEndOfLevelOptions();
    m_CountingEffect.Advance(dt, options.m_StartCountingRevenueEffect);
    m_FoundItemsEffect.Advance(dt, options.m_ShowFoundItemsEffect);
    m_FlashCountdown = std::max(0.0f, m_FlashCountdown - dt);
    return false;
}

void CEndOfLevelWindow::CEffect::Start()
{
    // Frame 0 marks the effect as running, and a negative frame marks it as idle. Starting a
    // running effect plays it from the beginning.
    m_Time = 0.0f;
    m_Frame = 0;
}

// Works out the frame from the whole time run, not by adding up steps, so rounding errors don't
// build up: at 15 frames a second, 0.5 seconds give 7.5 and so frame 8. A missing sequence, or a
// frame past the last one, makes the effect idle again.
void CEndOfLevelWindow::CEffect::Advance(float dt, int32_t sequence)
{
    if (m_Frame < 0)
        return;
    CSequence* const effect = FindOverlaySequence(sequence);
    m_Time += dt;
    m_Frame = effect ? Nearest(effect->GetFramesPerSecond() * m_Time) : -1;
    if (!effect || m_Frame >= effect->GetCount())
        m_Frame = -1;
}

void CEndOfLevelWindow::CEffect::DrawAt(CFrameInterface& frame, CFrameOverlayOptions& layout, int32_t sequence,
                                        const char* marker) const
{
    CSequence* const effect = m_Frame >= 0 ? FindOverlaySequence(sequence) : nullptr;
    // A missing marker gives null here, and the effect is then simply not drawn; its time still
    // runs on in Advance.
    const auto* const place = dynamic_cast<const CFrameOverlayPositionMarker*>(layout.FindPositionMarker(marker));
    CFrame* const picture = effect && place ? effect->GetFrame(m_Frame) : nullptr;
    if (!picture)
        return;
    const CRect rect = place->GetRect();
    // The picture goes to the middle of the marker's rectangle: edges at 100 and 300 give 200.
    frame.BlitAt(*picture, (rect.m_Left + rect.m_Right) / 2, (rect.m_Top + rect.m_Bottom) / 2,
                 GetBlitTypeFromIndex(*effect));
}

// Fade and scale belong to the one customer now arriving, at index m_Revealed; those before it are
// drawn at full opacity and the row's scale.
void CEndOfLevelWindow::SetRevealProgress(float fade, float scale)
{
    m_RevealFade = fade;
    m_RevealScale = scale;
}

void CEndOfLevelWindow::RevealNext(float initialScale)
{
    // Raising the count turns the customer who was arriving into a fully shown one. The next
    // starts invisible at the given scale, and SetRevealProgress brings it in from there.
    ++m_Revealed;
    m_RevealFade = 0.0f;
    m_RevealScale = initialScale;
}

int32_t CEndOfLevelWindow::CountRevealedCustomers(bool paid) const
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    if (!level)
        return 0;
    // The count can run past the end of the list. The customer still arriving isn't included: with
    // m_Revealed at 2, only indexes 0 and 1 are looked at.
    const int32_t shown = std::min(m_Revealed, level->m_CustomersServedOrLost.GetCount());
    int32_t count = 0;
    for (int32_t i = 0; i < shown; ++i) {
        const CSprite* const sprite = level->m_CustomersServedOrLost[i];
        // An empty slot, or a sprite whose AI isn't a customer, counts neither as served nor as
        // lost, so the two counts can add up to less than the number shown.
        const auto* const customer = sprite ? dynamic_cast<const CCustomer*>(sprite->GetAI()) : nullptr;
        if (customer && customer->HasCheckedOut() == paid)
            ++count;
    }
    return count;
}

int32_t CEndOfLevelWindow::CountServedCustomers() const
{
    return CountRevealedCustomers(true);
}

int32_t CEndOfLevelWindow::CountLostCustomers() const
{
    return CountRevealedCustomers(false);
}

// Gives the money as far as the script has counted it. With a revenue of 1000, of which 200 are
// bonuses, a sales fraction of 0.5 and a bonus fraction of 0 give a base of 400, a bonus of 0 and
// a total of 400.
CEndOfLevelWindow::CCountedMoney CEndOfLevelWindow::GetCountedMoney() const
{
    const CGameState& state = CGameState::Get();
    const float sales = ReadScriptVariable(*m_ScriptSprite, "SalesFraction").AsFloat();
    const float bonuses = ReadScriptVariable(*m_ScriptSprite, "BonusFraction").AsFloat();
    CCountedMoney money;
    money.m_Base = Nearest((state.m_Revenue - state.GetBonusTotal()) * sales);
    money.m_Bonus = Nearest(state.GetBonusTotal() * bonuses);
    // Adds the rounded parts so that the figures on screen agree: 100.4 and 20.4 show as 100 and
    // 20 with a total of 120, where rounding the sum would show 121.
    money.m_Total = money.m_Base + money.m_Bonus;
    return money;
}

void CEndOfLevelWindow::TakeScriptRequests()
{
    if (TakeScriptRequest(*m_ScriptSprite, "PlayCountingEffect"))
        m_CountingEffect.Start();
    // The request is taken before the count is checked, so it's used up even when nothing was
    // found and can't fire later.
    if (TakeScriptRequest(*m_ScriptSprite, "PlayShowFoundItemsEffect") && CountDiscoveredThisLevel() > 0) {
        const CEndOfLevelOptions& options = GetEndOfLevelOptions();
        GetAudioList()->Play(options.m_ShowFoundItemsAudio);
        m_FoundItemsEffect.Start();
        m_FlashCountdown = options.m_FlashNewItems;
    }
}

void CEndOfLevelWindow::DrawCustomerRows(CFrameInterface& frame, CFrameOverlayOptions& layout)
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const int32_t customers = level ? level->m_CustomersServedOrLost.GetCount() : 0;
    if (customers == 0)
        return;
    // The flags go into the overlay lookup, which lets the layout place the rows differently by
    // crowd size.
    CTextSubstitutionList flags;
    AddCrowdFlags(flags, customers);
    int32_t next = 0;
    // The index runs on from row to row, so each row begins with the customer after the last one
    // placed. With room for 8 in each row, 11 customers fill row 1 and put 3 in row 2.
    for (int32_t row = 1; row <= 5 && next < customers; ++row) {
        CJString name;
        name.Format("Row%d", row);
        CRect::CPoint offset{0, 0};
        auto* const place = dynamic_cast<CFrameOverlayCustomerRow*>(layout.FindOverlay(name.GetText(), &flags, &offset));
        // A layout with fewer rows ends the drawing here, and customers beyond its room aren't
        // shown.
        if (!place)
            return;
        const auto room = static_cast<int32_t>(place->m_MaxCustomersInRow);
        const int32_t inRow = std::min(room, customers - next);
        const auto space = static_cast<float>(place->m_SpaceBetweenCustomers);
        // A short first row stands centred under the full rows.
        const int32_t shift = row == 1 ? Nearest(static_cast<float>(room - inRow) * space / 2.0f) : 0;
        // Goes up to and including the customer arriving at m_Revealed; later rows then draw
        // nothing. Both counters move on past an empty slot as well, which leaves a gap instead of
        // closing up the row.
        for (int32_t k = 0; k < inRow && next <= m_Revealed; ++k, ++next) {
            CSprite* const customer = level->m_CustomersServedOrLost[next];
            if (!customer)
                continue;
            const bool arriving = next == m_Revealed;
            // Overwrites the sprite's own scale, position and opacity, which have to be set anew
            // at each draw as the reveal moves on.
            customer->SetUniformScale(place->m_Scale * (arriving ? m_RevealScale : 1.0f));
            customer->SetPosition(static_cast<float>(place->m_Position[0] + offset.m_X) + k * space +
                                      static_cast<float>(shift),
                                  static_cast<float>(place->m_Position[1] + offset.m_Y));
            customer->SetOpacity(arriving ? m_RevealFade : 1.0f);
            customer->Draw(frame);
        }
    }
}

bool CEndOfLevelWindow::IsFlashingNewItems() const
{
    // The costumes found flash for a while after they show, and again while the pointer rests on their region.
    bool pointed = false;
    // A layout without this region just never counts as pointed at.
    if (const auto* const region = dynamic_cast<const CFrameOverlayPositionMarker*>(
            GetLayoutAt(GetRules().m_EndOfLevelOverlay).FindPositionMarker("ItemsFoundRegion"))) {
        CRect::CPoint mouse;
        GetMouseState().GetPosition(mouse.m_X, mouse.m_Y);
        pointed = region->Contains(mouse);
    }
    // With nothing found there is no flash, wherever the pointer rests.
    return CountDiscoveredThisLevel() > 0 && (pointed || m_FlashCountdown > 0.0f);
}

void CEndOfLevelWindow::HideNewItemsOnBeat()
{
    // Begins each draw with all costumes visible, so the end of a flash needs no step of its own.
    ClearHiddenItems();
    // Every other 256 ms of a flash the customers are drawn without the costumes found.
    m_NewItemsHidden = IsFlashingNewItems() && (GetTickCount24() & 0x100u) != 0;
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    // m_NewItemsHidden is also handed to the layout as "NewItemsAreHidden", so this method has to
    // run before the substitutions are built for both to blink together.
    if (!m_NewItemsHidden || !level)
        return;
    const CPropertyArray<int32_t>& found = level->m_DiscoveredItemsThisLevel;
    SetHiddenItems(std::vector<int32_t>(found.m_Items, found.m_Items + found.GetCount()));
}

void CEndOfLevelWindow::PlayMessageAudio(bool reachedGoal)
{
    const CEndOfLevelOptions& options = GetEndOfLevelOptions();
    // The win sound waits until the counted total has come up to the goal, while the fail sound
    // plays at the first draw. This is called on every draw, so the two flags keep each sound to
    // one playing.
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
    // Tests the same two conditions as OnContinue, so the layout announces a story just when
    // "Continue" would lead to one.
    return player && (IsAlternateEndingDue(*player) || IsLevelChapterLocked(*player));
}

void CEndOfLevelWindow::OnContinue()
{
    if (CPlayerStats* const player = CStats::Get().GetCurrentPlayer()) {
        // The alternate ending goes first: when both are due, this press shows the ending and not
        // the level's chapter.
        if (IsAlternateEndingDue(*player)) {
            // Marked before the story opens, so breaking it off doesn't make the ending due again.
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
    GoToWorldMap();
}

// Serves both as the plain way on from "Continue" and as the command run when an ordinary chapter
// is finished or skipped.
void CEndOfLevelWindow::GoToWorldMap()
{
    GetMusicPlayer().StartRulesSong();
    OpenWorldMapScreen();
    RequestClose();
}

void CEndOfLevelWindow::ShowStory(bool alternate)
{
    CGame* const game = GetGame();
    // The alternate ending is the library's last chapter. An empty library gives -1, which the
    // check below turns away.
    const int32_t last = static_cast<int32_t>(GetStoryChapterArray()->GetCount()) - 1;
    const int32_t chapter = alternate ? last : LevelStoryChapter();
    if (!game || chapter < 0)
        return;
    // Only hidden, not closed, because the commands given to the story window call back into this
    // one.
    Show(false, true);
    GetMusicPlayer().StartRulesSong();
    CCommand* done = nullptr;
    CCommand* skip = nullptr;
    // The last chapter leads to the credits and gets no skip command. Any other returns to the map
    // both ways, with a separate command object for each.
    if (alternate || chapter == last) {
        done = new CEndOfLevelCommand(this, &CEndOfLevelWindow::GoToCreditsAfterStory);
    } else {
        done = new CEndOfLevelCommand(this, &CEndOfLevelWindow::GoToWorldMap);
        skip = new CEndOfLevelCommand(this, &CEndOfLevelWindow::GoToWorldMap);
    }
    game->AddWindow(new CStoryWindow(nullptr, chapter, false, done, skip), true);
}

void CEndOfLevelWindow::GoToCreditsAfterStory()
{
    RequestClose();
    OpenMainMenuScreen();
    // The credits take the place of the main menu just opened, so that menu has to exist first;
    // without one, no credits are shown.
    if (CMainMenuWindow* const menu = GetMainMenuWindow())
        menu->ReplaceWith(new CCreditsWindow("Credits", "Credits"), true);
}

void CEndOfLevelWindow::OnReplay()
{
    GetMusicPlayer().StartRulesSong();
    // Without a game the window still closes.
    if (CGame* const game = GetGame())
        game->ContinueAfterLevel();
    RequestClose();
}

void CEndOfLevelWindow::OnStoreWindow()
{
    RequestClose();
    OpenMainMenuScreen();
    // Comes after the main menu is opened, since the mannequins stand on its shop floor and "M1"
    // is looked for by name.
    SelectDressUpSubject("M1");
}

void CEndOfLevelWindow::AddPanelRects(std::vector<CRect>& rects) const
{
    CTextSubstitutionList substitutions;
    // Uses the same layout and substitutions as Draw, so the rectangles fit the panels as they are
    // shown at this stage of the counting.
    AddSubstitutions(substitutions);
    AddLayoutPanelRects(GetLayoutAt(GetRules().m_EndOfLevelOverlay), substitutions, rects);
}

void CEndOfLevelWindow::Draw(CFrameInterface* frame)
{
    // Requests are taken first, so an effect or flash the script asks for already shows in this
    // draw.
    TakeScriptRequests();
    HideNewItemsOnBeat();
    CTextSubstitutionList substitutions;
    AddSubstitutions(substitutions);
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    PlayMessageAudio(static_cast<float>(GetCountedMoney().m_Total) >= (level ? level->m_RequiredRevenue : 0.0f));
    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_EndOfLevelOverlay);
    DrawLayout(frame, layout, substitutions);
    // Without a frame nothing more is painted, but the requests, the blinking and the sounds above
    // have had their turn.
    if (frame) {
        // The order decides what covers what: customers over the layout, then the child windows in
        // two passes, and the effects on top.
        DrawCustomerRows(*frame, layout);
        DrawChildren(frame, 0);
        DrawChildren(frame, 1);
        const CEndOfLevelOptions& options = GetEndOfLevelOptions();
        m_CountingEffect.DrawAt(*frame, layout, options.m_StartCountingRevenueEffect, "CountingRevenueEffect");
        m_FoundItemsEffect.DrawAt(*frame, layout, options.m_ShowFoundItemsEffect, "ShowFoundItemsEffect");
    }
}

// Mixes two kinds of figures: those from GetCountedMoney climb with the script, while those from
// the game state are final from the start. Mixing them up would give away the result before the
// counting is over.
void CEndOfLevelWindow::AddSubstitutions(CTextSubstitutionList& substitutions) const
{
    const CGameState& state = CGameState::Get();
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    const CEndOfLevelOptions& options = GetEndOfLevelOptions();
    const float required = level ? level->m_RequiredRevenue : 0.0f;
    const float expert = level ? level->m_ExpertGoal : 0.0f;
    const float master = level ? level->m_MasterGoal : 0.0f;
    const CCountedMoney money = GetCountedMoney();
    const int32_t total = money.m_Total;

    // What the scripts have reached: the counting starts once "SalesFraction" is set (an unset one reads 0) and is
    // done when "BonusFraction" reaches 1.
    substitutions.AddBool("%s[StartedCountingMoney]", ReadScriptVariable(*m_ScriptSprite, "SalesFraction").AsFloat() >= 0.0f);
    substitutions.AddBool("%s[DoneCountingMoney]", ReadScriptVariable(*m_ScriptSprite, "BonusFraction").AsFloat() >= 1.0f);
    substitutions.AddInt("%s[ShowItemsFound]", ReadScriptVariable(*m_ScriptSprite, "ShowItemsFound").AsInt());
    // With a goal of 1000 and 200 percent the top is 2000. An expert goal of 2500 would lie above
    // it, so another whole goal is added and the top becomes 3000.
    float top = required * options.m_TopOfThermometer / 100.0f;
    if (expert > top)
        top += required;
    substitutions.AddInt("%s[TopOfThermometer]", Nearest(top));
    // Uses the counted total, so the percentage rises along with the money.
    substitutions.AddInt("%s[GoalPercent]", ToPercent(RatioOf(static_cast<float>(total), required)));
    substitutions.AddInt("%s[BaseRevenue]", money.m_Base);
    substitutions.AddInt("%s[TotalEarlyMoveInBonus]", money.m_Bonus);
    CJString hearts;
    hearts.Format("%.1f", static_cast<double>(state.GetAverageHearts()));
    substitutions.AddString("%s[AverageHearts]", hearts, 0);
    // These two follow the reveal of the customers, whereas "CustomerPercent" below is the day's
    // final share.
    substitutions.AddInt("%s[CustomersServed]", CountServedCustomers());
    substitutions.AddInt("%s[CustomersLost]", CountLostCustomers());
    substitutions.AddInt("%s[CustomerPercent]", Nearest(100.0f * state.GetCustomersServedFraction()));
    const CLevelPlayStats* const play = CLevelPlayStats::GetCurrent();
    substitutions.AddInt("%s[NumPacifiersLeft]", play ? play->m_LeftoverPacifiers : 0);
    substitutions.AddInt("%s[WindowItemsDiscovered]", CountDiscoveredThisLevel());
    // The percentage is judged on the day's full revenue, but the expert goal on the counted
    // total, so the flag can go out while the money is still climbing. At a limit of 110 and a
    // goal of 1000, a revenue of 1080 is within it.
    substitutions.AddBool("%s[BarelyWon]",
                          ToPercent(RatioOf(state.m_Revenue, required)) <= static_cast<int32_t>(options.m_BarelyWonPercent) &&
                              static_cast<float>(total) < expert);
    // Null when the level has no returns game, and both reward flags are then false.
    const CReturnsGame* const returns = FindReturnsGame();
    substitutions.AddBool("%s[HasReturnGame]", returns != nullptr);
    substitutions.AddBool("%s[GotFirstReturn]", returns && returns->HasFirstReward());
    substitutions.AddBool("%s[GotSecondReturn]", returns && returns->HasSecondReward());
    substitutions.AddBool("%s[FlashingNewItems]", IsFlashingNewItems());
    substitutions.AddBool("%s[NewItemsAreHidden]", m_NewItemsHidden);
    const bool kidsMode = player && player->IsKidsMode();
    // What the day put into the savings, as banked: a day short of its goal puts in nothing, but in Kids mode, where
    // it is won all the same and topped up to the goal's share. A day won again puts its share in place of what its
    // earlier win put there, and one won after a later day was played puts in nothing.
    const float earned = m_Won ? state.GetSavingsOfCompletedLevel() : 0.0f;
    // True only for a day won below its goal in Kids mode, for example one with 800 taken against
    // a goal of 1000.
    const bool kidsBonus = m_Won && kidsMode && required > state.m_Revenue;
    const CLevelRun* const run = level ? level->FindRun() : nullptr;
    // Without a run the day counts as plainly added, so neither of the two savings flags below is
    // set.
    const EDaySavings daySavings = run ? run->GetDaySavings() : EDaySavings::Added;
    substitutions.AddBool("%s[SavingsInPlaceOfEarlier]", m_Won && daySavings == EDaySavings::InPlaceOfEarlier);
    substitutions.AddBool("%s[SavingsNotReached]", m_Won && daySavings == EDaySavings::NotReached);

    // Kids mode has no goal to meet: the layout tells its day in other words than the goal's.
    substitutions.AddBool("%s[MustMeetGoal]", !kidsMode);
    substitutions.AddBool("%s[KidsBonusProfit]", kidsBonus);
    substitutions.AddInt("%s[EarnedSpendable]", Nearest(earned));
    substitutions.AddString("%s[LevelName]", level ? level->m_DisplayName : CJString(), 0);
    substitutions.AddInt("%s[ExpertGoalScore]", Nearest(expert));
    // The day's stars are the ones its record keeps for the map, judged by the same rule on the day's takings; each
    // shows once the counting has come to its goal (or is done, its rounding aside).
    const bool countingDone = ReadScriptVariable(*m_ScriptSprite, "BonusFraction").AsFloat() >= 1.0f;
    // Parts that round down can leave the counted total short: 1000.4 and 500.4 count up to 1500,
    // though the revenue is 1500.8. A goal of 1500.5 is then shown as reached only because the
    // counting is done.
    const auto countedTo = [&](float goal) { return countingDone || static_cast<float>(total) >= goal; };
    const bool gotExpert = level && level->ReachesExpertGoal(state.m_Revenue) && countedTo(expert);
    const bool gotMaster = level && level->ReachesMasterGoal(state.m_Revenue) && countedTo(master);
    substitutions.AddBool("%s[GotExpert]", gotExpert);
    substitutions.AddBool("%s[ShowExpertStarComplete]", gotExpert);
    substitutions.AddBool("%s[GotMaster]", gotMaster);
    substitutions.AddInt("%s[TotalRevenue]", total);
    substitutions.AddInt("%s[GoalScore]", Nearest(required));
    // The period index starts at 0 and the layout's number at 1; without a level it is 1.
    substitutions.AddInt("%s[Decade]", level ? level->m_Period + 1 : 1);
    // Turns true only when the counted total reaches the goal, whereas "FailedLevel" holds from
    // the first draw. On a won day neither is set while the money is still below the goal.
    substitutions.AddBool("%s[WonLevel]", m_Won && static_cast<float>(total) >= required);
    substitutions.AddBool("%s[FailedLevel]", !m_Won);
    substitutions.AddString("%s[Message]", m_Message, 0);
    substitutions.AddString("%s[AdviceTitle]", m_AdviceTitle, 0);
    substitutions.AddString("%s[Advice]", m_Advice, 0);
    substitutions.AddString("%s[AdviceList]", m_AdviceList, 0);
    substitutions.AddBool("%s[ShowAdviceList]", IsAdviceListShown());
    substitutions.AddBool("%s[StoryTime]", IsStoryTime());
}
