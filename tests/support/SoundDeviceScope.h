#pragma once

#include "sound/SoundDevice.h"

#include <cstdint>

// For its life a test may build the engine's sound over its own settings and folders. The music, and the game's
// music player, are built once, on first use: they list the music folder of that moment and take the sound output
// open then, and one built without an output never plays. So at the end every sound stops and the device shuts
// down, which deletes them, and the master offset, the effects' scale and the stereo choice come back, however the
// test ends: the next test that asks for the music builds it afresh over its own folder and output.
class SoundDeviceScope {
public:
    // A test that builds the music over its own folder starts from a shut-down device, so that no music an earlier
    // test of the process left (built over a removed folder, or without an output) answers in its place.
    enum class Start { AsItIs, ShutDown };

    explicit SoundDeviceScope(Start start = Start::AsItIs)
        : m_Offset(GetSoundDevice().GetVolumeOffset()), m_Scale(GetSoundDevice().GetVolumeScale()),
          m_Stereo(GetSoundDevice().IsStereo())
    {
        if (start == Start::ShutDown)
            GetSoundDevice().Shutdown();
    }
    ~SoundDeviceScope()
    {
        CSoundDevice& device = GetSoundDevice();
        device.StopAllSounds();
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
