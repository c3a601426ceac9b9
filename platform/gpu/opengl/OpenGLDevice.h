#pragma once

#include "platform/gpu/GpuDevice.h"

#include <cstdint>
#include <string>
#include <vector>

struct SDL_Window;

// The drawing device on OpenGL 3.3 core, in a context that SDL makes for the game window. The screen draws into a
// back buffer of its own size (a framebuffer object); Present scales it to the window and swaps, so the back
// buffer's size and contents never depend on the window's.
namespace platform {

class OpenGLDevice final : public GpuDevice {
public:
    OpenGLDevice() = default;
    // The window must outlive the device: the context belongs to it.
    ~OpenGLDevice() override;
    OpenGLDevice(const OpenGLDevice&) = delete;
    OpenGLDevice& operator=(const OpenGLDevice&) = delete;

    bool Create(Window& window, int width, int height, bool fullScreen, std::string& error) override;
    bool Reset(int width, int height, bool fullScreen, std::string& error) override;
    bool IsCreated() const override { return m_Context != nullptr; }
    void GetBackBufferSize(int& width, int& height) const override;

    // An OpenGL context keeps its objects through mode switches, so once made it is never lost.
    DeviceState TestCooperativeLevel() override;

    void BeginScene() override;
    void EndScene() override;
    void Clear(uint32_t argb) override;
    bool Present() override;

    bool ReadBackBuffer(std::vector<uint32_t>& pixels, int& width, int& height) override;
    bool WriteBackBuffer(int x, int y, int width, int height, const uint32_t* pixels) override;

    std::string GetDescription() const override;
    void GetPresentRect(int& x, int& y, int& width, int& height) const override;

private:
    void Release();
    bool MakeCurrent();
    bool MakeBackBuffer(int width, int height, std::string& error);
    void BindBackBuffer();

    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;          // SDL_GLContext
    uint32_t m_Framebuffer = 0;         // GL names
    uint32_t m_ColourTexture = 0;       // the back buffer's pixels
    int m_Width = 0, m_Height = 0;
    int m_LargestSide = 0;
    bool m_FullScreen = false;
    std::string m_Renderer;
};

} // namespace platform
