/*
 * Builds a toolkit message box in the game's board look.
 */
#include "game/framework/game/BoardMessageBox.h"

#include "ui/JMessageBox.h"
#include "game/framework/game/BoardTheme.h"

CJMessageBox* NewBoardMessageBox(const CJString& title, const CJString& text, const CJString* firstCaption,
                                 CCommand* command, bool closeAfterCommand, int32_t width)
{
    // The temporary theme lives until this statement ends, thus through the box's whole
    // construction.
    return new CJMessageBox(CBoardTheme().Lend(), title, text, firstCaption, command, closeAfterCommand, width);
}
