#include "game/progression/tutorials/TutorialDisplayOptions.h"

#include "core/JString.h"
#include "object/ClassInfo.h"
#include "object/FatalReport.h"
#include "object/GeneralObjectArray.h"
#include "object/ListProperty.h"
#include "graphics/frames/SequenceList.h"
#include "text/fonts/FontList.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "sound/audio/AudioList.h"

namespace {

constexpr const char* kOptionsName = "Tutorial Display Options";

void RegisterTutorialDisplayOptions(CClassInfo* classInfo)
{
    auto* const font = new CListProperty("Title Font", TATTERLY_MEMBER(CTutorialDisplayOptions, m_TitleFont),
                                         &GetFontList(), kPropertyListed, nullptr, nullptr);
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
    CObjectArrayTemplate<CObject>& library = *GetGeneralObjectArray();
    // The index is found once; it is checked against the name at each use because the library may be listed
    // again (the editor adds files), which can move entries.
    static int32_t s_Index = -1;
    CJString name;
    if (s_Index < 0 || static_cast<uint32_t>(s_Index) >= library.GetCount() ||
        library.GetItemNameString(name, s_Index).CompareNoCase(kOptionsName) != 0)
        s_Index = library.FindOrReportMissing(kOptionsName, -1);
    CObject* const object = library.GetAt(s_Index);
    if (!object || !object->IsKindOf(SGetClassInfo()))
        ExitWithFatalError("Fatal Error",
                           CJString("The general object \"Tutorial Display Options\" is not a CTutorialDisplayOptions."));
    return *static_cast<CTutorialDisplayOptions*>(object);
}
