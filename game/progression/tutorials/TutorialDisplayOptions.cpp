/*
 * Registers the editable settings that tutorial pop-ups share and finds the one object that holds
 * them. The registration function ties each displayed name to an integer member, which stores an
 * index into a font, audio, overlay layout or sequence list. Get fetches the object by its name,
 * and callers then read those indexes straight from the returned reference.
 */
#include "game/progression/tutorials/TutorialDisplayOptions.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/audio/AudioList.h"
#include "game/framework/GeneralObject.h"

namespace {

constexpr const char* kOptionsName = "Tutorial Display Options";

void RegisterTutorialDisplayOptions(CClassInfo* classInfo)
{
    auto* const font = new CListProperty("Title Font", TATTERLY_MEMBER(CTutorialDisplayOptions, m_TitleFont),
                                         &GetFontList(), kPropertyListed, nullptr, nullptr);
    // Makes index 0 read as no title font, which is also the member's initial value.
    font->SetZeroMeansNone(true);
    classInfo->AddProperty(font);
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Open Sound", TATTERLY_MEMBER(CTutorialDisplayOptions, m_OpenSound)));
    classInfo->AddProperty(
        CAudioList::NewAudioChoice("Close Sound", TATTERLY_MEMBER(CTutorialDisplayOptions, m_CloseSound)));
    classInfo->AddProperty(new CListProperty("Frame Overlay Options",
                                             TATTERLY_MEMBER(CTutorialDisplayOptions, m_FrameOverlayOptions),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CListProperty("Arrow Sequence",
                                             TATTERLY_MEMBER(CTutorialDisplayOptions, m_ArrowSequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CTutorialDisplayOptions, CObject, 0.0f, &RegisterTutorialDisplayOptions)

CTutorialDisplayOptions::CTutorialDisplayOptions()
{
    ConstructMembers();
}

CTutorialDisplayOptions::~CTutorialDisplayOptions()
{
    DestroyMembers();
}

CTutorialDisplayOptions& CTutorialDisplayOptions::Get()
{
    // Static so that the index handed to FindGeneralObject persists between calls; it starts at
    // -1, which cannot be a position in a list.
    static int32_t s_Index = -1;
    return FindGeneralObject<CTutorialDisplayOptions>(kOptionsName, s_Index);
}
