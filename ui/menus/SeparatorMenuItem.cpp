#include "ui/menus/SeparatorMenuItem.h"

#include "ui/themes/Bevel.h"

CSeparatorMenuItem::CSeparatorMenuItem() : CJMenuItem(nullptr)
{
    SetSize(1, 4);
    SetTabStop(false);
    SetEnabled(false);
}

void CSeparatorMenuItem::Draw(CFrameInterface* frame)
{
    // A sunken bevel this flat is an etched line.
    DrawBevel(GetFont(), *frame, CRect{0, 0, GetWidth(), GetHeight()}, false, BevelAllSides, false);
}

bool CSeparatorMenuItem::IsSeparator()
{
    return true;
}
