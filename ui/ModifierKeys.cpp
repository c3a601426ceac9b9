/*
 * Answers each modifier query by testing two scan codes afresh, storing nothing.
 */
#include "ui/ModifierKeys.h"

#include "core/input/KeyboardState.h"

bool IsShiftHeld()
{
    return IsKeyDown(42) || IsKeyDown(54);
}

bool IsCtrlHeld()
{
    return IsKeyDown(29) || IsKeyDown(285);
}

bool IsAltHeld()
{
    return IsKeyDown(56) || IsKeyDown(312);
}
