/*
 * Decides whether leaving the editor needs a question, and asks it in a modal box. The caller's
 * action travels inside the command of the "Start Day Over" button, so it runs on that answer
 * alone.
 */
#include "editor/level/LeavingTheDay.h"

#include "core/localisation/LocalizableText.h"
#include "ui/JMessageBox.h"
#include "ui/JWindow.h"
#include "game/framework/game/BoardMessageBox.h"
#include "game/shop/level/LevelOptions.h"
#include "editor/level/EditorCommand.h"

#include <utility>

namespace {

CLocalizableText g_LeaveTitle("Leave the Editor");
CLocalizableText g_LeaveText("Leaving the editor starts this day over from its beginning: the customers served and "
                             "the money taken today are lost. Are you sure you want to leave the editor and start "
                             "the day over?");
CLocalizableText g_KeepEditing("Keep Editing");
CLocalizableText g_StartDayOver("Start Day Over");

} // namespace

bool IsDayPlayedIn()
{
    const CLevelOptions* const level = CLevelOptions::GetCurrent();
    // With no current level there is no day to lose, so the answer is false.
    return level && level->m_PlayerInteractionStarted;
}

CJWindow* AskBeforeStartingTheDayOver(CJWindow& editor, std::function<void()> leave)
{
    // The keep-editing answer is given only a caption and no command of ours.
    CJMessageBox* const box = NewBoardMessageBox(g_LeaveTitle, g_LeaveText, &g_KeepEditing.GetString());
    box->AddButton(g_StartDayOver, new CEditorCommand(std::move(leave)));
    editor.AddModalWindow(box, CJWindow::PlaceCentred);
    // The caller can hold on to the box to avoid asking twice at once.
    return box;
}
