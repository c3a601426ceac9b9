/*
 * Describes the help window's options to the property system and finds the object that holds them
 * by its name. Registration ties each property to its member, and GetHelpWindowOptions is how the
 * help window reaches the values.
 */
#include "game/progression/help/HelpWindowOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "game/framework/GeneralObject.h"

namespace {

void RegisterHelpWindowOptions(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Structure Frame Overlay",
                                             TATTERLY_MEMBER(CHelpWindowOptions, m_StructureFrameOverlay),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr));
    // Describes a single element of the array, hence offset 0 and the size of one int32_t; the
    // array property below takes it as its element description.
    auto* const page = new CListProperty("Page Frame Overlay", 0, static_cast<int32_t>(sizeof(int32_t)),
                                         &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr);
    classInfo->AddProperty(new CPropertyArrayProperty("Page Frame Overlays List",
                                                      TATTERLY_MEMBER(CHelpWindowOptions, m_PageFrameOverlays),
                                                      "m_PageFrameOverlays", true, page, kPropertyListed));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHelpWindowOptions, CObject, 1.0f, &RegisterHelpWindowOptions)

CHelpWindowOptions::CHelpWindowOptions()
{
    // The members are constructed first because the defaults are then written into them.
    ConstructMembers();
    ResetToDefaults();
}

CHelpWindowOptions::~CHelpWindowOptions()
{
    DestroyMembers();
}

CHelpWindowOptions& GetHelpWindowOptions()
{
    int32_t index = -1;
    return FindGeneralObject<CHelpWindowOptions>("Help Window Options", index);
}
