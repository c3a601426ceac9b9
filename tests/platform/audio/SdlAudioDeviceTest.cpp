#include "platform/audio/sdl/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace platform {
namespace {

// On SDL's dummy driver the real output opens without a sound card; its thread mixes the buffers.
TEST(SdlAudioDevice, OpensSwitchesLayoutAndCloses)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    SdlAudioDevice device;
    EXPECT_FALSE(device.SetStereo(false)) << "not open yet";
    ASSERT_TRUE(device.Open(true));
    EXPECT_TRUE(device.IsOpen());
    PcmFormat format;
    auto buffer = device.CreateBuffer(format, 4410);
    ASSERT_TRUE(buffer);
    buffer->Play(true);
    EXPECT_TRUE(device.SetStereo(false));
    EXPECT_FALSE(device.IsStereo());
    EXPECT_TRUE(buffer->IsPlaying());
    device.Close();
    EXPECT_FALSE(device.IsOpen());
    buffer.reset();
}

} // namespace
} // namespace platform
