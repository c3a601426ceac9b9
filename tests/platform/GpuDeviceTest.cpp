#include "platform/gpu/GpuDevice.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/window/Window.h"

#include "RealScreen.h"

#include <gtest/gtest.h>

#include <climits>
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

// A 3 x 2 block written over a grey 6 x 4 back buffer, at places on it, across each edge and off it. The block's
// alphas differ, and none is stored.
constexpr int kBackWidth = 6, kBackHeight = 4, kBlockWidth = 3, kBlockHeight = 2;
constexpr uint32_t kBackground = 0xFF808080u;
constexpr uint32_t kBlock[kBlockWidth * kBlockHeight] = {0xFF112233u, 0x00445566u, 0x80778899u,
                                                         0x12AABBCCu, 0xFFDDEEFFu, 0x00000000u};
struct Placement { int x, y; } const kPlacements[] = {
    {0, 0}, {3, 2}, {1, 1}, {-1, 0}, {-2, -1}, {5, 3}, {4, -1}, {-3, 0}, {6, 0}, {0, 4}, {INT_MIN, INT_MIN},
    {INT_MAX, 0}, {INT_MAX - 1, INT_MAX - 1},
};

// What the back buffer holds after the block is written at (x, y), worked out pixel by pixel.
std::vector<uint32_t> ExpectedAfterBlock(int x, int y)
{
    std::vector<uint32_t> pixels(kBackWidth * kBackHeight, kBackground);
    for (int row = 0; row < kBackHeight; ++row) {
        for (int column = 0; column < kBackWidth; ++column) {
            const int64_t blockColumn = int64_t{column} - x, blockRow = int64_t{row} - y;
            if (blockColumn >= 0 && blockColumn < kBlockWidth && blockRow >= 0 && blockRow < kBlockHeight)
                pixels[row * kBackWidth + column] = kBlock[blockRow * kBlockWidth + blockColumn] | 0xFF000000u;
        }
    }
    return pixels;
}

// Writes the block at every placement over a fresh background and checks what each leaves.
void ExpectBlocksWritten(GpuDevice& device)
{
    for (const Placement& at : kPlacements) {
        device.Clear(kBackground);
        EXPECT_TRUE(device.WriteBackBuffer(at.x, at.y, kBlockWidth, kBlockHeight, kBlock)) << at.x << "," << at.y;
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        ASSERT_TRUE(device.ReadBackBuffer(pixels, width, height));
        EXPECT_EQ(pixels, ExpectedAfterBlock(at.x, at.y)) << "block at " << at.x << "," << at.y;
    }
    // Empty blocks and blocks of no pixels change nothing.
    device.Clear(kBackground);
    EXPECT_TRUE(device.WriteBackBuffer(0, 0, 0, 2, kBlock));
    EXPECT_TRUE(device.WriteBackBuffer(0, 0, 3, -1, kBlock));
    EXPECT_FALSE(device.WriteBackBuffer(0, 0, 3, 2, nullptr));
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device.ReadBackBuffer(pixels, width, height));
    ExpectFilled(pixels, width, height, kBackground);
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

TEST(SoftwareDevice, WritesBlocksOfPixelsClippedToTheBackBuffer)
{
    SoftwareDevice device;
    EXPECT_FALSE(device.WriteBackBuffer(0, 0, kBlockWidth, kBlockHeight, kBlock)) << "no back buffer yet";
    std::string error;
    ASSERT_TRUE(device.Create(GetWindow(), kBackWidth, kBackHeight, false, error)) << error;
    ExpectBlocksWritten(device);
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

TEST_F(OpenGLDeviceTest, WritesBlocksOfPixelsClippedToTheBackBuffer)
{
    OpenGLDevice& device = m_Screen->device;
    std::string error;
    ASSERT_TRUE(device.Reset(kBackWidth, kBackHeight, false, error)) << error;
    device.BeginScene();
    ExpectBlocksWritten(device);

    // The pixels stay through a present, which shows them.
    device.Clear(kBackground);
    ASSERT_TRUE(device.WriteBackBuffer(3, 2, kBlockWidth, kBlockHeight, kBlock));
    EXPECT_TRUE(device.Present());
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device.ReadBackBuffer(pixels, width, height));
    EXPECT_EQ(pixels, ExpectedAfterBlock(3, 2));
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
