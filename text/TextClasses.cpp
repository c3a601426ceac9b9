#include "text/TextClasses.h"

#include "object/classes/ClassInfoList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontBitmap.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/TextSubstitution.h"
#include "text/overlays/TextSubstitutionList.h"

void RegisterTextClasses()
{
    // fonts/
    RegisterClass(&CFont::SGetClassInfo);
    RegisterClass(&CFontBitmap::SGetClassInfo);
    // overlays/
    RegisterClass(&CFrameOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayOptions::SGetClassInfo);
    RegisterClass(&CTextSubstitution::SGetClassInfo);
    RegisterClass(&CTextSubstitutionList::SGetClassInfo);

    // Dynamic properties
    GetOriginalPointSizeProperty();
}
