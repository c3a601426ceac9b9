#include "sound/SoundSettings.h"

#include "core/settings/IniSection.h"
#include "sound/Music.h"
#include "sound/SoundDevice.h"

#include <algorithm>
#include <cstdint>

void ApplySoundSettings()
{
    const CIniSection& settings = GetIniSection();
    CSoundDevice& device = GetSoundDevice();

    // In 64 bits: the file may hold any 32-bit number, and the lowest of them minus 3333 does not fit.
    const int64_t master = std::max<int64_t>(int64_t{settings.GetInt("Master Volume", 3333)} - 3333, INT32_MIN);
    device.SetVolumeOffset(settings.GetInt("Master Mute", 0) ? -10000 : static_cast<int32_t>(master));

    float effects = settings.GetFloat("SFx Voume", 1.0f);
    if (!(effects >= 0.5f && effects <= 1.0f)) {   // a value that is not a number reads as full
        effects = effects < 0.5f ? 0.5f : 1.0f;
        ReportIfSettingNotSaved(settings.WriteFloat("SFx Voume", effects), "SFx Voume");
    }
    if (settings.GetInt("SFx Mute", 0))
        effects = 0.0f;
    device.SetVolumeScale(effects);

    device.SetStereo(settings.GetInt("Stereo Sounds", 1) != 0);

    GetMusic().SetMusicVolume(settings.GetInt("Music Mute", 0) ? -3333
                                                                : settings.GetInt("Music Volume",
                                                                                  CMusic::kDefaultMusicVolume));
}
