#include "sound/audio/AudioSound.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/ListProperty.h"
#include "sound/Sound.h"
#include "sound/SoundList.h"

#include <algorithm>

namespace {

void RegisterAudioSound(CClassInfo* classInfo)
{
    classInfo->SetCategory("Automatic");
    classInfo->AddProperty(new CListProperty("Sound", TATTERLY_MEMBER(CAudioSound, m_Sound), &GetSoundList(),
                                             kPropertyHidden, nullptr, nullptr));
}

// Level -3333 is the first silent one, so ratio 0 is silence and ratio 1 the recorded level.
void PlayWithInfo(CSound& sound, const CAudioPlayInfo& info)
{
    CSound* const copy = sound.GetAnAvailableCopy();
    if (!copy)
        return;
    // Clamped before the conversion: ratios multiply down a chain, and the device ignores what it cannot play.
    const float hz = static_cast<float>(copy->GetNaturalFrequency()) * info.m_PitchRatio;
    copy->SetFrequency(static_cast<int32_t>(std::clamp(hz, 0.0f, 1.0e9f)));
    copy->SetVolume(static_cast<int32_t>(-3333.0f + 3333.0f * std::clamp(info.m_VolumeRatio, 0.0f, 1.0f)));
    copy->SetPan(static_cast<int32_t>(std::clamp(info.m_Pan, -1.0f, 1.0f) * 10000.0f));
    copy->Play(0);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CAudioSound, CAudio, 1.0f, &RegisterAudioSound)

CAudioPlayInfo& CAudioSound::Play(CAudioPlayInfo& out, const CAudioPlayInfo& in)
{
    CAudioPlayInfo info = in;
    info.m_Sound = GetSoundList().GetSound(m_Sound);
    if (info.m_Sound && !info.m_ResolveOnly)
        PlayWithInfo(*info.m_Sound, info);
    out = info;
    return out;
}
