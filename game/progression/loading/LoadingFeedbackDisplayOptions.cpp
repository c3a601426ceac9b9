/*
 * Registers the loading feedback options as named properties with their defaults, and builds and
 * tears down the members they describe. The registration function goes to the implementing macro,
 * while the constructor and destructor leave the work to ConstructMembers and DestroyMembers.
 */
#include "game/progression/loading/LoadingFeedbackDisplayOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/IntProperty.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "graphics/frames/colours/ColorProperty.h"
#include "graphics/frames/sequences/SequenceList.h"

namespace {

using O = CLoadingFeedbackDisplayOptions;

// The one level fills all three colour channels, so 0 gives black and 255 gives white; the fourth
// value is 255 for either.
CColorProperty* NewColor(const char* name, int32_t offset, int32_t size, int32_t grey)
{
    auto* const color = new CColorProperty(name, offset, size, kPropertyListed, grey, grey, grey, 255);
    color->SetHasAlpha(1);
    return color;
}

void RegisterLoadingFeedbackDisplayOptions(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Sequence To Use", TATTERLY_MEMBER(O, m_SequenceToUse),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    // The default 512, 384 stands in the header's initialiser too, as do those of the bar's
    // position, width and height below; a change to one belongs in both places.
    classInfo->AddProperty(
        new CPointProperty("Sequence Position", TATTERLY_MEMBER(O, m_SequencePosition), kPropertyListed, 512, 384, nullptr));
    // The header gives the two colours no initialiser of their own, so their defaults are stated
    // only here: black fill, white outline.
    classInfo->AddProperty(NewColor("Fill Color", TATTERLY_MEMBER(O, m_FillColor), 0));
    classInfo->AddProperty(NewColor("Out Line Color", TATTERLY_MEMBER(O, m_OutLineColor), 255));
    classInfo->AddProperty(new CPointProperty("Loading Bar Position", TATTERLY_MEMBER(O, m_LoadingBarPosition),
                                              kPropertyListed, 412, 650, nullptr));
    classInfo->AddProperty(new CIntProperty("Loading Bar Width", TATTERLY_MEMBER(O, m_LoadingBarWidth),
                                            kPropertyListed, 200, nullptr, 0, 0));
    classInfo->AddProperty(new CIntProperty("Loading Bar Height", TATTERLY_MEMBER(O, m_LoadingBarHeight),
                                            kPropertyListed, 10, nullptr, 0, 0));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CLoadingFeedbackDisplayOptions, CObject, 0.0f, &RegisterLoadingFeedbackDisplayOptions)

CLoadingFeedbackDisplayOptions::CLoadingFeedbackDisplayOptions()
{
    ConstructMembers();
}

CLoadingFeedbackDisplayOptions::~CLoadingFeedbackDisplayOptions()
{
    DestroyMembers();
}
