#pragma once

#include "platform/gpu/GpuDevice.h"
#include "platform/gpu/opengl/OpenGLPrimitives.h"
#include "platform/gpu/PixelPlacement.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;

namespace platform {
struct GlContextLink;
}

// The drawing device on OpenGL 3.3 core, in a context that SDL makes for the game window. The screen draws into a
// back buffer of its own size (a framebuffer object, its top row first); Present copies or scales it to the window
// and swaps, so the back buffer's size and contents never depend on the window's.
namespace platform {

class OpenGLDevice final : public GpuDevice {
public:
    OpenGLDevice() = default;
    // The window must outlive the device: the context belongs to it.
    ~OpenGLDevice() override;
    OpenGLDevice(const OpenGLDevice&) = delete;
    OpenGLDevice& operator=(const OpenGLDevice&) = delete;

    [[nodiscard]] bool Create(Window& window, int width, int height, bool fullScreen, std::string& error) override;
    bool Reset(int width, int height, bool fullScreen, std::string& error) override;
    bool IsCreated() const override { return m_Context != nullptr; }
    void GetBackBufferSize(int& width, int& height) const override;

    // An OpenGL context keeps its objects through mode switches, so once made it is never lost.
    DeviceState TestCooperativeLevel() override;

    void BeginScene() override;
    void EndScene() override;
    void Clear(uint32_t argb) override;
    [[nodiscard]] bool Present() override;

    [[nodiscard]] bool ReadBackBuffer(std::vector<uint32_t>& pixels, int& width, int& height) override;
    [[nodiscard]] bool WriteBackBuffer(int x, int y, int width, int height, const uint32_t* pixels) override;

    std::string GetKindName() const override;
    std::string GetDescription() const override;
    std::string GetRendererName() const override;
    void GetPresentRect(int& x, int& y, int& width, int& height) const override;

    [[nodiscard]] std::unique_ptr<GpuTexture> CreateTexture(int width, int height) override;
    void SetTextureAddress(TextureAddress address) override { m_Address = address; }
    void SetTextureFilter(TextureFilter filter) override { m_Filter = filter; }
    void SetBlendMode(BlendMode mode) override { m_Blend = mode; }
    void SetProjection(const GpuMatrix& projection) override { m_Projection = projection; }
    bool DrawPrimitives(PrimitiveType type, const GpuTexture* texture, const GpuVertex* vertices,
                        int vertexCount) override;

private:
    void Release();
    [[nodiscard]] bool MakeCurrent();
    [[nodiscard]] bool MakeBackBuffer(int width, int height, std::string& error);
    void BindBackBuffer();
    // Hands the draws held back to OpenGL, into the back buffer; false when the driver reports an error.
    [[nodiscard]] bool FlushDraws();
    bool DrawLineStrip(const OpenGLPrimitives::State& state, const GpuVertex* vertices, int vertexCount);

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;          // SDL_GLContext
    uint32_t m_Framebuffer = 0;         // GL names
    uint32_t m_ColourTexture = 0;       // the back buffer's pixels
    int m_Width = 0, m_Height = 0;
    int m_LargestSide = 0;
    bool m_FullScreen = false;
    TextureAddress m_Address = TextureAddress::Repeat;
    TextureFilter m_Filter = TextureFilter::Point;
    BlendMode m_Blend = BlendMode::Over;
    GpuMatrix m_Projection;
    std::string m_Renderer;
    std::vector<RasterVertex> m_Placed;     // line strips, placed and walked to pixels as the software device
    std::vector<GpuVertex> m_LinePixels;    // does, so that lines light the same pixels on both
    std::shared_ptr<GlContextLink> m_Link;   // shared with the textures made in the context
    OpenGLPrimitives m_Primitives;
};

} // namespace platform
