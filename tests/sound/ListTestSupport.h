#pragma once

#include "sound/SoundDevice.h"

#include "DataRootTest.h"
#include "WaveBytes.h"
#include "support/SoundDeviceScope.h"
#include "support/TestClockScope.h"

#include <cstdint>
#include <string>
#include <vector>

// A 16-bit mono WAVE file of `frames` samples at a constant level, loud enough to be heard in the mix.
inline std::string MakeWave(int32_t rate, int32_t frames)
{
    return wavebytes::Pcm16(1, static_cast<uint32_t>(rate), std::vector<int16_t>(static_cast<size_t>(frames), 8000));
}

// A data root of the test's own, the test clock and the sound device open on the headless output at full level;
// every sound is stopped and the device shut down when the test ends.
class SoundOutputTest : public DataRootTest {
protected:
    SoundOutputTest()
    {
        CSoundDevice& device = GetSoundDevice();
        EXPECT_TRUE(device.Init());
        device.SetVolumeScale(1.0f);
        device.SetVolumeOffset(0);
    }

private:
    const TestClockScope m_Clock{1000};
    const SoundDeviceScope m_Sound;
};
