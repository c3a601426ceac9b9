/*
 * Stands in for a sound card by mixing, on demand, the frames a card would have played since the
 * device opened. CatchUp turns the elapsed milliseconds into a frame total and mixes what is still
 * missing from it. Close, SetStereo and the recording methods call it before they change state,
 * and since it takes the non-recursive mutex itself, they may lock only after it returns.
 */
#include "platform/audio/null/NullAudioDevice.h"

#include "platform/audio/AudioMixer.h"
#include "platform/system/Clock.h"

#include <algorithm>

namespace platform {
namespace {

constexpr uint64_t kChunkFrames = 4096;

} // namespace

bool NullAudioDevice::Open(bool stereo)
{
    const std::lock_guard<std::mutex> hold(m_CatchUpLock);
    if (m_Open)
        return true;
    m_Stereo = stereo;
    GetMixer().SetChannels(stereo ? 2 : 1);
    m_OpenedAtMs = GetMilliseconds();
    m_FramesMixed = 0;
    m_Open = true;
    return true;
}

void NullAudioDevice::Close()
{
    CatchUp();
    const std::lock_guard<std::mutex> hold(m_CatchUpLock);
    m_Open = false;
}

bool NullAudioDevice::SetStereo(bool stereo)
{
    if (!m_Open)
        return false;
    // What played before the switch is mixed in the old layout.
    CatchUp();
    const std::lock_guard<std::mutex> hold(m_CatchUpLock);
    m_Stereo = stereo;
    GetMixer().SetChannels(stereo ? 2 : 1);
    return true;
}

void NullAudioDevice::CatchUp()
{
    const std::lock_guard<std::mutex> hold(m_CatchUpLock);
    if (!m_Open)
        return;
    const uint64_t now = GetMilliseconds();
    // Counting from the opening time, not from the last call, keeps rounding from adding up: at
    // 44,100 Hz, 1 ms gives 44 frames but 10 ms gives 441.
    const uint64_t due = (now - m_OpenedAtMs) * kMixRate / 1000;
    const int32_t channels = m_Stereo ? 2 : 1;
    while (m_FramesMixed < due) {
        // After 100 ms, 4410 frames are due and are mixed as 4096 and then 314.
        const uint64_t frames = std::min(due - m_FramesMixed, kChunkFrames);
        m_Chunk.resize(frames * channels);
        GetMixer().Mix(m_Chunk.data(), static_cast<uint32_t>(frames));
        if (m_Recording)
            m_Recorded.insert(m_Recorded.end(), m_Chunk.begin(), m_Chunk.end());
        m_FramesMixed += frames;
    }
}

void NullAudioDevice::StartRecording()
{
    CatchUp();
    const std::lock_guard<std::mutex> hold(m_CatchUpLock);
    m_Recorded.clear();
    m_Recording = true;
}

std::vector<int16_t> NullAudioDevice::TakeRecording()
{
    CatchUp();
    const std::lock_guard<std::mutex> hold(m_CatchUpLock);
    m_Recording = false;
    return std::move(m_Recorded);
}

} // namespace platform
