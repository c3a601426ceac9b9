#pragma once

#include "sound/SoundDevice.h"

#include <cstdint>

// For its life a test may build the engine's sound over its own settings and folders. The music, and the game's
// music player, are built once, on first use: they list the music folder of that moment and take the sound output
// open then, and one built without an output never plays. So at the end the device shuts down, which deletes them,
// and the master offset, the effects' scale and the stereo choice come back, however the test ends: the next test
// that asks for the music builds it afresh over its own folder and output.
class SoundDeviceScope {
public:
    SoundDeviceScope()
        : m_Offset(GetSoundDevice().GetVolumeOffset()), m_Scale(GetSoundDevice().GetVolumeScale()),
          m_Stereo(GetSoundDevice().IsStereo())
    {
    }
    ~SoundDeviceScope()
    {
        CSoundDevice& device = GetSoundDevice();
        device.Shutdown();
        device.SetVolumeOffset(m_Offset);
        device.SetVolumeScale(m_Scale);
        device.SetStereo(m_Stereo);
    }
    SoundDeviceScope(const SoundDeviceScope&) = delete;
    SoundDeviceScope& operator=(const SoundDeviceScope&) = delete;

private:
    int32_t m_Offset;
    float m_Scale;
    bool m_Stereo;
};
