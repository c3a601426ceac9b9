#include "platform/gpu/GpuDevice.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/window/Window.h"

#include "RealScreen.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Clear colours whose channels each land on a different byte value; the alpha is never stored.
constexpr uint32_t kClearColours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF336699u, 0x00FF0000u, 0x80010203u, 0x12FEDCBAu};

std::vector<uint32_t> ClearAndRead(GpuDevice& device, uint32_t colour, int& width, int& height)
{
    device.BeginScene();
    device.Clear(colour);
    device.EndScene();
    std::vector<uint32_t> pixels;
    EXPECT_TRUE(device.ReadBackBuffer(pixels, width, height));
    return pixels;
}

void ExpectFilled(const std::vector<uint32_t>& pixels, int width, int height, uint32_t colour)
{
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width) * static_cast<size_t>(height));
    size_t wrong = 0;
    for (const uint32_t pixel : pixels)
        wrong += pixel != colour ? 1 : 0;
    EXPECT_EQ(wrong, 0u) << std::hex << "expected 0x" << colour << ", first pixel 0x" << pixels.front();
}

} // namespace

TEST(SoftwareDevice, ClearsAnOpaqueBackBufferAndReadsItBack)
{
    SoftwareDevice device;
    std::string error;
    ASSERT_TRUE(device.Create(GetWindow(), 5, 3, false, error)) << error;
    EXPECT_EQ(device.TestCooperativeLevel(), DeviceState::Ok);
    for (const uint32_t colour : kClearColours) {
        int width = 0, height = 0;
        const std::vector<uint32_t> pixels = ClearAndRead(device, colour, width, height);
        EXPECT_EQ(width, 5);
        EXPECT_EQ(height, 3);
        ExpectFilled(pixels, width, height, colour | 0xFF000000u);
    }
    EXPECT_TRUE(device.Present());
}

TEST(SoftwareDevice, ResizesOnResetAndRefusesSizesItCannotMake)
{
    SoftwareDevice device;
    std::string error;
    EXPECT_FALSE(device.Reset(4, 4, false, error)) << "a device that was never made cannot be reset";
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(device.TestCooperativeLevel(), DeviceState::Lost);
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    EXPECT_FALSE(device.ReadBackBuffer(pixels, width, height));

    struct Case { int width, height; } const badSizes[] = {{0, 10}, {10, 0}, {-1, 10}, {16385, 1}, {1, 1 << 30}};
    for (const Case& c : badSizes) {
        error.clear();
        EXPECT_FALSE(device.Create(GetWindow(), c.width, c.height, false, error)) << c.width << " x " << c.height;
        EXPECT_NE(error.find("is not supported"), std::string::npos) << error;
    }

    ASSERT_TRUE(device.Create(GetWindow(), 8, 6, true, error)) << error;
    ASSERT_TRUE(device.Reset(3, 2, false, error)) << error;
    ExpectFilled(ClearAndRead(device, 0xFF102030u, width, height), 3, 2, 0xFF102030u);
    EXPECT_EQ(width, 3);
    EXPECT_EQ(height, 2);

    EXPECT_FALSE(device.Reset(0, 2, false, error));
    device.GetBackBufferSize(width, height);
    EXPECT_EQ(width, 3) << "a refused reset keeps the back buffer";
    EXPECT_EQ(height, 2);
}

TEST(CreateGpuDevice, DrawsInSoftwareOnHeadlessRuns)
{
    const std::unique_ptr<GpuDevice> device = CreateGpuDevice();
    EXPECT_NE(dynamic_cast<SoftwareDevice*>(device.get()), nullptr);
}

TEST(OpenGLDevice, NeedsARealWindow)
{
    OpenGLDevice device;
    std::string error;
    EXPECT_FALSE(device.Create(GetWindow(), 8, 8, false, error));
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(device.IsCreated());
}

class OpenGLDeviceTest : public testing::Test {
protected:
    void SetUp() override
    {
        std::string whyNot;
        m_Screen = GetRealScreen(whyNot);
        if (!m_Screen)
            GTEST_SKIP() << whyNot;
    }

    RealScreen* m_Screen = nullptr;
};

TEST_F(OpenGLDeviceTest, ClearsToTheSamePixelsAsTheSoftwareDevice)
{
    OpenGLDevice& device = m_Screen->device;
    EXPECT_EQ(device.TestCooperativeLevel(), DeviceState::Ok);
    std::string error;
    ASSERT_TRUE(device.Reset(40, 30, false, error)) << error;
    SoftwareDevice software;
    ASSERT_TRUE(software.Create(m_Screen->window, 40, 30, false, error)) << error;
    for (const uint32_t colour : kClearColours) {
        int width = 0, height = 0, softwareWidth = 0, softwareHeight = 0;
        const std::vector<uint32_t> pixels = ClearAndRead(device, colour, width, height);
        EXPECT_EQ(width, 40);
        EXPECT_EQ(height, 30);
        ExpectFilled(pixels, width, height, colour | 0xFF000000u);
        EXPECT_EQ(pixels, ClearAndRead(software, colour, softwareWidth, softwareHeight));
        EXPECT_TRUE(device.Present());
    }
}

TEST_F(OpenGLDeviceTest, KeepsItsBackBufferSizeWhateverTheWindowsSize)
{
    OpenGLDevice& device = m_Screen->device;
    m_Screen->window.SetWindowedStyle();
    m_Screen->window.SetClientSize(100, 70);
    std::string error;
    ASSERT_TRUE(device.Reset(24, 16, true, error)) << error;
    int width = 0, height = 0;
    ExpectFilled(ClearAndRead(device, 0xFF00FF00u, width, height), 24, 16, 0xFF00FF00u);
    EXPECT_TRUE(device.Present());
    ExpectFilled(ClearAndRead(device, 0xFF0000FFu, width, height), 24, 16, 0xFF0000FFu);

    EXPECT_FALSE(device.Reset(0, 16, false, error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(device.GetDescription().find("24 x 16"), std::string::npos) << device.GetDescription();
}
