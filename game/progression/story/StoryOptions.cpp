/*
 * Registers the story options' two choices, each stored as an index into another library, and
 * gives two ways to reach the object. GetStoryOptions returns a reference and so needs the object
 * to exist. FindStoryOptions tests for it by name first and can answer null.
 */
#include "game/progression/story/StoryOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "text/overlays/FrameOverlayOptionsList.h"
#include "object/libraries/GeneralObjectArray.h"
#include "game/framework/GeneralObject.h"
#include "game/progression/story/StoryChapter.h"

namespace {

void RegisterStoryOptions(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Controls Overlay", TATTERLY_MEMBER(CStoryOptions, m_ControlsOverlay),
                                             &GetFrameOverlayOptionsList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CListProperty("Intro Story Chapter",
                                             TATTERLY_MEMBER(CStoryOptions, m_IntroStoryChapter),
                                             GetStoryChapterArray(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CStoryOptions, CObject, 1.0f, &RegisterStoryOptions)

CStoryOptions& GetStoryOptions()
{
    // A local that starts at -1 on each call, so no position is remembered between calls.
    int32_t index = -1;
    return FindGeneralObject<CStoryOptions>("Story Options", index);
}

const CStoryOptions* FindStoryOptions()
{
    // The lookup comes first so that GetStoryOptions, which reports a fault when the object is
    // absent, is not reached in that case.
    return GetGeneralObjectArray()->Find("Story Options", -1) >= 0 ? &GetStoryOptions() : nullptr;
}
