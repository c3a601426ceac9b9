#include "platform/gpu/GpuTexture.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/gpu/software/SoftwareTexture.h"
#include "platform/window/Window.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

TEST(AdjustTextureSize, RoundsEachSideUpToAPowerOfTwoWithinTheLargest)
{
    struct Case { int width, height, adjustedWidth, adjustedHeight; bool whole; } const cases[] = {
        {1, 1, 1, 1, true},
        {100, 60, 128, 64, true},
        {64, 65, 64, 128, true},
        {1024, 768, 1024, 1024, true},
        {3, 4096, 4, 4096, true},
        {0, -5, 1, 1, true},
        {4097, 10, 4096, 16, false},
        {20, INT_MAX, 32, 4096, false},
    };
    for (const Case& c : cases) {
        int width = c.width, height = c.height;
        EXPECT_EQ(AdjustTextureSize(width, height), c.whole) << c.width << " x " << c.height;
        EXPECT_EQ(width, c.adjustedWidth) << c.width << " x " << c.height;
        EXPECT_EQ(height, c.adjustedHeight) << c.width << " x " << c.height;
    }
}

TEST(SoftwareTexture, IsMadeOnlyInSizesThePolicyAccepts)
{
    SoftwareDevice device;
    struct Case { int width, height; bool made; } const cases[] = {
        {1, 1, true}, {128, 64, true}, {4096, 2, true}, {100, 60, false}, {0, 4, false}, {4, -4, false},
        {8192, 8, false},
    };
    for (const Case& c : cases) {
        const std::unique_ptr<GpuTexture> texture = device.CreateTexture(c.width, c.height);
        EXPECT_EQ(texture != nullptr, c.made) << c.width << " x " << c.height;
        if (texture) {
            EXPECT_EQ(texture->GetWidth(), c.width);
            EXPECT_EQ(texture->GetHeight(), c.height);
        }
    }
}

// A 4 x 2 texture that starts transparent, gets blocks written into it, and is drawn texel for pixel over grey:
// a texel never written shows the grey.
TEST(SoftwareTexture, WritesBlocksThatLieInsideItAndStartsTransparent)
{
    SoftwareDevice device;
    std::string error;
    ASSERT_TRUE(device.Create(GetWindow(), 4, 2, false, error)) << error;
    device.SetProjection(OrthographicMatrixLH(0.0f, 4.0f, 2.0f, 0.0f, 0.0f, 1.0f));
    const std::unique_ptr<GpuTexture> texture = device.CreateTexture(4, 2);
    ASSERT_NE(texture, nullptr);

    // Three pixels wide in rows five apart; the last two of each row are not part of the block.
    const uint32_t block[] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, 0xDEADBEEFu, 0xDEADBEEFu,
                              0xFF000001u, 0xFF000002u, 0xFF000003u, 0xDEADBEEFu, 0xDEADBEEFu};
    struct Case { int x, y, width, height, pitch; bool written; } const cases[] = {
        {1, 0, 3, 2, 5, true},   {0, 1, 1, 1, 5, true},         {2, 0, 3, 1, 5, false}, {0, 1, 3, 2, 5, false},
        {-1, 0, 1, 1, 5, false}, {0, 0, 3, 1, 2, false},        {0, 0, 0, 1, 5, false}, {0, 0, 1, -1, 5, false},
        {INT_MAX, 0, 1, 1, 5, false}, {0, INT_MAX, 1, 1, 5, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(texture->Upload(c.x, c.y, c.width, c.height, block, c.pitch), c.written)
            << c.x << "," << c.y << " " << c.width << " x " << c.height;
    }
    EXPECT_FALSE(texture->Upload(0, 0, 1, 1, nullptr, 1));

    device.Clear(0xFF808080u);
    // The texture's corners on the outer pixels' outer corners, so each pixel centre meets a texel centre.
    const GpuVertex quad[] = {{-0.5f, -0.5f, 0, ~0u, 0, 0}, {3.5f, -0.5f, 0, ~0u, 1, 0},
                              {3.5f, 1.5f, 0, ~0u, 1, 1}, {-0.5f, 1.5f, 0, ~0u, 0, 1}};
    ASSERT_TRUE(device.DrawPrimitives(PrimitiveType::TriangleFan, texture.get(), quad, 4));
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(device.ReadBackBuffer(pixels, width, height));
    const std::vector<uint32_t> expected = {0xFF808080u, 0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u,
                                            0xFF0000FFu, 0xFF000001u, 0xFF000002u, 0xFF000003u};
    EXPECT_EQ(pixels, expected);
}

// A row read at once gives each pixel the texel that a read of its own position gives: inside the texture and past
// its edges, whole, fractional and backward steps, rows that keep their texel row and rows that cross texel rows,
// and bilinear reads on texel centres (one texel alone) and off them.
TEST(SoftwareTexture, ReadsRowsAsEachPixelAlone)
{
    SoftwareTexture texture(8, 4);
    std::vector<uint32_t> texels(32);
    for (size_t i = 0; i < texels.size(); ++i)
        texels[i] = 0x01000000u * static_cast<uint32_t>(i * 7 + 3) ^ static_cast<uint32_t>(i * 0x030507u);
    ASSERT_TRUE(texture.Upload(0, 0, 8, 4, texels.data(), 8));
    constexpr int64_t kTexel = 65536, kCentre = 32768;
    struct Case { int64_t x, y, stepX, stepY; int count; } const cases[] = {
        {kCentre, kCentre, kTexel, 0, 8},                    // the whole first row, texel by texel
        {2 * kTexel + kCentre, kTexel + kCentre, kTexel, 0, 5},   // the rest of a row, to its last texel
        {2 * kTexel + kCentre, kTexel + kCentre, kTexel, 0, 9},   // and past it
        {-3 * kTexel + kCentre, 3 * kTexel, kTexel, 0, 6},   // from before the first texel
        {kCentre, kCentre, 3 * kTexel, 0, 7},                // skipping texels
        {5 * kTexel, kCentre, -kTexel, 0, 9},                // backward
        {1000, 70000, 20000, 0, 20},                         // fractional steps
        {kCentre, kCentre, kTexel, kTexel / 2, 9},           // crossing texel rows
        {kCentre + 300, kCentre, kTexel, 0, 8},              // off centres by a little
        {kCentre, 5 * kTexel + kCentre, 2 * kTexel, 0, 8},   // a row below the texture
    };
    for (const TextureAddress address : {TextureAddress::Clamp, TextureAddress::Repeat}) {
        for (const TextureFilter filter : {TextureFilter::Point, TextureFilter::Linear}) {
            for (const Case& c : cases) {
                std::vector<uint32_t> scratch(static_cast<size_t>(c.count));
                const uint32_t* row = texture.SampleRow(c.x, c.y, c.stepX, c.stepY, c.count, address, filter,
                                                        scratch.data());
                for (int i = 0; i < c.count; ++i)
                    EXPECT_EQ(row[i], PackLanes(texture.SampleLanes(c.x + i * c.stepX, c.y + i * c.stepY, address,
                                                                    filter)))
                        << "address " << static_cast<int>(address) << ", filter " << static_cast<int>(filter)
                        << ", case " << (&c - cases) << ", pixel " << i;
            }
        }
    }
}
