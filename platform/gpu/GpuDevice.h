#pragma once

#include "platform/gpu/GpuMatrix.h"
#include "platform/gpu/GpuTexture.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The drawing device the screen draws through. The OpenGL back end renders into the SDL window; the software back
// end rasterises into a 32-bit back buffer in memory (headless runs, screenshots in tests).
namespace platform {

class Window;

enum class DeviceState { Ok, Lost, NotReset };

// One vertex of a drawn primitive, 24 bytes: a position that the projection maps onto the back buffer, a
// premultiplied 0xAARRGGBB colour, and texture coordinates (0..1 across the texture, texel centres at half steps).
struct GpuVertex {
    float x, y, z;
    uint32_t colour;
    float u, v;
};
static_assert(sizeof(GpuVertex) == 24);

enum class PrimitiveType {
    TriangleStrip,   // n vertices, n - 2 triangles
    TriangleFan,     // n vertices, n - 2 triangles around the first
    LineStrip,       // n vertices, n - 1 lines one pixel wide; the last pixel of the strip is not drawn
};

// How texture coordinates outside 0..1 read: the edge texels, or the texture tiled.
enum class TextureAddress { Clamp, Repeat };
// The nearest texel, or the four nearest blended by distance.
enum class TextureFilter { Point, Linear };
// Both take colour and alpha alike; all colour is premultiplied, so Over is ordinary alpha blending:
// Over: result = source + target x (1 - source alpha); Additive: result = source + target (saturated).
enum class BlendMode { Over, Additive };

class GpuDevice {
public:
    virtual ~GpuDevice() = default;

    // Creates the device for the window with a back buffer of the size, in full screen or windowed. On failure
    // answers false and sets error to a text for the player.
    [[nodiscard]] virtual bool Create(Window& window, int width, int height, bool fullScreen, std::string& error) = 0;
    // Recreates the back buffer with a new size or mode; textures survive.
    virtual bool Reset(int width, int height, bool fullScreen, std::string& error) = 0;
    virtual bool IsCreated() const = 0;
    virtual void GetBackBufferSize(int& width, int& height) const = 0;

    // Ok, Lost (cannot be reset yet) or NotReset (can be reset now).
    virtual DeviceState TestCooperativeLevel() = 0;

    virtual void BeginScene() = 0;
    virtual void EndScene() = 0;
    // Fills the back buffer with a colour (0xAARRGGBB). The back buffer is opaque, as the screen's 32-bit mode has
    // no alpha channel: the alpha is not stored and pixels read back with alpha 0xFF.
    virtual void Clear(uint32_t argb) = 0;
    // Shows the back buffer; false when the device was lost.
    [[nodiscard]] virtual bool Present() = 0;

    // The back buffer as 0xAARRGGBB pixels, rows top to bottom.
    [[nodiscard]] virtual bool ReadBackBuffer(std::vector<uint32_t>& pixels, int& width, int& height) = 0;
    // Puts a width x height block of 0xAARRGGBB pixels (rows top to bottom) into the back buffer with its top left
    // at (x, y), straight, outside any scene: what lies off the back buffer is left out, and the alpha is not
    // stored, as with Clear. False when there is no back buffer to write, or no pixels.
    [[nodiscard]] virtual bool WriteBackBuffer(int x, int y, int width, int height, const uint32_t* pixels) = 0;

    // What kind of device this is, in the player's words for an error: "OpenGL" or "software".
    virtual std::string GetKindName() const = 0;
    virtual std::string GetDescription() const = 0;
    // What draws: the graphics card's renderer and its version, or the software rasteriser.
    virtual std::string GetRendererName() const = 0;

    // A texture of the size, its texels transparent black until uploaded; null when the size is not one that
    // AdjustTextureSize leaves as it is, or when the device has no room for it.
    [[nodiscard]] virtual std::unique_ptr<GpuTexture> CreateTexture(int width, int height) = 0;

    // Drawing state. What the caller sets stays until the caller changes it, through scenes and resets alike; a new
    // device starts with Repeat addressing, Point filtering, Over blending and the identity projection.
    virtual void SetTextureAddress(TextureAddress address) = 0;
    virtual void SetTextureFilter(TextureFilter filter) = 0;
    virtual void SetBlendMode(BlendMode mode) = 0;
    // Maps vertex positions to clip space; x and y of -1..1 after the division by w span the back buffer, y up. As
    // Direct3D-style matrices do, it places pixel centres at whole coordinates: the pixel (i, j) from the top left
    // is at x = -1 + 2i / width, y = 1 - 2j / height.
    virtual void SetProjection(const GpuMatrix& projection) = 0;

    // Draws the vertices as the primitive, each pixel's colour the texture's texel times the vertex colour, or the
    // vertex colour alone without a texture, blended into the back buffer. Triangles are filled at the pixels whose
    // centres lie inside them, edges shared by two triangles drawn once (the top-left rule). Colours and texture
    // coordinates change linearly across the back buffer (exact for the 2D camera, whose w is the same at every
    // vertex); depth is neither tested nor clipped. False when nothing could be drawn: no back buffer, a lost
    // device, too few vertices (3 for triangles, 2 for lines) or a texture of another device.
    virtual bool DrawPrimitives(PrimitiveType type, const GpuTexture* texture, const GpuVertex* vertices,
                                int vertexCount) = 0;

    // Where the back buffer appears in the window, in the window's own coordinates (those of its mouse events):
    // scaled to fit and centred, with bars where the shapes differ.
    virtual void GetPresentRect(int& x, int& y, int& width, int& height) const = 0;

    // The largest back buffer side either back end accepts.
    static constexpr int kMaxBackBufferSide = 16384;

protected:
    // False, with a text for the player, when a back buffer of the size cannot be made.
    static bool CheckBackBufferSize(int width, int height, int largestSide, std::string& error);

    // The part of a block of pixels that lands on the back buffer, and where it starts in the block.
    struct ClippedBlock {
        int x = 0, y = 0, width = 0, height = 0;
        int sourceX = 0, sourceY = 0;
    };
    // False when no pixel of a width x height block at (x, y) lands on a back buffer of the size.
    static bool ClipToBackBuffer(int backWidth, int backHeight, int x, int y, int width, int height,
                                 ClippedBlock& clipped);
    // Copies the clipped part of a block `pixelsWidth` wide, made opaque, to rows `targetStride` pixels apart from
    // the first; a negative stride writes the rows upwards.
    static void CopyOpaqueRows(const uint32_t* pixels, int pixelsWidth, const ClippedBlock& block, uint32_t* firstRow,
                               std::ptrdiff_t targetStride);
};

// The largest rectangle of the back buffer's shape that fits the window, centred.
void FitBackBuffer(int windowWidth, int windowHeight, int backWidth, int backHeight, int& x, int& y, int& width,
                   int& height);

// A device of the back end the platform runs on.
[[nodiscard]] std::unique_ptr<GpuDevice> CreateGpuDevice();

} // namespace platform
