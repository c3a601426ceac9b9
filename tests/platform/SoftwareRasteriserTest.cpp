#include "platform/gpu/software/SoftwareRasteriser.h"

#include "platform/gpu/software/SoftwareDevice.h"
#include "platform/window/Window.h"

#include "ScreenCamera.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using namespace platform;

namespace {

// Game pixels onto back-buffer pixels as the screen's camera places them: the game pixel (x, y) covers the square
// from (x, y) to (x + 1, y + 1), half a pixel off the device's pixel centres.
GpuMatrix PixelProjection(int width, int height)
{
    return MultiplyMatrices(TranslationMatrix(-0.5f, -0.5f, 0.0f),
                            OrthographicMatrixLH(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f,
                                                 0.0f, 1.0f));
}

// The same without the half-pixel shift: a whole coordinate is a pixel centre, to put vertices on centres.
GpuMatrix CentreProjection(int width, int height)
{
    return OrthographicMatrixLH(0.0f, static_cast<float>(width), static_cast<float>(height), 0.0f, 0.0f, 1.0f);
}

uint32_t Channel(uint32_t colour, int shift)
{
    return (colour >> shift) & 0xFFu;
}

// x times y / 255 rounded to nearest, worked out in floating point.
uint32_t Scale(uint32_t x, uint32_t y)
{
    return static_cast<uint32_t>(std::lround(x * y / 255.0));
}

class SoftwareDrawing : public testing::Test {
protected:
    static constexpr int kWidth = 8, kHeight = 6;

    void SetUp() override
    {
        std::string error;
        ASSERT_TRUE(m_Device.Create(GetWindow(), kWidth, kHeight, false, error)) << error;
        m_Device.SetProjection(PixelProjection(kWidth, kHeight));
    }

    // A rectangle of game pixels as a fan, texture coordinates spanning u0..u1 and v0..v1.
    bool DrawQuad(float left, float top, float right, float bottom, uint32_t colour, const GpuTexture* texture,
                  float u0 = 0.0f, float v0 = 0.0f, float u1 = 1.0f, float v1 = 1.0f)
    {
        const GpuVertex quad[] = {{left, top, 0, colour, u0, v0},
                                  {right, top, 0, colour, u1, v0},
                                  {right, bottom, 0, colour, u1, v1},
                                  {left, bottom, 0, colour, u0, v1}};
        return m_Device.DrawPrimitives(PrimitiveType::TriangleFan, texture, quad, 4);
    }

    std::unique_ptr<GpuTexture> MakeTexture(int width, int height, const std::vector<uint32_t>& texels)
    {
        std::unique_ptr<GpuTexture> texture = m_Device.CreateTexture(width, height);
        EXPECT_NE(texture, nullptr);
        if (texture) {
            EXPECT_TRUE(texture->Upload(0, 0, width, height, texels.data(), width));
        }
        return texture;
    }

    std::vector<uint32_t> Read()
    {
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(m_Device.ReadBackBuffer(pixels, width, height));
        return pixels;
    }

    uint32_t Pixel(int x, int y) { return Read()[static_cast<size_t>(y * kWidth + x)]; }

    // The row of pixels y from x, count of them.
    std::vector<uint32_t> Row(int x, int y, int count)
    {
        const std::vector<uint32_t> pixels = Read();
        return {pixels.begin() + y * kWidth + x, pixels.begin() + y * kWidth + x + count};
    }

    SoftwareDevice m_Device;
};

TEST_F(SoftwareDrawing, BlendsATexturedQuadOverTheBackBufferAtEachOpacity)
{
    // A premultiplied texel (alpha 0xC0) modulated by white at the opacity, then laid over the background.
    constexpr uint32_t kTexel = 0xC0906030u, kBackground = 0xFF20A0F0u;
    const std::unique_ptr<GpuTexture> texture = MakeTexture(1, 1, {kTexel});
    for (const uint32_t opacity : {0u, 1u, 64u, 127u, 128u, 254u, 255u}) {
        m_Device.Clear(kBackground);
        const uint32_t colour = opacity * 0x01010101u;
        ASSERT_TRUE(DrawQuad(2, 1, 5, 4, colour, texture.get()));
        const uint32_t sourceAlpha = Scale(Channel(kTexel, 24), opacity);
        uint32_t expected = 0xFF000000u;
        for (const int shift : {0, 8, 16})
            expected |= (Scale(Channel(kTexel, shift), opacity) + Scale(Channel(kBackground, shift), 255 - sourceAlpha))
                        << shift;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const bool inside = x >= 2 && x < 5 && y >= 1 && y < 4;
                EXPECT_EQ(Pixel(x, y), inside ? expected : kBackground)
                    << std::hex << "opacity 0x" << opacity << " at " << std::dec << x << "," << y;
            }
        }
    }
}

TEST_F(SoftwareDrawing, AddsAdditiveQuadsAndSaturates)
{
    struct Case { uint32_t background, colour, expected; } const cases[] = {
        {0xFF000000u, 0x80402010u, 0xFF402010u},   // the source alpha does not dim what is below
        {0xFF102030u, 0x00405060u, 0xFF507090u},   // nor does a zero alpha hide the colour
        {0xFFF0F0F0u, 0xFF203040u, 0xFFFFFFFFu},   // each channel stops at 255
        {0xFF808080u, 0x00000000u, 0xFF808080u},
    };
    m_Device.SetBlendMode(BlendMode::Additive);
    for (const Case& c : cases) {
        m_Device.Clear(c.background);
        ASSERT_TRUE(DrawQuad(0, 0, 2, 2, c.colour, nullptr));
        EXPECT_EQ(Pixel(1, 1), c.expected) << std::hex << c.colour << " over " << c.background;
        EXPECT_EQ(Pixel(2, 2), c.background | 0xFF000000u);
    }
    // The mode stays until changed: a second quad adds again, then Over lays a colour over it.
    m_Device.Clear(0xFF000000u);
    DrawQuad(0, 0, 2, 2, 0x10101010u, nullptr);
    DrawQuad(0, 0, 2, 2, 0x10101010u, nullptr);
    EXPECT_EQ(Pixel(0, 0), 0xFF202020u);
    m_Device.SetBlendMode(BlendMode::Over);
    DrawQuad(0, 0, 2, 2, 0x80400000u, nullptr);
    EXPECT_EQ(Pixel(0, 0), 0xFF501010u);
}

TEST_F(SoftwareDrawing, ReadsTexturesWithTheAddressingAndFilterSet)
{
    // Two texels, black then white, drawn stretched over four pixels with coordinates 0..span.
    constexpr uint32_t B = 0xFF000000u, W = 0xFFFFFFFFu;
    const std::unique_ptr<GpuTexture> texture = MakeTexture(2, 1, {B, W});
    struct Case {
        TextureAddress address;
        TextureFilter filter;
        float span;
        uint32_t expected[4];
    } const cases[] = {
        {TextureAddress::Clamp, TextureFilter::Point, 1.0f, {B, B, W, W}},
        {TextureAddress::Clamp, TextureFilter::Linear, 1.0f, {B, 0xFF404040u, 0xFFBFBFBFu, W}},
        // The outer pixels reach past the edge texels into the other side's.
        {TextureAddress::Repeat, TextureFilter::Linear, 1.0f, {0xFF404040u, 0xFF404040u, 0xFFBFBFBFu, 0xFFBFBFBFu}},
        {TextureAddress::Clamp, TextureFilter::Point, 2.0f, {B, W, W, W}},
        {TextureAddress::Repeat, TextureFilter::Point, 2.0f, {B, W, B, W}},
        {TextureAddress::Repeat, TextureFilter::Linear, 2.0f, {B, W, B, W}},   // centred on texels
        {TextureAddress::Repeat, TextureFilter::Linear, 1.5f, {0xFF202020u, 0xFF9F9F9Fu, 0xFF9F9F9Fu, 0xFF202020u}},
    };
    for (const Case& c : cases) {
        m_Device.Clear(0xFF0000FFu);
        m_Device.SetTextureAddress(c.address);
        m_Device.SetTextureFilter(c.filter);
        ASSERT_TRUE(DrawQuad(0, 0, 4, 1, 0xFFFFFFFFu, texture.get(), 0.0f, 0.0f, c.span, 1.0f));
        EXPECT_EQ(Row(0, 0, 4), std::vector<uint32_t>(c.expected, c.expected + 4))
            << "address " << static_cast<int>(c.address) << ", filter " << static_cast<int>(c.filter) << ", span "
            << c.span;
    }
}

TEST_F(SoftwareDrawing, ModulatesTheTextureByTheVertexColourAndFillsWithoutOne)
{
    const std::unique_ptr<GpuTexture> texture = MakeTexture(1, 1, {0xFF80FF40u});
    struct Case { const GpuTexture* texture; uint32_t colour, expected; } const cases[] = {
        {texture.get(), 0xFFFFFFFFu, 0xFF80FF40u},
        {texture.get(), 0xFF800040u, 0xFF400010u},
        {nullptr, 0xFF123456u, 0xFF123456u},
        {nullptr, 0x80402010u, 0xFF402010u},   // over black
    };
    for (const Case& c : cases) {
        m_Device.Clear(0xFF000000u);
        ASSERT_TRUE(DrawQuad(0, 0, 1, 1, c.colour, c.texture));
        EXPECT_EQ(Pixel(0, 0), c.expected) << std::hex << c.colour;
    }
}

// Triangles that meet along shared edges, drawn additively at one level: a pixel drawn twice would read brighter,
// one left out would read black.
TEST_F(SoftwareDrawing, DrawsEachPixelOnceWhereTrianglesShareAnEdge)
{
    constexpr uint32_t kOnce = 0xFF101010u;
    struct Mesh {
        const char* name;
        PrimitiveType type;
        std::vector<GpuVertex> vertices;
        float left, top, right, bottom;   // the rectangle the mesh covers, in game pixels
    };
    const auto at = [](float x, float y) { return GpuVertex{x, y, 0.0f, 0x10101010u, 0.0f, 0.0f}; };
    const Mesh meshes[] = {
        {"strip on whole pixels", PrimitiveType::TriangleStrip, {at(1, 1), at(7, 1), at(1, 5), at(7, 5)}, 1, 1, 7, 5},
        {"fan around an inner point", PrimitiveType::TriangleFan,
         {at(3.3f, 2.7f), at(0, 0), at(8, 0), at(8, 6), at(0, 6), at(0, 0)}, 0, 0, 8, 6},
        {"fan on pixel centres", PrimitiveType::TriangleFan,
         {at(4.5f, 3.5f), at(0.5f, 0.5f), at(6.5f, 0.5f), at(6.5f, 5.5f), at(0.5f, 5.5f), at(0.5f, 0.5f)}, 0.5f,
         0.5f, 6.5f, 5.5f},
        {"strip of slivers", PrimitiveType::TriangleStrip,
         {at(0, 0), at(8, 0.25f), at(0, 1.5f), at(8, 2.75f), at(0, 4), at(8, 6)}, 0, 0, 0, 0},
    };
    m_Device.SetBlendMode(BlendMode::Additive);
    for (const Mesh& mesh : meshes) {
        m_Device.Clear(0xFF000000u);
        ASSERT_TRUE(m_Device.DrawPrimitives(mesh.type, nullptr, mesh.vertices.data(),
                                            static_cast<int>(mesh.vertices.size())));
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                const uint32_t pixel = Pixel(x, y);
                EXPECT_TRUE(pixel == kOnce || pixel == 0xFF000000u) << mesh.name << " at " << x << "," << y;
                if (mesh.right > mesh.left) {
                    // The pixel's centre is at game (x + 0.5, y + 0.5); on the right or bottom edge it is left out.
                    const bool inside = x + 0.5f >= mesh.left && x + 0.5f < mesh.right && y + 0.5f >= mesh.top &&
                                        y + 0.5f < mesh.bottom;
                    EXPECT_EQ(pixel, inside ? kOnce : 0xFF000000u) << mesh.name << " at " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(SoftwareDrawing, DrawsLineStripsOnePixelWideWithoutTheirLastPixel)
{
    struct Case {
        const char* name;
        std::vector<GpuVertex> points;
        std::vector<std::pair<int, int>> lit;
    };
    const auto at = [](float x, float y) { return GpuVertex{x, y, 0.0f, 0x20202020u, 0.0f, 0.0f}; };
    const Case cases[] = {
        {"closed outline",
         {at(1, 1), at(5, 1), at(5, 4), at(1, 4), at(1, 1)},
         {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {5, 2}, {5, 3}, {5, 4}, {4, 4}, {3, 4}, {2, 4}, {1, 4}, {1, 3},
          {1, 2}}},
        {"shallow", {at(0, 0), at(6, 2)}, {{0, 0}, {1, 0}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}},
        {"steep, upwards", {at(2, 5), at(0, -1)}, {{2, 5}, {2, 4}, {1, 3}, {1, 2}, {1, 1}, {0, 0}}},
        {"from off the back buffer", {at(-3, 2), at(2, 2)}, {{0, 2}, {1, 2}}},
        {"one point", {at(3, 3), at(3, 3)}, {}},
    };
    m_Device.SetProjection(CentreProjection(kWidth, kHeight));
    m_Device.SetBlendMode(BlendMode::Additive);
    for (const Case& c : cases) {
        m_Device.Clear(0xFF000000u);
        ASSERT_TRUE(m_Device.DrawPrimitives(PrimitiveType::LineStrip, nullptr, c.points.data(),
                                            static_cast<int>(c.points.size())));
        std::vector<uint32_t> expected(kWidth * kHeight, 0xFF000000u);
        for (const auto& [x, y] : c.lit)
            expected[static_cast<size_t>(y * kWidth + x)] = 0xFF202020u;
        EXPECT_EQ(Read(), expected) << c.name;
    }
}

TEST_F(SoftwareDrawing, RefusesDrawsItCannotMake)
{
    const GpuVertex points[3] = {{0, 0, 0, ~0u, 0, 0}, {4, 0, 0, ~0u, 0, 0}, {0, 4, 0, ~0u, 0, 0}};
    EXPECT_FALSE(m_Device.DrawPrimitives(PrimitiveType::TriangleStrip, nullptr, points, 2));
    EXPECT_FALSE(m_Device.DrawPrimitives(PrimitiveType::TriangleFan, nullptr, nullptr, 3));
    EXPECT_FALSE(m_Device.DrawPrimitives(PrimitiveType::LineStrip, nullptr, points, 1));
    EXPECT_TRUE(m_Device.DrawPrimitives(PrimitiveType::LineStrip, nullptr, points, 2));

    // A texture of another kind of device is not this device's to draw.
    class ForeignTexture final : public GpuTexture {
    public:
        ForeignTexture() : GpuTexture(1, 1) {}
        bool Upload(int, int, int, int, const uint32_t*, int) override { return false; }
    } foreign;
    EXPECT_FALSE(m_Device.DrawPrimitives(PrimitiveType::TriangleFan, &foreign, points, 3));
    SoftwareDevice never;
    EXPECT_FALSE(never.DrawPrimitives(PrimitiveType::TriangleFan, nullptr, points, 3)) << "no back buffer";

    // Vertices behind the eye or at no place draw nothing.
    m_Device.Clear(0xFF000000u);
    GpuMatrix behind = PixelProjection(kWidth, kHeight);
    behind.m[15] = -1.0f;
    m_Device.SetProjection(behind);
    EXPECT_TRUE(m_Device.DrawPrimitives(PrimitiveType::TriangleFan, nullptr, points, 3));
    const GpuVertex nowhere[3] = {{NAN, 0, 0, ~0u, 0, 0}, {INFINITY, 0, 0, ~0u, 0, 0}, {0, 1e30f, 0, ~0u, 0, 0}};
    m_Device.SetProjection(PixelProjection(kWidth, kHeight));
    EXPECT_TRUE(m_Device.DrawPrimitives(PrimitiveType::TriangleFan, nullptr, nowhere, 3));
    EXPECT_EQ(Read(), std::vector<uint32_t>(kWidth * kHeight, 0xFF000000u));
}

TEST_F(SoftwareDrawing, KeepsTexturesAndStateThroughALostDeviceAndItsReset)
{
    const std::unique_ptr<GpuTexture> texture = MakeTexture(2, 2, {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, ~0u});
    m_Device.SetTextureFilter(TextureFilter::Point);

    m_Device.SimulateLoss(DeviceState::Lost);
    EXPECT_EQ(m_Device.TestCooperativeLevel(), DeviceState::Lost);
    EXPECT_FALSE(m_Device.Present());
    EXPECT_FALSE(DrawQuad(0, 0, 2, 2, ~0u, texture.get())) << "draws are dropped while lost";
    std::string error;
    EXPECT_FALSE(m_Device.Reset(kWidth, kHeight, false, error)) << "a lost device cannot be reset yet";
    EXPECT_FALSE(error.empty());

    m_Device.SimulateLoss(DeviceState::NotReset);
    EXPECT_EQ(m_Device.TestCooperativeLevel(), DeviceState::NotReset);
    EXPECT_FALSE(m_Device.Present());
    ASSERT_TRUE(m_Device.Reset(kWidth, kHeight, true, error)) << error;
    EXPECT_EQ(m_Device.TestCooperativeLevel(), DeviceState::Ok);
    EXPECT_TRUE(m_Device.Present());

    // The projection set before the loss still holds, and the texture still draws.
    ASSERT_TRUE(DrawQuad(0, 0, 2, 2, ~0u, texture.get()));
    std::vector<uint32_t> pixels;
    int width = 0, height = 0;
    ASSERT_TRUE(m_Device.ReadBackBuffer(pixels, width, height));
    const uint32_t expected[] = {0xFF0000FFu, 0xFF00FF00u, 0xFFFF0000u, ~0u};
    EXPECT_EQ(pixels[0], expected[0]);
    EXPECT_EQ(pixels[1], expected[1]);
    EXPECT_EQ(pixels[kWidth], expected[2]);
    EXPECT_EQ(pixels[kWidth + 1], expected[3]);
}

// Through the screen's perspective camera, a sprite's texels land one to one on the game pixels it covers.
TEST_F(SoftwareDrawing, DrawsTexelsOnTheGamePixelsTheScreenCameraMapsThemTo)
{
    m_Device.SetProjection(ScreenCamera(kWidth, kHeight));
    m_Device.SetTextureFilter(TextureFilter::Linear);
    m_Device.SetTextureAddress(TextureAddress::Clamp);
    const std::vector<uint32_t> texels = {0xFF000001u, 0xFF000002u, 0xFF000003u, 0xFF000004u,
                                          0xFF000005u, 0xFF000006u, 0xFF000007u, 0xFF000008u};
    const std::unique_ptr<GpuTexture> texture = MakeTexture(4, 2, texels);
    m_Device.Clear(0xFF000000u);
    ASSERT_TRUE(DrawQuad(3, 2, 7, 4, 0xFFFFFFFFu, texture.get()));
    std::vector<uint32_t> expected(kWidth * kHeight, 0xFF000000u);
    for (int row = 0; row < 2; ++row)
        std::copy_n(texels.begin() + row * 4, 4, expected.begin() + (2 + row) * kWidth + 3);
    EXPECT_EQ(Read(), expected);
}

// A quad of two triangles, as a fan or a strip, draws the pixels its two triangles draw one at a time: whether it is a
// sprite's rectangle (filled a row at a time) or not, on whole pixels, on pixel centres or between, clipped by the
// back buffer, mirrored, with texture coordinates that step exactly or not, turned or slanted, clamp or repeat, or
// none, through the flat or the perspective camera.
TEST(SoftwareQuads, DrawThePixelsOfTheirTwoTriangles)
{
    constexpr int kWidth = 40, kHeight = 30;
    SoftwareDevice device;
    std::string error;
    ASSERT_TRUE(device.Create(GetWindow(), kWidth, kHeight, false, error)) << error;
    std::vector<uint32_t> texels(16 * 8);
    uint32_t seed = 99;
    for (uint32_t& texel : texels) {
        seed = seed * 1103515245u + 12345u;
        texel = seed ^ (seed >> 11);
    }
    const std::unique_ptr<GpuTexture> texture = device.CreateTexture(16, 8);
    ASSERT_NE(texture, nullptr);
    ASSERT_TRUE(texture->Upload(0, 0, 16, 8, texels.data(), 16));

    struct Box { float left, top, right, bottom; } const boxes[] = {
        {2, 3, 18, 13},             // whole game pixels
        {2.5f, 3.5f, 18.5f, 13.5f}, // on pixel centres
        {1.3f, 2.71f, 23.9f, 17.05f},
        {-5.2f, -3.6f, 12.4f, 9.1f},    // clipped at the top left
        {30.6f, 20.2f, 47.3f, 35.8f},   // clipped at the bottom right
        {-10, -10, 50, 40},             // over the whole back buffer
        {0.25f, 0.25f, 0.75f, 0.75f},   // between pixel centres
        {10, 10, 11, 10.4f},            // a sliver
        {18, 13, 2, 3},                 // mirrored both ways
        {3.1f, 25, 29.7f, 4.2f},        // mirrored upside down
    };
    // u runs from u0 to u1 along the box and v from v0 to v1 down it, or the other way round where the texture is
    // turned a quarter; a shear adds to each the other way, as a slanted sprite's mapping does.
    struct Mapping {
        float u0, v0, u1, v1;
        bool turned = false;
        float shear = 0;
        GpuVertex At(float x, float y, uint32_t colour, bool right, bool down) const
        {
            const bool uStep = turned ? down : right, vStep = turned ? right : down;
            return {x, y, 0, colour, (uStep ? u1 : u0) + (vStep ? shear : 0.0f),
                    (vStep ? v1 : v0) + (uStep ? shear : 0.0f)};
        }
    } const mappings[] = {
        {0, 0, 1, 1}, {0.1f, 0.2f, 0.73f, 0.9f}, {1, 1, 0, 0}, {-0.5f, -0.25f, 1.7f, 2.3f}, {0.3f, 0.6f, 0.3f, 0.6f},
        {0, 0, 1, 1, true}, {0.1f, 0.2f, 0.73f, 0.9f, false, 0.15f}, {1, 0, 0, 1, true, -0.2f},
    };
    // Corner orders: 0 top left, 1 top right, 2 bottom right, 3 bottom left.
    struct Order { const char* name; PrimitiveType type; int corners[4]; } const orders[] = {
        {"fan", PrimitiveType::TriangleFan, {0, 1, 2, 3}},
        {"fan from the top right", PrimitiveType::TriangleFan, {1, 2, 3, 0}},
        {"fan across a side", PrimitiveType::TriangleFan, {0, 1, 3, 2}},
        {"strip", PrimitiveType::TriangleStrip, {0, 1, 3, 2}},
        {"strip on the other diagonal", PrimitiveType::TriangleStrip, {1, 0, 2, 3}},
    };
    const GpuMatrix cameras[] = {PixelProjection(kWidth, kHeight), ScreenCamera(kWidth, kHeight)};
    std::vector<uint32_t> background(kWidth * kHeight);
    for (uint32_t& pixel : background) {
        seed = seed * 1103515245u + 12345u;
        pixel = (seed >> 5) | 0xFF000000u;
    }
    const auto drawn = [&](PrimitiveType type, const GpuTexture* source, const GpuVertex* vertices, bool asPair) {
        EXPECT_TRUE(device.WriteBackBuffer(0, 0, kWidth, kHeight, background.data()));
        if (asPair) {
            EXPECT_TRUE(device.DrawPrimitives(type, source, vertices, 4));
        } else {
            // The second triangle alone: a fan's is (0, 2, 3), a strip's (1, 2, 3).
            const GpuVertex second[] = {type == PrimitiveType::TriangleFan ? vertices[0] : vertices[1], vertices[2],
                                        vertices[3]};
            EXPECT_TRUE(device.DrawPrimitives(type, source, vertices, 3));
            EXPECT_TRUE(device.DrawPrimitives(type, source, second, 3));
        }
        std::vector<uint32_t> pixels;
        int width = 0, height = 0;
        EXPECT_TRUE(device.ReadBackBuffer(pixels, width, height));
        return pixels;
    };
    int camera = 0;
    for (const GpuMatrix& projection : cameras) {
        device.SetProjection(projection);
        for (const TextureFilter filter : {TextureFilter::Point, TextureFilter::Linear}) {
            for (const TextureAddress address : {TextureAddress::Clamp, TextureAddress::Repeat}) {
                device.SetTextureFilter(filter);
                device.SetTextureAddress(address);
                for (const BlendMode blend : {BlendMode::Over, BlendMode::Additive}) {
                    device.SetBlendMode(blend);
                    for (const Box& box : boxes) {
                        for (const Mapping& mapping : mappings) {
                            // White, white at an opacity, a tint, and a colour that changes towards one corner.
                            for (const auto& [colour, farColour] :
                                 {std::pair{0xFFFFFFFFu, 0xFFFFFFFFu}, std::pair{0x80808080u, 0x80808080u},
                                  std::pair{0xC0408020u, 0xC0408020u}, std::pair{0xFFFFFFFFu, 0x80C0FF40u}}) {
                                for (const Order& order : orders) {
                                    for (const GpuTexture* source : {texture.get(), static_cast<GpuTexture*>(nullptr)}) {
                                        // Without a texture, filter and addressing change nothing.
                                        if (!source && (filter != TextureFilter::Point || address != TextureAddress::Clamp))
                                            continue;
                                        const GpuVertex corners[4] = {
                                            mapping.At(box.left, box.top, colour, false, false),
                                            mapping.At(box.right, box.top, colour, true, false),
                                            mapping.At(box.right, box.bottom, farColour, true, true),
                                            mapping.At(box.left, box.bottom, colour, false, true)};
                                        GpuVertex quad[4];
                                        for (int i = 0; i < 4; ++i)
                                            quad[i] = corners[order.corners[i]];
                                        ASSERT_EQ(drawn(order.type, source, quad, true),
                                                  drawn(order.type, source, quad, false))
                                            << order.name << ", camera " << camera << ", box " << (&box - boxes)
                                            << ", mapping " << (&mapping - mappings) << ", colour " << std::hex
                                            << colour << std::dec << ", filter " << static_cast<int>(filter)
                                            << ", address " << static_cast<int>(address) << ", blend "
                                            << static_cast<int>(blend) << (source ? ", textured" : "");
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
        ++camera;
    }
}

} // namespace
