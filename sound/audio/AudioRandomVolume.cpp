/*
 * Multiplies the volume ratio of a play by a freshly drawn factor and hands the play on to another
 * entry of the audio list. The change is made in a local copy, so pitch, pan and the resolve-only
 * flag travel on as they came.
 */
#include "sound/audio/AudioRandomVolume.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "sound/audio/AudioList.h"
#include "sound/audio/RandomRatio.h"

namespace {

void RegisterAudioRandomVolume(CClassInfo* classInfo)
{
    // Filed beside the pitch objects in the editor's menus, as content authors know it.
    classInfo->SetCategory("Frequency");
    classInfo->AddProperty(CAudioList::NewAudioChoice("Audio", TATTERLY_MEMBER(CAudioRandomVolume, m_Audio)));
    classInfo->AddProperty(new CFloatProperty("Lower Volume Ratio Limit",
                                              TATTERLY_MEMBER(CAudioRandomVolume, m_LowerVolumeRatioLimit),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 2.0f, 0.01f));
    classInfo->AddProperty(new CFloatProperty("Higher Volume Ratio Limit",
                                              TATTERLY_MEMBER(CAudioRandomVolume, m_HigherVolumeRatioLimit),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 2.0f, 0.01f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioRandomVolume, CAudio, 1.0f, &RegisterAudioRandomVolume)

CAudioPlayInfo& CAudioRandomVolume::Play(CAudioPlayInfo& out, const CAudioPlayInfo& in)
{
    CAudioPlayInfo local = in;
    // The product is not clamped here, only when a sound is played: 0.8 drawn up by 1.5 goes on as
    // 1.2, which a further 0.5 down the chain still brings to 0.6.
    local.m_VolumeRatio *= DrawRatioBetween(m_LowerVolumeRatioLimit, m_HigherVolumeRatioLimit);
    return GetAudioList()->Play(out, m_Audio, local);
}
