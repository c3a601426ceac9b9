/*
 * Registers the object's editable properties, the volume being shown as a percentage, and passes a
 * play on to the chosen audio with the volume ratio multiplied in.
 */
#include "sound/audio/AudioAdjustVolume.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/Formula.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "sound/audio/AudioList.h"

namespace {

void RegisterAudioAdjustVolume(CClassInfo* classInfo)
{
    classInfo->SetCategory("Volume");
    classInfo->AddProperty(CAudioList::NewAudioChoice("Audio", TATTERLY_MEMBER(CAudioAdjustVolume, m_Audio)));
    auto* const volume = new CFloatProperty("Volume", "Percent", TATTERLY_MEMBER(CAudioAdjustVolume, m_Volume),
                                            kPropertyListed, 1.0f, nullptr, 0.0f, 5.0f, 1.0f);
    volume->SetFormula(GetPercentFormula());
    volume->SetDescription("Change the volume of the Audio to be played.\n"
                           "NOTE: No sound will actually play louder than its recorded volume.");
    classInfo->AddProperty(volume);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioAdjustVolume, CAudio, 1.0f, &RegisterAudioAdjustVolume)

CAudioPlayInfo& CAudioAdjustVolume::Play(CAudioPlayInfo& out, const CAudioPlayInfo& in)
{
    CAudioPlayInfo local = in;
    local.m_VolumeRatio *= m_Volume;
    // Going through the list keeps its depth count, which ends a chain that leads back to this
    // object. With index 0 nothing plays and out receives the adjusted info.
    return GetAudioList()->Play(out, m_Audio, local);
}
