/*
 * Makes the theme classes and one dynamic property known to the class system at start-up. Each
 * class is passed as the address of its class-info getter, not as the info itself. The final
 * property getter is called for its effect alone, its result being dropped.
 */
#include "ui/ToolkitClasses.h"

#include "object/classes/ClassInfoList.h"
#include "ui/themes/AlphaSkinBorder.h"
#include "ui/themes/AlphaSkinData.h"
#include "ui/themes/ClassicSkinBorder.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/JWindowClassicTheme.h"
#include "ui/themes/SegmentedImageSkinBorder.h"
#include "ui/themes/SkinBorder.h"
#include "ui/themes/SkinTheme.h"

void RegisterToolkitClasses()
{
    // themes/
    RegisterClass(&CAlphaSkinBorder::SGetClassInfo);
    RegisterClass(&CAlphaSkinData::SGetClassInfo);
    RegisterClass(&CClassicSkinBorder::SGetClassInfo);
    RegisterClass(&CJWindowAlphaTheme::SGetClassInfo);
    RegisterClass(&CJWindowClassicTheme::SGetClassInfo);
    RegisterClass(&CSegmentedImageSkinBorder::SGetClassInfo);
    RegisterClass(&CSkinBorder::SGetClassInfo);
    RegisterClass(&CSkinTheme::SGetClassInfo);

    // Dynamic properties
    GetRemoveButtonBorderProperty();
}
