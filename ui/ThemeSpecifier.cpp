/*
 * Builds windows that take their theme from the theme list; both constructors go through one range
 * check, so a bad key sets nothing.
 */
#include "ui/ThemeSpecifier.h"

#include "ui/themes/SkinThemeList.h"

namespace {

CSkinTheme* FindTheme(int32_t index)
{
    CSkinThemeList& list = *GetSkinThemeList();
    if (index < 0 || static_cast<uint32_t>(index) >= list.GetCount())
        return nullptr;
    return list.GetAt(index);
}

} // namespace

CThemeSpecifier::CThemeSpecifier(CJWindow* parent, const char* themeName) : CJWindow(parent)
{
    // The -1 given to Find for a missing name fails that check.
    if (CSkinTheme* const theme = FindTheme(GetSkinThemeList()->Find(themeName, -1)))
        SetTheme(theme);
}

CThemeSpecifier::CThemeSpecifier(CJWindow* parent, int32_t themeIndex) : CJWindow(parent)
{
    if (CSkinTheme* const theme = FindTheme(themeIndex))
        SetTheme(theme);
}
