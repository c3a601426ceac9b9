/*
 * Plays the mixer's output through SDL, which pulls sound by running Callback on its own thread.
 * OpenDevice gives the mixer and SDL the same channel count before playback starts, and Callback
 * divides by that count, so it may change only while no device is open.
 */
#include "platform/audio/sdl/SdlAudioDevice.h"

#include "platform/audio/AudioMixer.h"

#include <SDL.h>

namespace platform {

SdlAudioDevice::~SdlAudioDevice()
{
    Close();
}

bool SdlAudioDevice::Open(bool stereo)
{
    if (m_DeviceId)
        return true;
    if (!m_SubsystemStarted) {
        // Stays started when OpenDevice fails, so a later Open retries without taking a second SDL
        // reference that the single quit in Close would not release.
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            return false;
        m_SubsystemStarted = true;
    }
    m_Stereo = stereo;
    return OpenDevice();
}

bool SdlAudioDevice::OpenDevice()
{
    SDL_AudioSpec wanted{};
    wanted.freq = kMixRate;
    wanted.format = AUDIO_S16SYS;
    wanted.channels = static_cast<Uint8>(m_Stereo ? 2 : 1);
    wanted.samples = 1024;
    wanted.callback = &SdlAudioDevice::Callback;
    wanted.userdata = this;
    GetMixer().SetChannels(m_Stereo ? 2 : 1);
    // No changes allowed: SDL converts our 44,100 Hz 16-bit mix to whatever the card takes.
    SDL_AudioSpec obtained{};
    m_DeviceId = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (m_DeviceId == 0)
        return false;
    // SDL opens devices paused, so no callback runs before this call.
    SDL_PauseAudioDevice(m_DeviceId, 0);
    return true;
}

void SdlAudioDevice::Close()
{
    if (m_DeviceId) {
        // Waits for a running callback, so the mixer is idle afterwards.
        SDL_CloseAudioDevice(m_DeviceId);
        m_DeviceId = 0;
    }
    if (m_SubsystemStarted) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        m_SubsystemStarted = false;
    }
}

bool SdlAudioDevice::SetStereo(bool stereo)
{
    if (!m_DeviceId)
        return false;
    if (stereo == m_Stereo)
        return true;
    // Closing first ends the callbacks that read m_Stereo. If reopening fails, the device stays
    // closed and IsOpen answers false.
    SDL_CloseAudioDevice(m_DeviceId);
    m_DeviceId = 0;
    m_Stereo = stereo;
    return OpenDevice();
}

void SdlAudioDevice::Callback(void* user, uint8_t* stream, int length)
{
    auto* device = static_cast<SdlAudioDevice*>(user);
    const int32_t channels = device->m_Stereo ? 2 : 1;
    // Samples are two bytes each: 4096 bytes in stereo are 1024 frames.
    const uint32_t frames = static_cast<uint32_t>(length) / (2u * static_cast<uint32_t>(channels));
    // SDL hands a byte stream aligned for its sample format.
    device->GetMixer().Mix(reinterpret_cast<int16_t*>(stream), frames);
}

} // namespace platform
