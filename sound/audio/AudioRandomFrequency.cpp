/*
 * Multiplies the pitch ratio of a play by a freshly drawn factor and hands the play on to another
 * entry of the audio list. The caller's info stays as it was: a local copy is changed and passed
 * down, so factors build up along a chain of such objects until a sound is reached.
 */
#include "sound/audio/AudioRandomFrequency.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "sound/audio/AudioList.h"
#include "sound/audio/RandomRatio.h"

namespace {

void RegisterAudioRandomFrequency(CClassInfo* classInfo)
{
    classInfo->SetCategory("Frequency");
    classInfo->AddProperty(CAudioList::NewAudioChoice("Audio", TATTERLY_MEMBER(CAudioRandomFrequency, m_Audio)));
    classInfo->AddProperty(new CFloatProperty("Lower Pitch Ratio Limit",
                                              TATTERLY_MEMBER(CAudioRandomFrequency, m_LowerPitchRatioLimit),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 2.0f, 0.01f));
    classInfo->AddProperty(new CFloatProperty("Higher Pitch Ratio Limit",
                                              TATTERLY_MEMBER(CAudioRandomFrequency, m_HigherPitchRatioLimit),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 2.0f, 0.01f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioRandomFrequency, CAudio, 1.0f, &RegisterAudioRandomFrequency)

CAudioPlayInfo& CAudioRandomFrequency::Play(CAudioPlayInfo& out, const CAudioPlayInfo& in)
{
    CAudioPlayInfo local = in;
    // Scales what came in instead of replacing it: an incoming ratio of 0.5 with a draw of 1.2
    // goes on as 0.6.
    local.m_PitchRatio *= DrawRatioBetween(m_LowerPitchRatioLimit, m_HigherPitchRatioLimit);
    return GetAudioList()->Play(out, m_Audio, local);
}
