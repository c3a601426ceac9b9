#pragma once

#include "platform/audio/AudioDevice.h"

#include <mutex>

namespace platform {

// The headless output: no sound card, only the mix. It mixes on the caller's thread whenever it is asked about the
// time that passed since it opened, so on the test clock a test hears exactly the frames its clock steps cover.
class NullAudioDevice : public AudioDevice {
public:
    [[nodiscard]] bool Open(bool stereo) override;
    void Close() override;
    bool IsOpen() const override { return m_Open; }
    bool SetStereo(bool stereo) override;
    bool IsStereo() const override { return m_Stereo; }

    void CatchUp() override;
    void StartRecording() override;
    std::vector<int16_t> TakeRecording() override;

private:
    std::mutex m_CatchUpLock;
    bool m_Open = false;
    bool m_Stereo = true;
    bool m_Recording = false;
    uint64_t m_OpenedAtMs = 0;
    uint64_t m_FramesMixed = 0;
    std::vector<int16_t> m_Recorded;
    std::vector<int16_t> m_Chunk;
};

} // namespace platform
