/*
 * Keeps the one shared hook, null until a caller assigns through the returned reference.
 */
#include "ui/controls/ToolTipHook.h"

ShowToolTipFunction& GetShowToolTipHook()
{
    static ShowToolTipFunction hook = nullptr;
    return hook;
}
