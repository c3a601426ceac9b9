/*
 * Describes two data classes to the object system by listing their members as named properties,
 * and looks up the one shared options object. Both classes leave the set-up and release of their
 * members to ConstructMembers and DestroyMembers, called from the constructor and the destructor.
 */
#include "game/progression/hud/HudOptions.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/PointProperty.h"
#include "sound/audio/AudioList.h"
#include "game/framework/ContentChoice.h"
#include "game/framework/GeneralObject.h"

namespace {

void RegisterHudOptions(CClassInfo* classInfo)
{
    using C = CHudOptions;
    classInfo->AddProperty(CAudioList::NewAudioChoice("Just Closed Audio", TATTERLY_MEMBER(C, m_JustClosedAudio)));
    classInfo->AddProperty(NewSequenceChoice("Just Closed Sequence", TATTERLY_MEMBER(C, m_JustClosedSequence)));
    // The two-element array is registered as a single point, so both coordinates travel under one
    // name.
    classInfo->AddProperty(new CPointProperty("Just Closed Sequence Position",
                                              TATTERLY_MEMBER(C, m_JustClosedSequencePosition), kPropertyListed, 0, 0,
                                              nullptr));
}

void RegisterHudPosition(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CPointProperty("Position", TATTERLY_MEMBER(CHudPosition, m_Position), kPropertyListed, 0, 0, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHudOptions, CObject, 1.0f, &RegisterHudOptions)
TATTERLY_IMPLEMENT_CLASS(CHudPosition, CObject, 1.0f, &RegisterHudPosition)

CHudOptions::CHudOptions()
{
    ConstructMembers();
}

CHudOptions::~CHudOptions()
{
    DestroyMembers();
}

CHudPosition::CHudPosition()
{
    ConstructMembers();
}

CHudPosition::~CHudPosition()
{
    DestroyMembers();
}

CHudOptions& GetHudOptions()
{
    // The static index starts at -1, no entry yet, and is handed to the lookup on every call, so
    // that a place found once can be used again.
    static int32_t s_Index = -1;
    return FindGeneralObject<CHudOptions>("HUD Options", s_Index);
}
