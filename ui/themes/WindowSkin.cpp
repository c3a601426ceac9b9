/*
 * Supplies the default reply to a property change: not acted on.
 */
#include "ui/themes/WindowSkin.h"

bool CWindowSkin::OnNotify(const CProperty&)
{
    return false;
}
