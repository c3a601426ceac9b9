#pragma once

#include <string>
#include <vector>

// Where the parts of a report box drawn in the game's window lie, in pixels of the back buffer: a box centred on
// the screen with the caption in its title bar, the text wrapped at blanks to the box's width and an OK button
// under it. Text is measured in the status font, which is all there is when a report comes before the game's fonts
// or instead of them.
struct CReportBoxPart {
    int x = 0, y = 0, width = 0, height = 0;

    bool Contains(int px, int py) const { return px >= x && py >= y && px < x + width && py < y + height; }
};

struct CReportBoxLine {
    int x = 0, y = 0;
    std::string text;
};

struct CReportBoxLayout {
    CReportBoxPart box;
    CReportBoxPart titleBar;
    CReportBoxLine caption;
    std::vector<CReportBoxLine> lines;
    CReportBoxPart okButton;
    CReportBoxLine okLabel;
};

// Lays the box out on a back buffer of the size. The text's own line breaks stay ("\r" dropped, a tab as four
// blanks); a line wider than the box is broken at its last blank that fits, a longer word where it must. A text too
// long for the screen ends with a line of "..." (the whole text goes to standard error as well).
CReportBoxLayout LayOutReportBox(const std::string& caption, const std::string& text, int screenWidth,
                                 int screenHeight);

// The text's lines as the box shows them, none wider than `width` pixels of the status font.
std::vector<std::string> WrapReportText(const std::string& text, int width);
