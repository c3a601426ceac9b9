/*
 * Registers the font, overlay and text substitution classes, handing RegisterClass the address of
 * a class's SGetClassInfo rather than its result. Fonts come first, then the overlays with their
 * timelines and milestones, then the substitutions. The last step creates an extra point size
 * property, which is registered against the class info of CFont.
 */
#include "text/TextClasses.h"

#include "object/classes/ClassInfoList.h"
#include "text/fonts/Font.h"
#include "text/fonts/FontBitmap.h"
#include "text/overlays/ArrayIndexFrameOverlay.h"
#include "text/overlays/ArrayOfFramesFrameOverlayOverlay.h"
#include "text/overlays/ArrayOfImagesFrameOverlayOverlay.h"
#include "text/overlays/BoxFrameOverlay.h"
#include "text/overlays/ConditionalFrameOverlay.h"
#include "text/overlays/FrameOverlay.h"
#include "text/overlays/FrameOverlayButton.h"
#include "text/overlays/FrameOverlayFrameOverlay.h"
#include "text/overlays/FrameOverlayJButtonOverlay.h"
#include "text/overlays/FrameOverlayJWindowOverlay.h"
#include "text/overlays/FrameOverlayMilestoneABC.h"
#include "text/overlays/FrameOverlayOptions.h"
#include "text/overlays/FrameOverlayPositionMarker.h"
#include "text/overlays/FrameOverlaySequenceOverlay.h"
#include "text/overlays/FrameOverlayTextMadeOfImagesOverlay.h"
#include "text/overlays/FrameOverlayTextOverlay.h"
#include "text/overlays/FrameOverlayTimeline.h"
#include "text/overlays/NestedFooFrameOverlay.h"
#include "text/overlays/OffsetScaledAmountFrameOverlay.h"
#include "text/overlays/TextSubstitution.h"
#include "text/overlays/TextSubstitutionList.h"
#include "text/overlays/ThermometerFrameOverlay.h"

// GetOriginalPointSizeProperty is called for its side effect, and the reference it returns is
// dropped. The property is built in a function static on the first call, so code that asks for it
// later gets the same object and does not register it again.
void RegisterTextClasses()
{
    // fonts/
    RegisterClass(&CFont::SGetClassInfo);
    RegisterClass(&CFontBitmap::SGetClassInfo);
    // overlays/
    RegisterClass(&CFrameOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayOptions::SGetClassInfo);
    // The kinds of overlay layout files hold, with the milestones of timelines.
    RegisterClass(&CFrameOverlayTextOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayTextMadeOfImagesOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayFrameOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlaySequenceOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayPositionMarker::SGetClassInfo);
    RegisterClass(&CBoxFrameOverlay::SGetClassInfo);
    RegisterClass(&CConditionalFrameOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayButton::SGetClassInfo);
    RegisterClass(&CFrameOverlayJWindowOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayJButtonOverlay::SGetClassInfo);
    RegisterClass(&CThermometerFrameOverlay::SGetClassInfo);
    RegisterClass(&COffsetScaledAmountFrameOverlay::SGetClassInfo);
    RegisterClass(&CArrayOfFramesFrameOverlayOverlay::SGetClassInfo);
    RegisterClass(&CArrayOfImagesFrameOverlayOverlay::SGetClassInfo);
    RegisterClass(&CArrayIndexFrameOverlay::SGetClassInfo);
    RegisterClass(&CNestedFooFrameOverlay::SGetClassInfo);
    RegisterClass(&CFrameOverlayTimeline::SGetClassInfo);
    RegisterClass(&CFrameOverlayMilestoneABC::SGetClassInfo);
    // The offset, scale, opacity and rotation milestones have no header of their own among the
    // includes above; their declarations arrive through the others.
    RegisterClass(&CFrameOverlayOffsetMilestone::SGetClassInfo);
    RegisterClass(&CFrameOverlayScaleMilestone::SGetClassInfo);
    RegisterClass(&CFrameOverlayOpacityMilestone::SGetClassInfo);
    RegisterClass(&CFrameOverlayRotationMilestone::SGetClassInfo);
    RegisterClass(&CTextSubstitution::SGetClassInfo);
    RegisterClass(&CTextSubstitutionList::SGetClassInfo);

    // Dynamic properties
    GetOriginalPointSizeProperty();
}
