#pragma once

#include "platform/audio/AudioDevice.h"

#include <cstdint>

namespace platform {

// The real output: an SDL2 audio device whose callback runs the mixer on SDL's audio thread.
class SdlAudioDevice : public AudioDevice {
public:
    ~SdlAudioDevice() override;

    [[nodiscard]] bool Open(bool stereo) override;
    void Close() override;
    bool IsOpen() const override { return m_DeviceId != 0; }
    bool SetStereo(bool stereo) override;
    bool IsStereo() const override { return m_Stereo; }

private:
    static void Callback(void* user, uint8_t* stream, int length);
    [[nodiscard]] bool OpenDevice();

    uint32_t m_DeviceId = 0;
    bool m_Stereo = true;
    bool m_SubsystemStarted = false;
};

} // namespace platform
