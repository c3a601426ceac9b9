/*
 * Checks the software device against results worked out by hand, and the OpenGL device against
 * both those results and the software device. The helpers take any GpuDevice, draw or clear, and
 * read the back buffer, so the same steps run on either one. The OpenGL tests borrow one screen
 * from GetRealScreen and are skipped when there is none; those that depend on the back buffer's
 * size reset the device first. Clears and block writes must match exactly, while drawn scenes may
 * differ by a small rounding step in each channel.
 */
#include "platform/gpu/GpuDevice.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/window/Window.h"

#include "RealScreen.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Clear colours whose channels each land on a different byte value; the alpha is never stored.
constexpr uint32_t kClearColours[] = {0xFF000000u, 0xFFFFFFFFu, 0xFF336699u, 0x00FF0000u, 0x80010203u, 0x12FEDCBAu};

// The size comes back through the two references. A failed read is recorded as a test failure but
// does not stop the caller.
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
    // Counting the wrong pixels gives one message for the whole picture instead of one per pixel.
    // The first pixel is looked up only when that message is built, and then there is at least
    // one.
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
// At (-2, -1) only the block's last pixel lands on the buffer, at its top left corner, and its
// 0x00000000 must read back as 0xFF000000. At (5, 3) only the first one does, at the bottom right.
// (-3, 0), (6, 0) and (0, 4) lie just outside. With the extreme values, adding the block's width
// to x or subtracting x would overflow an int.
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
            // The subtraction is done in 64 bits: column 0 minus INT_MIN is 2147483648, one more
            // than an int can hold.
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
    // No scene is begun here: the software test calls this outside a scene, the OpenGL test inside
    // one.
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
    // An empty or negative size succeeds without doing anything, but a real size with no pixels is
    // an error. One read afterwards covers all three calls.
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
    // Width and height differ, so a device that mixed them up would not pass.
    ASSERT_TRUE(device.Create(GetWindow(), 5, 3, false, error)) << error;
    EXPECT_EQ(device.TestCooperativeLevel(), DeviceState::Ok);
    for (const uint32_t colour : kClearColours) {
        int width = 0, height = 0;
        const std::vector<uint32_t> pixels = ClearAndRead(device, colour, width, height);
        EXPECT_EQ(width, 5);
        EXPECT_EQ(height, 3);
        // The back buffer is opaque whatever alpha was asked for: 0x12FEDCBA reads back as
        // 0xFFFEDCBA.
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
    // A device that has not been created reports itself as lost, just as it refuses to be reset or
    // read.
    EXPECT_EQ(device.TestCooperativeLevel(), DeviceState::Lost);
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    EXPECT_FALSE(device.ReadBackBuffer(pixels, width, height));

    // Each pair has one side that is zero, negative or too large. In the last one the width is
    // fine, but 2^30 pixels of four bytes make 2^32 bytes, which a 32-bit size would wrap to 0.
    struct Case { int width, height; } const badSizes[] = {{0, 10}, {10, 0}, {-1, 10}, {16385, 1}, {1, 1 << 30}};
    for (const Case& c : badSizes) {
        error.clear();
        EXPECT_FALSE(device.Create(GetWindow(), c.width, c.height, false, error)) << c.width << " x " << c.height;
        EXPECT_NE(error.find("is not supported"), std::string::npos) << error;
    }

    // The refused sizes leave the object usable: the same device is now created and then reset to
    // a smaller buffer.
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
    // The cast gives null for any other kind of device, and for no device at all.
    EXPECT_NE(dynamic_cast<SoftwareDevice*>(device.get()), nullptr);
}

TEST(OpenGLDevice, NeedsARealWindow)
{
    OpenGLDevice device;
    std::string error;
    // A headless run's window has nothing for OpenGL to draw on, so creation has to fail with a
    // message and leave the device not created.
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
        // Skipping in SetUp keeps the test body from running, so the tests can use m_Screen
        // without checking it for null.
        if (!m_Screen)
            GTEST_SKIP() << whyNot;
    }

    // Borrowed and not freed here; what one test does to the device is still there for the next.
    RealScreen* m_Screen = nullptr;
};

TEST_F(OpenGLDeviceTest, ClearsToTheSamePixelsAsTheSoftwareDevice)
{
    OpenGLDevice& device = m_Screen->device;
    EXPECT_EQ(device.TestCooperativeLevel(), DeviceState::Ok);
    std::string error;
    // The device keeps the size an earlier test gave it, so the size is set here before anything
    // is compared.
    ASSERT_TRUE(device.Reset(40, 30, false, error)) << error;
    SoftwareDevice software;
    ASSERT_TRUE(software.Create(m_Screen->window, 40, 30, false, error)) << error;
    for (const uint32_t colour : kClearColours) {
        int width = 0, height = 0, softwareWidth = 0, softwareHeight = 0;
        const std::vector<uint32_t> pixels = ClearAndRead(device, colour, width, height);
        EXPECT_EQ(width, 40);
        EXPECT_EQ(height, 30);
        ExpectFilled(pixels, width, height, colour | 0xFF000000u);
        // Plain clears involve no blending or filtering, so the two devices must agree to the last
        // bit.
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
    // Without a clear or a new write in between, the read that follows sees just what the present
    // left.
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
    // The window's 100 x 70 is neither the size nor the shape of the 24 x 16 back buffer, so a
    // device that took its size from the window would be found out.
    m_Screen->window.SetClientSize(100, 70);
    std::string error;
    ASSERT_TRUE(device.Reset(24, 16, true, error)) << error;
    int width = 0, height = 0;
    ExpectFilled(ClearAndRead(device, 0xFF00FF00u, width, height), 24, 16, 0xFF00FF00u);
    EXPECT_TRUE(device.Present());
    // The second round comes after a present into the larger window, to show that presenting did
    // not change the buffer's size.
    ExpectFilled(ClearAndRead(device, 0xFF0000FFu, width, height), 24, 16, 0xFF0000FFu);

    EXPECT_FALSE(device.Reset(0, 16, false, error));
    EXPECT_FALSE(error.empty());
    // The reset to width 0 was refused, so the description must still give the size from before
    // it.
    EXPECT_NE(device.GetDescription().find("24 x 16"), std::string::npos) << device.GetDescription();
}

namespace {

constexpr int kSceneWidth = 48, kSceneHeight = 32;

// Game pixels on back-buffer pixels, half a pixel off the pixel centres, as the screen's camera places them.
GpuMatrix ScenePixels()
{
    // The shift is applied first, then the projection, which covers x from 0 to 48 and y from 0 to
    // 32 with 0 at the top. A corner at 2 goes to 1.5, between two pixel centres, while one at
    // 40.5 goes to 40, on a centre.
    return MultiplyMatrices(TranslationMatrix(-0.5f, -0.5f, 0.0f),
                            OrthographicMatrixLH(0.0f, kSceneWidth, kSceneHeight, 0.0f, 0.0f, 1.0f));
}

// A bit of everything the screen draws: a texture made before a reset, stretched and bilinear at an opacity,
// tiled with point sampling, an additive quad of shaded corners, a rotated strip, a fan and line strips.
bool DrawScene(GpuDevice& device, std::string& error)
{
    const std::unique_ptr<GpuTexture> texture = device.CreateTexture(4, 4);
    if (!texture)
        return false;
    // Premultiplied texels of assorted colours and alphas.
    uint32_t texels[16];
    // Alpha falls from 255 at i = 0 to 60 at i = 15, and the remainder keeps each colour below it,
    // as premultiplied texels require. For i = 5 alpha is 190, red 265 % 190 = 75, green 525 % 190
    // = 145 and blue 162.
    for (uint32_t i = 0; i < 16; ++i) {
        const uint32_t alpha = 0xFF - i * 13;
        const uint32_t red = (i * 53) % alpha, green = (i * 97 + 40) % alpha, blue = (i * 31 + 7) % alpha;
        texels[i] = alpha << 24 | red << 16 | green << 8 | blue;
    }
    // A block of rows three texels apart over the middle, the third texel of each row not part of it.
    const uint32_t block[] = {0xFF00FF00u, 0x80008000u, 0xDEADBEEFu, 0x40400000u, 0xFF0000FFu};
    // The last argument is the distance between rows in texels. With 3 for a block two wide, the
    // second row starts at index 3, and the value at index 2 would stand out if it were copied.
    // The reset comes after the uploads, so the texture has to outlast it; if an upload fails, the
    // error text stays as it was.
    if (!texture->Upload(0, 0, 4, 4, texels, 4) || !texture->Upload(1, 1, 2, 2, block, 3) ||
        !device.Reset(kSceneWidth, kSceneHeight, false, error))
        return false;

    device.BeginScene();
    device.Clear(0xFF306090u);
    device.SetProjection(ScenePixels());
    // Draws a rectangle as a fan around its top left corner. The texture runs from 0 to span along
    // both sides, and the colour is given premultiplied, so 0xC8 in all four bytes means an
    // opacity of 200 out of 255.
    const auto quad = [&](float left, float top, float right, float bottom, uint32_t colour, float span,
                          const GpuTexture* picture) {
        const GpuVertex corners[] = {{left, top, 0, colour, 0, 0},
                                     {right, top, 0, colour, span, 0},
                                     {right, bottom, 0, colour, span, span},
                                     {left, bottom, 0, colour, 0, span}};
        return device.DrawPrimitives(PrimitiveType::TriangleFan, picture, corners, 4);
    };
    // The results are gathered with &=, which does not stop at a failure, so the later draws are
    // still made.
    bool drawn = true;
    device.SetTextureAddress(TextureAddress::Clamp);
    device.SetTextureFilter(TextureFilter::Linear);
    drawn &= quad(2, 2, 22, 22, 0xC8C8C8C8u, 1.0f, texture.get());
    device.SetTextureAddress(TextureAddress::Repeat);
    device.SetTextureFilter(TextureFilter::Point);
    // A span of 2.5 goes past the texture's edge and repeats it two and a half times each way,
    // which needs the Repeat address mode set just above. Such settings hold until they are
    // changed, so each part of the scene sets what it needs.
    drawn &= quad(24, 2, 44, 14, 0xFFFFFFFFu, 2.5f, texture.get());

    device.SetBlendMode(BlendMode::Additive);
    // A strip takes its corners in zigzag order, left and right for the top and then for the
    // bottom, where the fans go round the outline.
    const GpuVertex shaded[] = {{14, 10, 0, 0x40400000u, 0, 0},
                                {34, 10, 0, 0x80008000u, 0, 0},
                                {14, 30, 0, 0x20000020u, 0, 0},
                                {34, 30, 0, 0xFF202020u, 0, 0}};
    drawn &= device.DrawPrimitives(PrimitiveType::TriangleStrip, nullptr, shaded, 4);

    device.SetBlendMode(BlendMode::Over);
    // Applied from left to right: the middle of the 10.25 x 6.5 quad is moved to the origin,
    // turned by 0.5, moved to (38.25, 24.125) and then projected. With the turn first, the quad
    // would swing around its corner instead.
    const GpuMatrix turned = MultiplyMatrices(
        MultiplyMatrices(TranslationMatrix(-5.125f, -3.25f, 0), RotationZMatrix(0.5f)),
        MultiplyMatrices(TranslationMatrix(38.25f, 24.125f, 0), ScenePixels()));
    device.SetProjection(turned);
    device.SetTextureAddress(TextureAddress::Clamp);
    device.SetTextureFilter(TextureFilter::Linear);
    drawn &= quad(0, 0, 10.25f, 6.5f, 0xFFFFFFFFu, 1.0f, texture.get());

    // The turned projection would otherwise apply to the fan and the lines as well.
    device.SetProjection(ScenePixels());
    const GpuVertex fan[] = {{8.3f, 27.6f, 0, 0xFF00FF00u, 0, 0},
                             {2.1f, 24.2f, 0, 0xFF00FF00u, 0, 0},
                             {12.7f, 23.4f, 0, 0x80008000u, 0, 0},
                             {14.6f, 30.9f, 0, 0x80008000u, 0, 0},
                             {3.2f, 31.3f, 0, 0xFF00FF00u, 0, 0}};
    drawn &= device.DrawPrimitives(PrimitiveType::TriangleFan, nullptr, fan, 5);
    const GpuVertex lines[] = {{24.5f, 18.5f, 0, 0xFFFFFF00u, 0, 0},
                               {44.5f, 18.5f, 0, 0xFFFFFF00u, 0, 0},
                               {44.5f, 28.5f, 0, 0xFFFFFF00u, 0, 0},
                               {38.5f, 30.5f, 0, 0x80800000u, 0, 0}};
    drawn &= device.DrawPrimitives(PrimitiveType::LineStrip, nullptr, lines, 4);
    device.EndScene();
    return drawn;
}

// Where the two devices' back buffers differ by more than rounding, one line a pixel; empty when they agree.
std::string DifferencesFromSoftware(GpuDevice& device, GpuDevice& software)
{
    std::vector<uint32_t> pixels, expected;
    int width = 0, height = 0, softwareWidth = 0, softwareHeight = 0;
    if (!device.ReadBackBuffer(pixels, width, height) ||
        !software.ReadBackBuffer(expected, softwareWidth, softwareHeight))
        return "a back buffer cannot be read";
    // Equal pixel counts and equal widths imply equal heights, so the height needs no check of its
    // own.
    if (pixels.size() != expected.size() || width != softwareWidth)
        return "the back buffers differ in size";
    // Rounding differs by a step or two between the two; a misplaced pixel or a wrong blend differs by far more.
    constexpr int kTolerance = 3;
    std::string differences;
    for (size_t i = 0; i < pixels.size(); ++i) {
        // Walks through the four bytes, blue first and alpha last. The first one outside the
        // tolerance reports the pixel and ends the walk, so a pixel gets one line even when
        // several channels are off.
        for (int shift = 0; shift < 32; shift += 8) {
            const int channel = static_cast<int>((pixels[i] >> shift) & 0xFF);
            const int wanted = static_cast<int>((expected[i] >> shift) & 0xFF);
            if (std::abs(channel - wanted) > kTolerance) {
                char text[96];
                // The index turns into column and row: at a width of 48, index 100 is pixel 4,2.
                std::snprintf(text, sizeof text, "\n  at %zu,%zu: 0x%08X, software 0x%08X",
                              i % static_cast<size_t>(width), i / static_cast<size_t>(width), pixels[i], expected[i]);
                differences += text;
                break;
            }
        }
    }
    return differences;
}

} // namespace

TEST_F(OpenGLDeviceTest, DrawsTheSceneTheSoftwareDeviceDraws)
{
    OpenGLDevice& device = m_Screen->device;
    std::string error;
    ASSERT_TRUE(DrawScene(device, error)) << error;
    SoftwareDevice software;
    // The 8 x 8 size is just a start, as DrawScene resets either device to 48 x 32. The device has
    // to exist first because the scene makes its texture before that reset.
    ASSERT_TRUE(software.Create(m_Screen->window, 8, 8, false, error)) << error;
    ASSERT_TRUE(DrawScene(software, error)) << error;

    const std::string differences = DifferencesFromSoftware(device, software);
    EXPECT_TRUE(differences.empty()) << "OpenGL differs from the software device:" << differences;
    EXPECT_TRUE(device.Present());
}

namespace {

// A premultiplied picture of its own colour for each number, its alpha and colour changing across it.
std::unique_ptr<GpuTexture> MakePicture(GpuDevice& device, int width, int height, uint32_t number)
{
    std::unique_ptr<GpuTexture> texture = device.CreateTexture(width, height);
    if (!texture)
        return nullptr;
    std::vector<uint32_t> texels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // Alpha runs from 0x60 to 0xFF, and the remainder by alpha + 1 keeps each colour at or
            // below it. For number 1 at texel 0,0 alpha is 96, red 71, green 43 and blue 102 % 97
            // = 5.
            const uint32_t alpha = 0x60u + static_cast<uint32_t>(x * 23 + y * 11) % 0xA0u;
            const auto channel = [alpha](uint32_t seed) { return seed % (alpha + 1); };
            texels.push_back(alpha << 24 | channel(number * 71 + static_cast<uint32_t>(x) * 29) << 16 |
                             channel(number * 43 + static_cast<uint32_t>(y) * 37) << 8 | channel(number * 97 + 5));
        }
    }
    return texture->Upload(0, 0, width, height, texels.data(), width) ? std::move(texture) : nullptr;
}

// Sprites as the screen draws them, filtered, each placed by a projection of its own: pictures of one size and of
// another in turn at assorted opacities, some added, most on whole pixels and some between them. Then a picture changed, a block written and a picture freed and another
// made in its place, each between draws: what was drawn before shows what was there before.
bool DrawSprites(GpuDevice& device, std::string& error)
{
    std::vector<std::unique_ptr<GpuTexture>> pictures;
    // The third picture has another size and sits between equal ones, so drawing them in turn
    // switches size back and forth.
    const struct Size { int width, height; } sizes[] = {{8, 8}, {8, 8}, {16, 4}, {8, 8}, {8, 8}};
    for (uint32_t i = 0; i < std::size(sizes); ++i) {
        pictures.push_back(MakePicture(device, sizes[i].width, sizes[i].height, i));
        if (!pictures.back())
            return false;
    }
    if (!device.Reset(kSceneWidth, kSceneHeight, false, error))
        return false;
    device.BeginScene();
    device.Clear(0xFF204060u);
    device.SetTextureAddress(TextureAddress::Clamp);
    device.SetTextureFilter(TextureFilter::Linear);
    const auto sprite = [&](const GpuTexture& picture, float x, float y, uint32_t opacity) {
        device.SetProjection(MultiplyMatrices(TranslationMatrix(x, y, 0), ScenePixels()));
        const auto width = static_cast<float>(picture.GetWidth()), height = static_cast<float>(picture.GetHeight());
        // The multiplication copies the opacity into all four bytes: 200 is 0xC8 and gives
        // 0xC8C8C8C8, which dims colour and alpha alike, as premultiplied pictures need.
        const uint32_t colour = opacity * 0x01010101u;
        const GpuVertex corners[] = {{0, 0, 0, colour, 0, 0},
                                     {width, 0, 0, colour, 1, 0},
                                     {width, height, 0, colour, 1, 1},
                                     {0, height, 0, colour, 0, 1}};
        return device.DrawPrimitives(PrimitiveType::TriangleFan, &picture, corners, 4);
    };
    bool drawn = true;
    // Every seventh sprite is added, and opacity falls from 255 to 60. Every fifth lies half a
    // pixel lower; with five pictures that is the last picture each time. Some run over the right
    // edge: at i = 12 the 16-wide picture starts at x = 36 on a scene 48 wide.
    for (int i = 0; i < 40; ++i) {
        device.SetBlendMode(i % 7 == 6 ? BlendMode::Additive : BlendMode::Over);
        const float between = i % 5 == 4 ? 0.5f : 0.0f;
        drawn &= sprite(*pictures[static_cast<size_t>(i) % pictures.size()], static_cast<float>((i * 13) % 40),
                        static_cast<float>((i * 7) % 28) + between, static_cast<uint32_t>(255 - i * 5));
    }
    device.SetBlendMode(BlendMode::Over);

    drawn &= sprite(*pictures[0], 30, 20, 255);
    const std::vector<uint32_t> green(64, 0xFF00C000u);
    // The same picture is drawn before and after this upload. If a device put off the first draw
    // until after it, that sprite would come out green too.
    drawn &= pictures[0]->Upload(0, 0, 8, 8, green.data(), 8);
    drawn &= sprite(*pictures[0], 36, 23, 255);

    drawn &= sprite(*pictures[1], 2, 20, 255);
    const std::vector<uint32_t> grey(12, 0xFF909090u);
    // The block lies on the sprite drawn before it and partly under the one drawn after it, so a
    // write done out of turn would show in either place.
    drawn &= device.WriteBackBuffer(4, 22, 4, 3, grey.data());
    drawn &= sprite(*pictures[3], 6, 24, 200);

    drawn &= sprite(*pictures[4], 20, 2, 255);
    // The picture is freed right after its draw and another of the same size is made. Should the
    // newcomer take over its storage, the earlier sprite must still show the old picture; the two
    // overlap on the screen.
    pictures[4].reset();
    const std::unique_ptr<GpuTexture> newcomer = MakePicture(device, 8, 8, 9);
    // The null check comes first, so a picture that could not be made counts as a failed draw and
    // is not dereferenced.
    drawn &= newcomer && sprite(*newcomer, 24, 5, 255);

    // Edges through pixel centres, the diagonal shared by the two triangles too: each such pixel is filled once,
    // and the same ones on both devices.
    device.SetProjection(ScenePixels());
    // The half-pixel shift puts these edges on whole numbers, that is on pixel centres. With an
    // alpha of 0x80, a pixel of the diagonal filled by both triangles would be blended twice and
    // differ from its neighbours.
    const GpuVertex halves[] = {{40.5f, 1.5f, 0, 0x80804000u, 0, 0},
                                {46.5f, 1.5f, 0, 0x80804000u, 0, 0},
                                {46.5f, 7.5f, 0, 0x80804000u, 0, 0},
                                {40.5f, 7.5f, 0, 0x80804000u, 0, 0}};
    drawn &= device.DrawPrimitives(PrimitiveType::TriangleFan, nullptr, halves, 4);
    device.EndScene();
    return drawn;
}

} // namespace

TEST_F(OpenGLDeviceTest, DrawsSpritesChangesAndWritesInTheOrderTheSoftwareDeviceDoes)
{
    OpenGLDevice& device = m_Screen->device;
    std::string error;
    ASSERT_TRUE(DrawSprites(device, error)) << error;
    SoftwareDevice software;
    ASSERT_TRUE(software.Create(m_Screen->window, 8, 8, false, error)) << error;
    ASSERT_TRUE(DrawSprites(software, error)) << error;
    const std::string differences = DifferencesFromSoftware(device, software);
    EXPECT_TRUE(differences.empty()) << "OpenGL differs from the software device:" << differences;
    EXPECT_TRUE(device.Present());
}

TEST_F(OpenGLDeviceTest, MakesTexturesOfThePolicysSizesAndDrawsOnlyItsOwn)
{
    OpenGLDevice& device = m_Screen->device;
    // Sides must be powers of two, which need not be equal: 128 x 64 is made, 100 x 60 is not.
    // 8192 x 8 fits that rule and is still refused, so there is an upper limit as well.
    struct Case { int width, height; bool made; } const cases[] = {
        {1, 1, true}, {128, 64, true}, {100, 60, false}, {0, 4, false}, {8192, 8, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(device.CreateTexture(c.width, c.height) != nullptr, c.made) << c.width << " x " << c.height;

    const std::unique_ptr<GpuTexture> texture = device.CreateTexture(2, 2);
    ASSERT_NE(texture, nullptr);
    const uint32_t pixels[4] = {};
    EXPECT_TRUE(texture->Upload(0, 0, 2, 2, pixels, 2));
    // Starting at 1 and two texels wide, the block would end at 3 in a texture of 2. Unlike a
    // write to the back buffer, an upload is refused and not clipped.
    EXPECT_FALSE(texture->Upload(1, 1, 2, 2, pixels, 2)) << "past the texture's edge";

    SoftwareDevice software;
    std::string error;
    ASSERT_TRUE(software.Create(m_Screen->window, 4, 4, false, error)) << error;
    const std::unique_ptr<GpuTexture> softwareTexture = software.CreateTexture(2, 2);
    const GpuVertex triangle[3] = {{0, 0, 0, ~0u, 0, 0}, {1, 0, 0, ~0u, 1, 0}, {0, 1, 0, ~0u, 0, 1}};
    EXPECT_TRUE(device.DrawPrimitives(PrimitiveType::TriangleFan, texture.get(), triangle, 3));
    // A texture belongs to the kind of device that made it, and the refusal works in both
    // directions; the draw before this one, with the device's own texture, shows that the triangle
    // itself is fine.
    EXPECT_FALSE(device.DrawPrimitives(PrimitiveType::TriangleFan, softwareTexture.get(), triangle, 3));
    EXPECT_FALSE(software.DrawPrimitives(PrimitiveType::TriangleFan, texture.get(), triangle, 3));
    // A line strip needs at least two points, so a single one is refused.
    EXPECT_FALSE(device.DrawPrimitives(PrimitiveType::LineStrip, nullptr, triangle, 1));
}

TEST_F(OpenGLDeviceTest, LetsTexturesOutliveTheirDevice)
{
    std::unique_ptr<GpuTexture> texture;
    {
        // The inner block ends the second device while the texture made from it lives on outside.
        OpenGLDevice second;
        std::string error;
        ASSERT_TRUE(second.Create(m_Screen->window, 4, 4, false, error)) << error;
        texture = second.CreateTexture(2, 2);
        ASSERT_NE(texture, nullptr);
    }
    const uint32_t texels[4] = {};
    EXPECT_FALSE(texture->Upload(0, 0, 2, 2, texels, 2)) << "its context is gone";
    // Freed explicitly, so that the texture's destructor runs with its device already gone and
    // before the check below.
    texture.reset();

    // The process's own device carries on in its own context.
    int width = 0, height = 0;
    // Creating and destroying a second device could leave another context current, or none. A
    // clear that reads back correctly shows that the shared device is still working in its own.
    const std::vector<uint32_t> pixels = ClearAndRead(m_Screen->device, 0xFF123456u, width, height);
    ExpectFilled(pixels, width, height, 0xFF123456u);
}
