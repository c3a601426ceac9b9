/*
 * Registers the object's editable properties and passes a play on to the chosen audio with the
 * pitch ratio multiplied in.
 */
#include "sound/audio/AudioAdjustFrequency.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "sound/audio/AudioList.h"

namespace {

void RegisterAudioAdjustFrequency(CClassInfo* classInfo)
{
    classInfo->SetCategory("Frequency");
    classInfo->AddProperty(CAudioList::NewAudioChoice("Audio", TATTERLY_MEMBER(CAudioAdjustFrequency, m_Audio)));
    classInfo->AddProperty(new CFloatProperty("Pitch Ratio", TATTERLY_MEMBER(CAudioAdjustFrequency, m_PitchRatio),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 2.0f, 0.01f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioAdjustFrequency, CAudio, 1.0f, &RegisterAudioAdjustFrequency)

CAudioPlayInfo& CAudioAdjustFrequency::Play(CAudioPlayInfo& out, const CAudioPlayInfo& in)
{
    // The caller's info stays untouched. Ratios multiply along a chain: 1.5 coming in and 0.5 here
    // pass on 0.75.
    CAudioPlayInfo local = in;
    local.m_PitchRatio *= m_PitchRatio;
    return GetAudioList()->Play(out, m_Audio, local);
}
