/*
 * Builds the process's output device on first request and makes the sample buffers that play
 * through a device's mixer. The constructor gives the mixer a reference to the device, so the
 * mixer can pass catch-up requests back.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/null/NullAudioDevice.h"
#include "platform/audio/sdl/SdlAudioDevice.h"
#include "platform/Platform.h"

#include <new>

namespace platform {
namespace {

// Never destroyed: sounds held by static objects may still release their buffers while the process exits.
AudioDevice* g_ProcessAudioDevice = nullptr;

} // namespace

AudioDevice::AudioDevice() : m_Mixer(std::make_unique<AudioMixer>(*this)) {}

AudioDevice::~AudioDevice() = default;

std::unique_ptr<AudioBuffer> AudioDevice::CreateBuffer(const PcmFormat& format, uint32_t bytes)
{
    if (!format.IsValid() || bytes == 0 || bytes % static_cast<uint32_t>(format.GetBlockAlign()) != 0)
        return nullptr;
    std::shared_ptr<AudioSamples> samples;
    try {
        samples = std::make_shared<AudioSamples>();
        // Silence is the midpoint of the sample range: 0x80 for unsigned 8-bit, 0 for signed
        // 16-bit.
        samples->bytes.assign(bytes, format.bitsPerSample == 8 ? uint8_t{0x80} : uint8_t{0});
    } catch (...) {
        return nullptr;
    }
    // A failed allocation gives a null pointer here, the same answer as for a bad format.
    return std::unique_ptr<AudioBuffer>(new (std::nothrow) AudioBuffer(*m_Mixer, std::move(samples), format));
}

AudioDevice& GetAudioDevice()
{
    if (!g_ProcessAudioDevice) {
        if (IsHeadless())
            g_ProcessAudioDevice = new NullAudioDevice();
        else
            g_ProcessAudioDevice = new SdlAudioDevice();
    }
    return *g_ProcessAudioDevice;
}

} // namespace platform
