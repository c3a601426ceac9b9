/*
 * Sums the playing buffers into one block of 16-bit output. Mix holds the lock for the whole
 * block, clears the sums, lets MixBuffer add each playing buffer and clips once at the end.
 * MixBuffer resamples by stepping a fixed-point position through the source and blending
 * neighbouring frames, then leaves the new position in the buffer. The list holds plain pointers,
 * so a buffer must be removed before it dies.
 */
#include "platform/audio/AudioMixer.h"

#include "platform/audio/AudioDevice.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// Amplitude of a level in hundredths of a decibel; the bottom of the range is true silence.
float LevelToGain(int32_t level)
{
    if (level <= kVolumeSilent)
        return 0.0f;
    if (level >= 0)
        return 1.0f;
    // Dividing by 2000 turns hundredths of a decibel into a power of ten for amplitude: -2000,
    // which is -20 dB, gives 0.1.
    return std::pow(10.0f, static_cast<float>(level) / 2000.0f);
}

float SampleAt(const uint8_t* bytes, int32_t bitsPerSample, uint64_t index)
{
    // Centred on 0 and scaled to the 16-bit range, so both depths mix alike: 0 gives -32768, 128
    // gives 0 and 255 gives 32512.
    if (bitsPerSample == 8)
        return static_cast<float>((int32_t{bytes[index]} - 128) * 256);
    const uint8_t* at = bytes + index * 2;
    return static_cast<float>(static_cast<int16_t>(static_cast<uint16_t>(at[0] | at[1] << 8)));
}

} // namespace

void AudioMixer::Add(AudioBuffer* buffer)
{
    m_Buffers.push_back(buffer);
}

void AudioMixer::Remove(AudioBuffer* buffer)
{
    m_Buffers.erase(std::remove(m_Buffers.begin(), m_Buffers.end(), buffer), m_Buffers.end());
}

void AudioMixer::SetChannels(int32_t channels)
{
    const std::lock_guard<std::mutex> hold(m_Lock);
    m_Channels = channels == 1 ? 1 : 2;
}

int32_t AudioMixer::GetChannels()
{
    const std::lock_guard<std::mutex> hold(m_Lock);
    return m_Channels;
}

void AudioMixer::CatchUp()
{
    m_Device.CatchUp();
}

void AudioMixer::Mix(int16_t* out, uint32_t frames)
{
    const std::lock_guard<std::mutex> hold(m_Lock);
    const size_t count = size_t{frames} * m_Channels;
    m_Sums.assign(count, 0);
    for (AudioBuffer* buffer : m_Buffers) {
        if (buffer->m_Playing)
            MixBuffer(*buffer, m_Sums.data(), frames);
    }
    // Clipping waits until the sums are complete: 30000 + 10000 - 15000 comes out as 25000, where
    // clipping after each addition would give 17767.
    for (size_t i = 0; i < count; ++i)
        out[i] = static_cast<int16_t>(std::clamp<int32_t>(m_Sums[i], INT16_MIN, INT16_MAX));
}

void AudioMixer::MixBuffer(AudioBuffer& buffer, int32_t* sums, uint32_t frames)
{
    const PcmFormat& format = buffer.m_Format;
    const uint8_t* bytes = buffer.m_Samples->bytes.data();
    const uint64_t frameCount = buffer.m_Size / static_cast<uint32_t>(format.GetBlockAlign());
    const uint64_t end = frameCount << 32;
    // Frames of the buffer per frame of the mix, in 32.32 fixed point.
    const uint64_t step = (uint64_t(static_cast<uint32_t>(buffer.m_Frequency)) << 32) / kMixRate;

    const float gain = LevelToGain(buffer.m_Volume);
    const float leftGain = gain * LevelToGain(buffer.m_Pan > 0 ? -buffer.m_Pan : 0);
    const float rightGain = gain * LevelToGain(buffer.m_Pan < 0 ? buffer.m_Pan : 0);
    const int32_t sourceChannels = format.channels;

    for (uint32_t i = 0; i < frames; ++i) {
        // Tested before reading, so a buffer that runs out on the last output frame is marked
        // stopped only by the next mix.
        if (buffer.m_Position >= end) {
            if (!buffer.m_Looping) {
                buffer.m_Playing = false;
                buffer.m_Position = 0;
                return;
            }
            // The remainder keeps the overshoot past the end, so a loop does not lose a fraction
            // of a frame on each round.
            buffer.m_Position %= end;
        }
        const uint64_t index = buffer.m_Position >> 32;
        const float fraction = static_cast<float>(buffer.m_Position & 0xFFFFFFFFu) * (1.0f / 4294967296.0f);
        // The neighbour to blend towards: the first frame again when looping, else the last frame held.
        uint64_t next = index + 1;
        if (next >= frameCount)
            next = buffer.m_Looping ? 0 : index;
        float channel[2] = {0.0f, 0.0f};
        for (int32_t c = 0; c < sourceChannels; ++c) {
            const float a = SampleAt(bytes, format.bitsPerSample, index * sourceChannels + c);
            const float b = SampleAt(bytes, format.bitsPerSample, next * sourceChannels + c);
            channel[c] = fraction == 0.0f ? a : a + (b - a) * fraction;
        }
        if (sourceChannels == 1)
            channel[1] = channel[0];
        if (m_Channels == 2) {
            sums[i * 2] += static_cast<int32_t>(std::lrint(channel[0] * leftGain));
            sums[i * 2 + 1] += static_cast<int32_t>(std::lrint(channel[1] * rightGain));
        } else {
            // A mono mix averages both channels and leaves the pan out.
            sums[i] += static_cast<int32_t>(std::lrint((channel[0] + channel[1]) * 0.5f * gain));
        }
        // A 22,050 Hz buffer advances half a frame per output frame, so every second output frame
        // is a blend of two source frames.
        buffer.m_Position += step;
    }
}

} // namespace platform
