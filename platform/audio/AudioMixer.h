#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

// The software mixer behind every output: the list of live buffers and the sum of the playing ones. Everything a
// buffer shares with the mixer is guarded by the one lock here, since the SDL output mixes on its own thread.
namespace platform {

class AudioBuffer;
class AudioDevice;

struct AudioSamples {
    std::vector<uint8_t> bytes;
};

class AudioMixer {
public:
    explicit AudioMixer(AudioDevice& device) : m_Device(device) {}

    std::mutex& GetLock() { return m_Lock; }
    // Called with the lock held.
    void Add(AudioBuffer* buffer);
    void Remove(AudioBuffer* buffer);

    void SetChannels(int32_t channels);
    int32_t GetChannels();

    // Sums every playing buffer into `frames` frames of interleaved 16-bit samples, advancing and stopping the
    // buffers as it goes. Takes the lock.
    void Mix(int16_t* out, uint32_t frames);

    // Lets the null output mix up to now before a buffer is queried or changed. Called without the lock.
    void CatchUp();

private:
    void MixBuffer(AudioBuffer& buffer, int32_t* sums, uint32_t frames);

    AudioDevice& m_Device;
    std::mutex m_Lock;
    std::vector<AudioBuffer*> m_Buffers;
    std::vector<int32_t> m_Sums;
    int32_t m_Channels = 2;
};

} // namespace platform
