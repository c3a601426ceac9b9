#pragma once

#include "sound/SoundDevice.h"

#include "platform/system/Clock.h"

#include "DataRootTest.h"

#include <cstdint>
#include <string>

// A RIFF WAVE file of 16-bit mono PCM: `frames` samples of a square wave at full swing / 4.
inline std::string MakeWave(int32_t rate, int32_t frames)
{
    auto word = [](std::string& to, uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            to += static_cast<char>((value >> (8 * i)) & 0xFF);
    };
    std::string wave = "RIFF";
    word(wave, static_cast<uint32_t>(36 + 2 * frames), 4);
    wave += "WAVEfmt ";
    word(wave, 16, 4);
    word(wave, 1, 2);
    word(wave, 1, 2);
    word(wave, static_cast<uint32_t>(rate), 4);
    word(wave, static_cast<uint32_t>(rate * 2), 4);
    word(wave, 2, 2);
    word(wave, 16, 2);
    wave += "data";
    word(wave, static_cast<uint32_t>(2 * frames), 4);
    for (int32_t i = 0; i < frames; ++i)
        word(wave, static_cast<uint16_t>((i / 20) % 2 ? 8000 : -8000), 2);
    return wave;
}

// A data root of the test's own, the test clock and the sound device open on the headless output; every sound is
// stopped and the device shut down when the test ends.
class SoundDeviceTest : public DataRootTest {
protected:
    SoundDeviceTest()
    {
        platform::UseTestClock(1000);
        GetSoundDevice().Init();
    }
    ~SoundDeviceTest() override
    {
        GetSoundDevice().StopAllSounds();
        GetSoundDevice().Shutdown();
        platform::UseRealClock();
    }
};
