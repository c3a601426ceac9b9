/*
 * Holds the single hook table that all callers share.
 */
#include "ui/controls/EditHooks.h"

CEditHooks& GetEditHooks()
{
    static CEditHooks hooks;
    return hooks;
}
