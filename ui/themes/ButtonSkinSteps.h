#pragma once

#include <cstdint>

class CFrameInterface;
class CJButton;

// The drawing steps the classic and the alpha button skins share.

// Whether the button shows pressed: held down with the mouse over it, checked, or just clicked.
bool IsButtonPushed(CJButton& button);
// The button's images: while disabled its disabled image and the others dimmed; the pressed image (when it has
// one) while pushed, else the normal image, centred or at the bevel offset moved by the push offset.
void DrawButtonImages(CJButton& button, CFrameInterface& frame, bool pushed);
// The caption placed by the button's alignment and centred vertically, moved by the push offset; nothing when an
// image stands in for it.
void DrawButtonCaption(CJButton& button, CFrameInterface& frame, int32_t pushOffset);
// The overlay image, which stands in for the bevel of a button without a pressed image; false when there is none to
// draw.
bool DrawButtonOverlay(CJButton& button, CFrameInterface& frame, bool onlyWhileHovered);
