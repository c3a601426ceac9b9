/*
 * Asks the controls service for the theme list at each call and keeps no pointer to it, so callers
 * of GetList must be ready for null when no service is found.
 */
#include "text/overlays/SkinThemeListProperty.h"

#include "text/overlays/FrameOverlayControlsService.h"

CSkinThemeListProperty::CSkinThemeListProperty(const char* displayName, int32_t memberOffset, int32_t valueSize)
    : CListPropertyABC(displayName, memberOffset, valueSize, kPropertyListed, nullptr, nullptr)
{
}

CVirtualArray* CSkinThemeListProperty::GetList(const void*) const
{
    CFrameOverlayControlsService* const controls = GetFrameOverlayControlsService().Find();
    return controls ? controls->GetSkinThemeList() : nullptr;
}

CProperty* CSkinThemeListProperty::Clone() const
{
    return new CSkinThemeListProperty(*this);
}
