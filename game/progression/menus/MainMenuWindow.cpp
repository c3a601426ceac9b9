/*
 * Runs the main menu, a screen over a live level whose buttons run commands bound to the menu's
 * own methods. Whether a dress-up subject is selected decides which buttons show and which music
 * plays; Update reads it afresh, so starting or stopping dress-up only has to change the subject.
 * Playing depends on the current profile: one without a name is asked for it first, a finished one
 * is offered a fresh start, and the others go on to the intro story or the world map.
 */
#include "game/progression/menus/MainMenuWindow.h"

#include "core/input/TypedKey.h"
#include "core/localisation/LocalizableText.h"
#include "core/system/SystemServices.h"
#include "object/commands/FunctionCommand.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "text/overlays/TextBoxFit.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "ui/JMessageBox.h"
#include "game/framework/game/BoardMessageBox.h"
#include "shell/GameBase.h"
#include "game/framework/game/ChannelName.h"
#include "game/shop/periods/Period.h"
#include "game/progression/dressup/DressUpSubject.h"
#include "game/progression/menus/ChangePlayerWindow.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "game/progression/menus/PlayerProfileDialog.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/profiles/PlayerStats.h"
#include "game/progression/profiles/Stats.h"
#include "game/progression/rules/Rules.h"

namespace {

// Set by the constructor and cleared by the destructor; the window's lifetime is managed
// elsewhere, so this pointer must not be used to delete it.
CMainMenuWindow* g_MainMenu = nullptr;

CLocalizableText g_NewPlayerTitle("New Player");
CLocalizableText g_RetiredWord("Retired");
CLocalizableText g_StartOverTitle("Start Over?");
CLocalizableText g_StartOverText("You have finished the game. Would you like to create a new player profile to start "
                                 "the game over from the beginning?  Your old player profile will still be "
                                 "accessible.");
CLocalizableText g_StartOverYes("Yes - Create a new player profile");
CLocalizableText g_StartOverNo("No - Keep using completed profile");

// StartOver tries this many names before it takes the last one tried, used or not.
constexpr int kRetiredNameTries = 49;

using CMainMenuCommand = CObjectFunctionCommand<CMainMenuWindow>;

} // namespace

CMainMenuWindow* GetMainMenuWindow()
{
    return g_MainMenu;
}

CMainMenuWindow::CMainMenuWindow() : CMenuScreen(nullptr, CJString())
{
    // Set before the level starts, so code run by that start can already find the menu, though its
    // buttons do not exist yet.
    g_MainMenu = this;
    // The menu stands on the last level of the level set, whose shop floor holds the mannequins; its dress-up
    // layers show as the menu's state says from the first frame, even when a window replaces the menu before its
    // first update.
    StartMainMenuLevel();
    RefreshDressUpLayers();

    CFrameOverlayOptions& layout = GetLayoutAt(GetRules().m_MainMenuOverlay);
    CJButton& changePlayer =
        AddLayoutButton(layout, "ChangePlayer", new CMainMenuCommand(this, &CMainMenuWindow::ChangePlayer));
    CJButton& playGame = AddLayoutButton(layout, "PlayGame", new CMainMenuCommand(this, &CMainMenuWindow::PlayGame));
    BringChildToFront(&playGame);
    SetDefaultButton(&playGame);
    CJButton& dressUp =
        AddLayoutButton(layout, "StartDressUp", new CMainMenuCommand(this, &CMainMenuWindow::StartDressUp));
    CJButton& options = AddLayoutButton(layout, "Options", new CMainMenuCommand(this, &CMainMenuWindow::OpenOptions));
    CJButton& exit = AddLayoutButton(layout, "Exit", new CMainMenuCommand(this, &CMainMenuWindow::Exit));
    // Update shows or hides these five as one group, and the stop button is shown exactly when
    // they are hidden. A new button missing from this list would stay on screen during dress-up.
    m_MainButtons = {&changePlayer, &playGame, &dressUp, &options, &exit};
    m_StopDressUp = &AddLayoutButton(layout, "StopDressUp", new CMainMenuCommand(this, &CMainMenuWindow::StopDressUp));
}

CMainMenuWindow::~CMainMenuWindow()
{
    // A newer menu may have taken the pointer before this one is destroyed; clearing it then would
    // make the new menu impossible to find.
    if (g_MainMenu == this)
        g_MainMenu = nullptr;
}

void CMainMenuWindow::SetActive(bool active)
{
    CMenuScreen::SetActive(active);
    // The layout is drawn by the active time, so it begins again whenever the menu is made active.
    if (active)
        ResetActiveTime();
}

bool CMainMenuWindow::Update(float dt)
{
    // True means the window is gone, so no member may be touched after it.
    if (CMenuScreen::Update(dt))
        return true;
    RefreshDressUpLayers();
    const bool dressingUp = GetDressUpSubject() != nullptr;
    for (CJButton* const button : m_MainButtons)
        button->Show(!dressingUp, false);
    m_StopDressUp->Show(dressingUp, false);

    CMusicPlayer& music = GetMusicPlayer();
    if (dressingUp) {
        music.OnMainMenu();
    } else {
        // Looked up once, on the first update outside dress-up, and shared by later menus; the
        // period array must exist by then.
        static const int32_t mainMenuPeriod = GetPeriodArray()->FindOrReportMissing("Main Menu", -1);
        music.PlayForPeriod(mainMenuPeriod, true);
    }
    return false;
}

void CMainMenuWindow::Draw(CFrameInterface* frame)
{
    CTextSubstitutionList substitutions;
    AddScreenSubstitutions(substitutions);
    DrawLayoutAndChildren(frame, GetLayoutAt(GetRules().m_MainMenuOverlay), substitutions);
}

void CMainMenuWindow::AddScreenSubstitutions(CTextSubstitutionList& substitutions) const
{
    // There may be no current player: the played flag is then false and the name empty.
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    // A player named but not yet in the shop is greeted, not welcomed back.
    substitutions.AddBool("%s[PlayerHasPlayed]", player && player->HasPlayedAnyLevel());
    substitutions.AddString("%s[Channel]", GetChannelName(), 0);
    CJString version;
    GetVersionText(version);
    // The key's spelling is part of the layouts.
    substitutions.AddString("%s[VerionNumber]", version, 0);
    substitutions.AddBool("%s[DressUpUIShowing]", GetDressUpSubject() != nullptr);
    // Last, so that the greeting it fits is the one the others choose, and so that no entry reads a token in a name.
    // A players' file may hold a name of any length: it ends in "..." where the greeting's box has no more room.
    const CJString name = player ? player->m_Name : CJString();
    substitutions.AddString("%s[PlayerName]",
                            FitValueToTextBox(GetLayoutAt(GetRules().m_MainMenuOverlay), "Welcome", "%s[PlayerName]",
                                              name, substitutions),
                            0);
}

void CMainMenuWindow::AddReadableRects(std::vector<CRect>& rects) const
{
    // Built by the same method as for Draw, so the texts measured are the texts shown.
    CTextSubstitutionList substitutions;
    AddScreenSubstitutions(substitutions);
    AddLayoutRects(GetLayoutAt(GetRules().m_MainMenuOverlay), substitutions, rects);
}

bool CMainMenuWindow::OnKey(int32_t key)
{
    if (key != TypedEscape)
        return false;
    // Esc counts as taken even when no mannequin is selected.
    ClearDressUpSubject();
    return true;
}

void CMainMenuWindow::AskForNewPlayerName()
{
    // The dialog's command is PlayGame itself, so play goes through all its checks again: a name
    // still empty would only bring the dialog back.
    AddModalWindow(new CPlayerProfileDialog(nullptr, g_NewPlayerTitle, CStats::Get().GetCurrentPlayer(),
                                            new CMainMenuCommand(this, &CMainMenuWindow::PlayGame)),
                   PlaceCentred);
}

void CMainMenuWindow::PlayGame()
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    if (!player || player->m_Name.IsEmpty()) {
        AskForNewPlayerName();
        return;
    }
    // The offer below is only for a finished profile that has not been retired; a retired one
    // plays on without being asked each time.
    if (!player->HasPerfectedStandardLevels() || player->m_HasBeenRetired) {
        StartPlaying();
        return;
    }
    CJMessageBox* const box = NewBoardMessageBox(g_StartOverTitle, g_StartOverText, &g_StartOverYes.GetString(),
                                                 new CMainMenuCommand(this, &CMainMenuWindow::StartOver), true, 800);
    box->AddButton(g_StartOverNo, new CMainMenuCommand(this, &CMainMenuWindow::StartPlaying));
    AddModalWindow(box, PlaceCentred);
}

void CMainMenuWindow::StartPlaying()
{
    CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    // With no current player the story counts as not shown, so the intro is told.
    const bool storyShown = player && player->m_FirstStoryPageWasShown;
    // Nothing after this line uses the menu's members, so the steps below do not depend on the
    // window still being there.
    RequestClose();
    if (!storyShown) {
        TellIntroStoryThenStartFirstLevel();
        return;
    }
    OpenWorldMapScreen();
    GetMusicPlayer().OnMainMenu();
}

// Renames the finished profile to the first free name, marks it retired, and only then gives its
// old name to a new profile. For "Bee" the names tried are "Bee Retired", "Bee Retired 2" and so
// on up to "Bee Retired 49".
void CMainMenuWindow::StartOver()
{
    CStats& stats = CStats::Get();
    CPlayerStats* const player = stats.GetCurrentPlayer();
    if (!player)
        return;
    // Copied before the name is emptied, since both the retired name and the fresh profile's name
    // are made from it.
    const CJString oldName = player->m_Name;
    player->m_Name.Empty();
    CJString candidate;
    for (int i = 1; i <= kRetiredNameTries; ++i) {
        candidate = oldName;
        candidate += " ";
        candidate += g_RetiredWord.GetString();
        // The first try has no number, so numbering starts at 2.
        if (i > 1) {
            CJString number;
            number.Format(" %d", i);
            candidate += number;
        }
        if (!stats.IsNameTaken(candidate, player))
            break;
    }
    // Must come before the fresh profile is named, or two profiles would bear the old name at
    // once.
    player->m_Name = candidate;
    player->m_HasBeenRetired = true;
    CPlayerStats* const fresh = stats.CreatePlayer();
    stats.SetDirty();
    fresh->m_Name = oldName;
    AskForNewPlayerName();
}

void CMainMenuWindow::ChangePlayer()
{
    const CPlayerStats* const player = CStats::Get().GetCurrentPlayer();
    // A profile that exists but has no name must be named before another can be chosen, and saving
    // that name goes on to play. With no profile at all, the choosing window opens.
    if (player && player->m_Name.IsEmpty()) {
        AskForNewPlayerName();
        return;
    }
    // The mannequins dress again from the newly chosen profile, so that a change made in dress-up next is saved into
    // the profile whose outfits they show.
    AddModalWindow(new CChangePlayerWindow(nullptr, new CFunctionCommand(&ResetMannequins)), PlaceCentred);
}

void CMainMenuWindow::StartDressUp()
{
    // Selecting the subject is enough: the next update hides the main buttons and shows the one
    // that stops dress-up.
    SelectDressUpSubject("M1");
}

void CMainMenuWindow::StopDressUp()
{
    ClearDressUpSubject();
}

void CMainMenuWindow::OpenOptions()
{
    ReplaceWith(new COptionsMenuWindow(nullptr, false), true);
}

void CMainMenuWindow::Exit()
{
    // The qualified call runs the base class's own Quit, passing over any override in the game's
    // class.
    if (CGameBase* const game = GetGameBase())
        game->CGameBase::Quit();
}
