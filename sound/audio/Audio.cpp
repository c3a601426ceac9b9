/*
 * Gives each audio object a "Play" button in the object editor, whose command calls back into that
 * object and drops the info the play answers.
 */
#include "sound/audio/Audio.h"

#include "object/commands/ObjectFunctionCommand.h"
#include "object/services/EditorButtonsService.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CAudio, CObject, 1.0f, nullptr)

void CAudio::AddEditorButtons(CObjectEditor* editor)
{
    if (editor)
        GetEditorButtonsService().Get().AddButton(
            *editor, "Play", new CObjectFunctionCommand<CAudio>(this, &CAudio::PlayWithDefaultInfo));
}

void CAudio::PlayWithDefaultInfo()
{
    CAudioPlayInfo out;
    Play(out, CAudioPlayInfo{});
}
