/*
 * Keeps the single theme list in a function-local static, built on first call.
 */
#include "ui/themes/SkinThemeList.h"

CSkinThemeList* GetSkinThemeList()
{
    static CSkinThemeList list;
    return &list;
}
