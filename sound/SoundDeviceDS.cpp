/*
 * Ties the sound device to the platform's one audio output. Whether that output is open is asked
 * of the platform each time and not stored here, so Init may be called again while it is open.
 */
#include "sound/SoundDeviceDS.h"

#include "sound/SoundDS.h"

#include "platform/audio/AudioDevice.h"

#include <new>

bool CSoundDeviceDS::HasOutput()
{
    return platform::GetAudioDevice().IsOpen();
}

bool CSoundDeviceDS::Init()
{
    m_FirstPlaying = nullptr;
    platform::AudioDevice& output = platform::GetAudioDevice();
    if (output.IsOpen())
        return true;
    return output.Open(m_Stereo);
}

void CSoundDeviceDS::Shutdown()
{
    // The callbacks run first, while the output is still open for them to use.
    CSoundDevice::Shutdown();
    platform::GetAudioDevice().Close();
}

void CSoundDeviceDS::Close()
{
    Shutdown();
}

CSound* CSoundDeviceDS::NewSound()
{
    CSoundDS* const sound = new (std::nothrow) CSoundDS();
    if (sound)
        sound->Init();
    return sound;
}

bool CSoundDeviceDS::SetStereo(bool stereo)
{
    // Stored even while the output is closed, because Init passes the choice to Open.
    m_Stereo = stereo;
    platform::AudioDevice& output = platform::GetAudioDevice();
    return output.IsOpen() && output.SetStereo(stereo);
}
