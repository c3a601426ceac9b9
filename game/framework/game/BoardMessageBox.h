#pragma once

#include <cstdint>

class CCommand;
class CJMessageBox;
class CJString;

// The width at which a board box's text wraps, pixels.
constexpr int32_t kBoardMessageWidth = 500;

// A message box in the game's own look rather than the toolkit's: the velvet board, brass plaques and cream type of
// the game's menus, the window theme "Board" of the content, its title on the board. The arguments are
// CJMessageBox's; the caller adds the box where it belongs.
CJMessageBox* NewBoardMessageBox(const CJString& title, const CJString& text, const CJString* firstCaption = nullptr,
                                 CCommand* command = nullptr, bool closeAfterCommand = false,
                                 int32_t width = kBoardMessageWidth);
