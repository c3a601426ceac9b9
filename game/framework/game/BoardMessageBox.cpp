#include "game/framework/game/BoardMessageBox.h"

#include "ui/JMessageBox.h"
#include "ui/ThemeSpecifier.h"

CJMessageBox* NewBoardMessageBox(const CJString& title, const CJString& text, const CJString* firstCaption,
                                 CCommand* command, bool closeAfterCommand, int32_t width)
{
    // A window and the controls built inside it take their theme from the window they are built under; this one
    // lends the board's theme for the build alone and takes no part in the box's life. Content without the theme
    // leaves the box the game's default look.
    CThemeSpecifier board(nullptr, "Board");
    return new CJMessageBox(&board, title, text, nullptr, firstCaption, command, closeAfterCommand, width);
}
