/*
 * Implements a playable sound whose playback state is shared with the mixer under the mixer's one
 * lock. Construction enlists the buffer with the mixer and destruction takes it off again. Lock
 * and Unlock move sample bytes through a private copy, while the playback calls let the output
 * catch up first and only then take the lock. That order matters because catching up may mix, and
 * Mix takes the same non-recursive mutex.
 */
#include "platform/audio/AudioDevice.h"

#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cstring>
#include <new>

namespace platform {
namespace {

// How far the write cursor runs ahead of the play cursor: the slice of time the mixer may have taken already.
constexpr uint32_t kWriteLeadMs = 10;

} // namespace

bool PcmFormat::IsValid() const
{
    return (channels == 1 || channels == 2) && (bitsPerSample == 8 || bitsPerSample == 16) &&
           samplesPerSecond >= kMinFrequency && samplesPerSecond <= kMaxFrequency;
}

AudioBuffer::AudioBuffer(AudioMixer& mixer, std::shared_ptr<AudioSamples> samples, const PcmFormat& format)
    : m_Mixer(mixer), m_Samples(std::move(samples)), m_Format(format),
      m_Size(static_cast<uint32_t>(m_Samples->bytes.size())), m_Frequency(format.samplesPerSecond)
{
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    m_Mixer.Add(this);
}

// Removal waits for the lock, so a mix running on another thread finishes before the members go
// away, and later mixes no longer find this pointer.
AudioBuffer::~AudioBuffer()
{
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    m_Mixer.Remove(this);
}

std::unique_ptr<AudioBuffer> AudioBuffer::Duplicate()
{
    // The constructor takes the mixer's lock itself, so the object is made before the lock is
    // taken below. Only the shared pointer is passed on: an Unlock on either buffer changes the
    // sound of both.
    std::unique_ptr<AudioBuffer> copy(new (std::nothrow) AudioBuffer(m_Mixer, m_Samples, m_Format));
    if (copy) {
        const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
        copy->m_Volume = m_Volume;
        copy->m_Pan = m_Pan;
        copy->m_Frequency = m_Frequency;
    }
    return copy;
}

bool AudioBuffer::Lock(uint32_t offset, uint32_t bytes, uint8_t*& first, uint32_t& firstBytes, uint8_t*& second,
                       uint32_t& secondBytes)
{
    first = second = nullptr;
    firstBytes = secondBytes = 0;
    if (m_Locked || offset >= m_Size || bytes == 0 || bytes > m_Size)
        return false;
    // The caller writes into a copy, so the mixer never reads bytes that are half written.
    try {
        m_LockedBytes.resize(bytes);
    } catch (...) {
        return false;
    }
    // With a size of 1000, an offset of 900 and 300 bytes asked for, toEnd is 100, so the first
    // region gets 100 bytes and the second gets 200 from the start.
    const uint32_t toEnd = m_Size - offset;
    firstBytes = std::min(bytes, toEnd);
    secondBytes = bytes - firstBytes;
    {
        const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
        std::memcpy(m_LockedBytes.data(), m_Samples->bytes.data() + offset, firstBytes);
        if (secondBytes)
            std::memcpy(m_LockedBytes.data() + firstBytes, m_Samples->bytes.data(), secondBytes);
    }
    first = m_LockedBytes.data();
    second = secondBytes ? m_LockedBytes.data() + firstBytes : nullptr;
    m_LockOffset = offset;
    m_LockFirstBytes = firstBytes;
    m_Locked = true;
    return true;
}

bool AudioBuffer::Unlock(uint32_t firstWritten, uint32_t secondWritten)
{
    if (!m_Locked)
        return false;
    m_Locked = false;
    // The copy goes with the lock: a sound locks its whole buffer once to fill it, and must not keep a second
    // copy of its samples for the rest of its life.
    std::vector<uint8_t> locked;
    locked.swap(m_LockedBytes);
    const uint32_t secondBytes = static_cast<uint32_t>(locked.size()) - m_LockFirstBytes;
    // Counts larger than the regions handed out are refused before a byte is copied, but the lock
    // has ended by then, so the caller has to Lock again.
    if (firstWritten > m_LockFirstBytes || secondWritten > secondBytes)
        return false;
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    std::memcpy(m_Samples->bytes.data() + m_LockOffset, locked.data(), firstWritten);
    std::memcpy(m_Samples->bytes.data(), locked.data() + m_LockFirstBytes, secondWritten);
    return true;
}

void AudioBuffer::Play(bool looping)
{
    // Time that has already passed is mixed in the old state before the new one takes effect.
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    m_Playing = true;
    m_Looping = looping;
}

void AudioBuffer::Stop()
{
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    m_Playing = false;
}

bool AudioBuffer::IsPlaying()
{
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    return m_Playing;
}

bool AudioBuffer::SetCurrentPosition(uint32_t byteOffset)
{
    if (byteOffset >= m_Size)
        return false;
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    // The division drops a partial frame: byte 7 of 16-bit stereo, at 4 bytes a frame, becomes
    // frame 1, stored in the upper 32 bits with a zero fraction.
    m_Position = uint64_t{byteOffset / static_cast<uint32_t>(m_Format.GetBlockAlign())} << 32;
    return true;
}

void AudioBuffer::GetCurrentPosition(uint32_t& playCursor, uint32_t& writeCursor)
{
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    const uint32_t align = static_cast<uint32_t>(m_Format.GetBlockAlign());
    // The mixer wraps or stops a buffer only when it next reads from it, so the position may stand
    // at or past the end here; the remainder keeps the cursor inside.
    playCursor = static_cast<uint32_t>((m_Position >> 32) * align % m_Size);
    // At 22,050 Hz the lead is 220 frames, or 440 bytes in 16-bit mono.
    const uint32_t leadFrames = std::max<uint32_t>(1, static_cast<uint32_t>(m_Frequency) * kWriteLeadMs / 1000);
    writeCursor = static_cast<uint32_t>((uint64_t{playCursor} + uint64_t{leadFrames} * align) % m_Size);
}

void AudioBuffer::SetVolume(int32_t level)
{
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    m_Volume = std::clamp(level, kVolumeSilent, kVolumeFull);
}

void AudioBuffer::SetPan(int32_t pan)
{
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    m_Pan = std::clamp(pan, kPanLeft, kPanRight);
}

void AudioBuffer::SetFrequency(int32_t hz)
{
    m_Mixer.CatchUp();
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    m_Frequency = std::clamp(hz, kMinFrequency, kMaxFrequency);
}

int32_t AudioBuffer::GetVolume() const
{
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    return m_Volume;
}

int32_t AudioBuffer::GetPan() const
{
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    return m_Pan;
}

int32_t AudioBuffer::GetFrequency() const
{
    const std::lock_guard<std::mutex> hold(m_Mixer.GetLock());
    return m_Frequency;
}

} // namespace platform
