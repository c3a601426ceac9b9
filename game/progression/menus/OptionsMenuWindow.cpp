/*
 * Builds the options menu from one of two layouts named by the rules and hands over to another
 * window when a button is clicked. The constructor and each draw ask GetLayout for the layout, so
 * buttons and picture come from the same choice. The clicks arrive through object commands that
 * call the Open methods on this window. A file-wide pointer names the open menu for
 * GetOptionsMenuWindow.
 */
#include "game/progression/menus/OptionsMenuWindow.h"

#include "core/localisation/LocalizableText.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "game/shop/level/CurrentLevel.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/credits/CreditsWindow.h"
#include "game/progression/help/HelpWindow.h"
#include "game/progression/menus/GameSoundOptions.h"
#include "game/progression/menus/GameVideoOptions.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/rules/Rules.h"

namespace {

COptionsMenuWindow* g_OptionsMenu = nullptr;

CLocalizableText g_OptionsTitle("Options");

using COptionsCommand = CObjectFunctionCommand<COptionsMenuWindow>;

} // namespace

COptionsMenuWindow* GetOptionsMenuWindow()
{
    return g_OptionsMenu;
}

void AddCurrentLevelSubstitutions(CTextSubstitutionList& substitutions)
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    substitutions.AddString("%s[LevelName]", level ? level->m_DisplayName : CJString(), 0);
    // The period is shown one higher than it is stored, so 2 becomes 3; without a level the decade
    // is 1 and the name above is empty.
    substitutions.AddInt("%s[Decade]", level ? level->m_Period + 1 : 1);
}

COptionsMenuWindow::COptionsMenuWindow(CJWindow* parent, bool fromPause)
    : CMenuScreen(parent, g_OptionsTitle), m_FromPause(fromPause)
{
    g_OptionsMenu = this;
    // GetLayout reads m_FromPause, which the initialiser list has already set by now.
    CFrameOverlayOptions& layout = GetLayout();
    AddLayoutButton(layout, "AudioOptions", new COptionsCommand(this, &COptionsMenuWindow::OpenSoundOptions));
    AddLayoutButton(layout, "DisplayOptions", new COptionsCommand(this, &COptionsMenuWindow::OpenDisplayOptions));
    AddLayoutButton(layout, "Help", new COptionsCommand(this, &COptionsMenuWindow::OpenHelp));
    AddLayoutButton(layout, "Credits", new COptionsCommand(this, &COptionsMenuWindow::OpenCredits));
    CJButton& done = AddLayoutButton(layout, "Done", new CObjectFunctionCommand<CJWindow>(this, &CJWindow::RequestClose));
    SetCancelButton(&done);
}

COptionsMenuWindow::~COptionsMenuWindow()
{
    // A menu made later may have taken the pointer over, so only the window it still names clears
    // it.
    if (g_OptionsMenu == this)
        g_OptionsMenu = nullptr;
}

CFrameOverlayOptions& COptionsMenuWindow::GetLayout() const
{
    const CRules& rules = GetRules();
    return GetLayoutAt(m_FromPause ? rules.m_OptionsMenuFromPauseOverlay : rules.m_OptionsMenuOverlay);
}

void COptionsMenuWindow::SetActive(bool active)
{
    CMenuScreen::SetActive(active);
    // Runs on every change of state, so the layout's animation starts from zero when the menu
    // comes back.
    ResetActiveTime();
}

void COptionsMenuWindow::Draw(CFrameInterface* frame)
{
    CTextSubstitutionList substitutions;
    AddCurrentLevelSubstitutions(substitutions);
    DrawLayoutAndChildren(frame, GetLayout(), substitutions);
}

void COptionsMenuWindow::OpenSoundOptions()
{
    ReplaceWith(new CGameSoundOptions(nullptr), true);
}

void COptionsMenuWindow::OpenDisplayOptions()
{
    ReplaceWith(new CGameVideoOptions(nullptr), true);
}

void COptionsMenuWindow::OpenHelp()
{
    ReplaceWith(new CHelpWindow(nullptr), true);
}

void COptionsMenuWindow::OpenCredits()
{
    // The music player is told of the main menu even when the options were opened from a paused
    // level, since m_FromPause is not looked at here.
    GetMusicPlayer().OnMainMenu();
    ReplaceWith(new CCreditsWindow("Credits", "Credits"), true);
}
