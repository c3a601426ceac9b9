/*
 * Holds the game still while the pause menu exists and carries the player's choice back to the
 * level, the world map or the main menu. The constructor freezes the tick count and the destructor
 * releases it, so the pause follows the lifetime of the object. Quit and Reset go through a
 * confirmation box once the level has been touched. Both then close the menu, record the play and
 * move the game on.
 */
#include "game/progression/menus/PauseMenuWindow.h"

#include "core/input/TypedKey.h"
#include "core/localisation/LocalizableText.h"
#include "core/messages/Message.h"
#include "core/system/SystemServices.h"
#include "object/commands/ObjectFunctionCommand.h"
#include "text/overlays/TextSubstitutionList.h"
#include "ui/controls/JButton.h"
#include "ui/JMessageBox.h"
#include "game/framework/game/BoardMessageBox.h"
#include "game/framework/Game.h"
#include "game/framework/game/GlobalTextSubstitutions.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/DraggedSprite.h"
#include "game/shop/level/LevelOptions.h"
#include "game/progression/help/HelpWindow.h"
#include "game/progression/menus/GameScreenOpening.h"
#include "game/progression/menus/OptionsMenuWindow.h"
#include "game/progression/music/MusicPlayer.h"
#include "game/progression/state/GameState.h"

namespace {

CPauseMenuWindow* g_PauseMenu = nullptr;

CLocalizableText g_PauseTitle("Pause");
CLocalizableText g_KeepPlaying("Keep Playing");
CLocalizableText g_QuitTitle("Quit Confirmation");
CLocalizableText g_QuitText("This option will set the current day back to its opening. Are you sure you want to "
                            "stop playing and lose all the progress you made?");
CLocalizableText g_StopPlaying("Stop Playing");
CLocalizableText g_RestartTitle("Restart Day Confirmation");
CLocalizableText g_RestartText("This option will set the current day back to its opening. Are you sure you want to "
                               "re-start from the beginning of this day and lose all the progress you made?");
CLocalizableText g_RestartLevel("Restart Day");


using CPauseCommand = CObjectFunctionCommand<CPauseMenuWindow>;

// Also false when there is no current level, so quitting and restarting then go ahead without a
// question.
bool HasPlayerTouchedLevel()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    return level && level->m_PlayerInteractionStarted;
}

} // namespace

CPauseMenuWindow* GetPauseMenuWindow()
{
    return g_PauseMenu;
}

CPauseMenuWindow::CPauseMenuWindow(CJWindow* parent) : CMenuScreen(parent, g_PauseTitle)
{
    // Paired with the UnfreezeTickCount in the destructor; a change that frees one without the
    // other leaves the clock out of step.
    FreezeTickCount();
    if (CPlayfield* const playfield = GetCurrentPlayfield()) {
        CMessage paused("GamePaused");
        playfield->BroadcastMessage(paused);
    }
    ClearDraggedSprite();

    CFrameOverlayOptions& layout = GetLayoutNamed("Pause Menu");
    // The pointer is kept because OnChildCommand recognises the click by comparing the child with
    // it.
    m_Continue = &AddLayoutButton(layout, "Continue", nullptr);
    m_Continue->SetHotKeyChar(TypedReturn);
    AddLayoutButton(layout, "Reset", new CPauseCommand(this, &CPauseMenuWindow::OnReset));
    AddLayoutButton(layout, "Help", new CPauseCommand(this, &CPauseMenuWindow::OpenHelp));
    AddLayoutButton(layout, "Options", new CPauseCommand(this, &CPauseMenuWindow::OpenOptions));
    AddLayoutButton(layout, "Quit", new CPauseCommand(this, &CPauseMenuWindow::OnQuit));
    // This covers only the children that exist by now, so it has to follow the last
    // AddLayoutButton. A button added after it would keep its former pass and miss the final pass
    // of Draw.
    for (CJWindow* child = GetFrontChild(); child; child = child->GetNextSibling())
        child->SetDrawPass(1);
    BringChildToFront(m_Continue);
    // Continue is the default and the cancel button alike, so confirming and cancelling both lead
    // back to the level.
    SetDefaultButton(m_Continue);
    SetCancelButton(m_Continue);
    g_PauseMenu = this;
}

CPauseMenuWindow::~CPauseMenuWindow()
{
    UnfreezeTickCount();
    if (g_PauseMenu == this)
        g_PauseMenu = nullptr;
}

void CPauseMenuWindow::SetActive(bool active)
{
    CMenuScreen::SetActive(active);
    ResetActiveTime();
}

void CPauseMenuWindow::Draw(CFrameInterface* frame)
{
    CTextSubstitutionList substitutions;
    AddCurrentLevelSubstitutions(substitutions);
    DrawChildren(frame, 0);
    DrawLayout(frame, GetLayoutNamed("Pause Menu"), substitutions);
    DrawChildren(frame, 0);
    // The constructor put the layout's buttons into pass 1, which comes last so that they lie over
    // the layout.
    DrawChildren(frame, 1);
}

int32_t CPauseMenuWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildActivated && child == m_Continue) {
        RequestClose();
        return 1;
    }
    return CMenuScreen::OnChildCommand(child, code);
}

void CPauseMenuWindow::OnQuit()
{
    // An untouched level has no progress to lose, so it ends at once.
    if (!HasPlayerTouchedLevel()) {
        QuitLevel();
        return;
    }
    CJMessageBox* const box = NewBoardMessageBox(g_QuitTitle, g_QuitText, &g_KeepPlaying.GetString());
    // Only this button carries a command. Keep Playing goes into the box as a plain text, so
    // choosing it runs nothing of this class and the menu stays open.
    box->AddButton(g_StopPlaying, new CPauseCommand(this, &CPauseMenuWindow::QuitLevel));
    AddModalWindow(box, PlaceCentred);
}

void CPauseMenuWindow::OnReset()
{
    // The same rule as in OnQuit: the question is asked only when there is progress to lose.
    if (!HasPlayerTouchedLevel()) {
        RestartLevel();
        return;
    }
    CJMessageBox* const box = NewBoardMessageBox(g_RestartTitle, g_RestartText, &g_KeepPlaying.GetString());
    box->AddButton(g_RestartLevel, new CPauseCommand(this, &CPauseMenuWindow::RestartLevel));
    AddModalWindow(box, PlaceCentred);
}

void CPauseMenuWindow::OpenHelp()
{
    ReplaceWith(new CHelpWindow(nullptr), true);
}

void CPauseMenuWindow::OpenOptions()
{
    // The true for fromPause picks the layout meant for the options over a paused level.
    ReplaceWith(new COptionsMenuWindow(nullptr, true), true);
}

void CPauseMenuWindow::RecordPlay(const char* how)
{
    CTextSubstitutionList& record = *GetGlobalTextSubstitutions();
    CGameState::Get().AddEndOfLevelSubstitutions(record);
    if (CLevelOptions* const level = CLevelOptions::GetCurrent())
        level->AddTextSubstitutions(record);
    record.AddString("Stats", CJString(how), 0);
    ClearGlobalTextSubstitutions();
}

void CPauseMenuWindow::QuitLevel()
{
    // Nothing after this call touches a member of the menu: RecordPlay is static and the rest
    // works on globals and a local pointer.
    RequestClose();
    RecordPlay("Aborted");
    CLevelOptions* const level = CLevelOptions::GetCurrent();
    // Cleared after the play is recorded, so that a later pause does not ask for confirmation
    // until the player has acted again.
    if (level)
        level->m_PlayerInteractionStarted = false;
    // A tutorial level leads to the main menu and returns before the rules' song is started; other
    // levels, or none, start the song and go to the world map.
    if (level && level->m_IsTutorialLevel) {
        OpenMainMenuScreen();
        return;
    }
    GetMusicPlayer().StartRulesSong();
    OpenWorldMapScreen();
}

void CPauseMenuWindow::RestartLevel()
{
    RequestClose();
    RecordPlay("Restarted");
    GetMusicPlayer().StartRulesSong();
    // The restart itself is left to the game object; without one, closing the menu and starting
    // the song is all that happens.
    if (CGame* const game = GetGame())
        game->ContinueAfterLevel();
}
