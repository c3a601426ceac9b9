/*
 * Gathers the registration functions of the separate libraries behind one call. A new library with
 * reflected classes needs its include and its call here, placed after the floors it builds on.
 */
#include "host/start/AllClasses.h"

#include "object/classes/ObjectClasses.h"
#include "graphics/GraphicsClasses.h"
#include "text/TextClasses.h"
#include "sound/SoundClasses.h"
#include "ui/ToolkitClasses.h"
#include "game/framework/FrameworkClasses.h"
#include "game/shop/ShopAndProgressionClasses.h"
#include "editor/EditorClasses.h"

void RegisterAllClasses()
{
    // core/ and shell/ implement no reflected class.
    RegisterObjectClasses();
    RegisterGraphicsClasses();
    RegisterTextClasses();
    RegisterSoundClasses();
    RegisterToolkitClasses();
    RegisterFrameworkClasses();
    RegisterShopAndProgressionClasses();
    RegisterEditorClasses();
}
