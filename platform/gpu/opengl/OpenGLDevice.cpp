#include "platform/gpu/opengl/OpenGLDevice.h"

#include "platform/gpu/opengl/GlErrors.h"
#include "platform/gpu/opengl/OpenGLTexture.h"

#include "platform/window/Window.h"

#include <epoxy/gl.h>
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <new>

namespace platform {
namespace {

constexpr int kRequiredGlVersion = 33;   // as epoxy numbers versions: major * 10 + minor

// Whether the quad lays its texture's texels one to one on the back buffer's pixels, each texel's centre on a
// pixel's: there linear filtering reads each texel alone, and the nearest texel gives the same pixels for a quarter
// of the reads. Sprites drawn at their own size on a screen of the game's size are such quads.
bool MapsTexelsOntoPixels(const GpuVertex* quad, const GpuMatrix& projection, int width, int height,
                          int textureWidth, int textureHeight)
{
    // Far below the step of the filter's weights.
    constexpr double kSlack = 1.0 / 1024.0;
    double firstX = 0.0, firstY = 0.0;
    for (int i = 0; i < 4; ++i) {
        float clip[4];
        TransformPoint(projection, quad[i].x, quad[i].y, quad[i].z, clip);
        if (!(clip[3] > 0.0f))
            return false;
        // Pixel centres at whole numbers, as the projection places them.
        const double screenX = (static_cast<double>(clip[0]) / clip[3] + 1.0) * 0.5 * width;
        const double screenY = (1.0 - static_cast<double>(clip[1]) / clip[3]) * 0.5 * height;
        const double offsetX = static_cast<double>(quad[i].u) * textureWidth - screenX;
        const double offsetY = static_cast<double>(quad[i].v) * textureHeight - screenY;
        if (!std::isfinite(offsetX) || !std::isfinite(offsetY))
            return false;
        if (i == 0) {
            // Texel centres lie half a texel on from whole texture positions.
            if (std::abs(offsetX - std::floor(offsetX) - 0.5) > kSlack ||
                std::abs(offsetY - std::floor(offsetY) - 0.5) > kSlack)
                return false;
            firstX = offsetX;
            firstY = offsetY;
        } else if (std::abs(offsetX - firstX) > kSlack || std::abs(offsetY - firstY) > kSlack) {
            return false;
        }
    }
    return true;
}

std::string GlText(GLenum name)
{
    const auto* text = reinterpret_cast<const char*>(glGetString(name));
    return text ? text : "";
}

} // namespace

OpenGLDevice::~OpenGLDevice()
{
    Release();
}

void OpenGLDevice::Release()
{
    if (m_Link)
        m_Link->flushDraws = nullptr;
    if (m_Context) {
        const bool current = MakeCurrent();
        if (current) {
            glDeleteFramebuffers(1, &m_Framebuffer);
            glDeleteTextures(1, &m_ColourTexture);
        }
        m_Primitives.Free(current);
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(m_Context));
    }
    // The textures still out there lost their names with the context.
    if (m_Link)
        m_Link->alive = false;
    m_Link.reset();
    m_Context = nullptr;
    m_Window = nullptr;
    m_Framebuffer = 0;
    m_ColourTexture = 0;
    m_Width = m_Height = 0;
}

bool OpenGLDevice::MakeCurrent()
{
    if (SDL_GL_GetCurrentContext() == m_Context)
        return true;
    return SDL_GL_MakeCurrent(m_Window, static_cast<SDL_GLContext>(m_Context)) == 0;
}

bool OpenGLDevice::Create(Window& window, int width, int height, bool fullScreen, std::string& error)
{
    Release();
    m_Window = static_cast<SDL_Window*>(window.GetNativeHandle());
    if (!m_Window) {
        error = "There is no window to draw into.";
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        error = std::string("OpenGL 3.3 is not available: ") + SDL_GetError();
        m_Window = nullptr;
        return false;
    }
    if (!MakeCurrent() || epoxy_gl_version() < kRequiredGlVersion) {
        error = "OpenGL 3.3 is not available: the driver offers only " + GlText(GL_VERSION) + ".";
        Release();
        return false;
    }
    // Swaps wait for the display's refresh where the driver allows it; where it does not, the game's own frame
    // timing paces it.
    SDL_GL_SetSwapInterval(1);

    GLint largest = 0;
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largest);
    m_LargestSide = static_cast<int>(largest);
    m_Renderer = GlText(GL_RENDERER) + " (OpenGL " + GlText(GL_VERSION) + ")";

    m_Link = std::make_shared<GlContextLink>();
    m_Link->window = m_Window;
    m_Link->context = m_Context;
    // Before a texture changes: a batch GL refused is lost whatever the texture does.
    m_Link->flushDraws = [this] { (void)FlushDraws(); };
    glGenFramebuffers(1, &m_Framebuffer);
    glGenTextures(1, &m_ColourTexture);
    if (!m_Primitives.Make(error) || !MakeBackBuffer(width, height, error)) {
        Release();
        return false;
    }
    m_FullScreen = fullScreen;
    return true;
}

bool OpenGLDevice::Reset(int width, int height, bool fullScreen, std::string& error)
{
    if (!m_Context || !MakeCurrent()) {
        error = "The drawing device was not created.";
        return false;
    }
    if (!MakeBackBuffer(width, height, error))
        return false;
    m_FullScreen = fullScreen;
    return true;
}

bool OpenGLDevice::MakeBackBuffer(int width, int height, std::string& error)
{
    if (!CheckBackBufferSize(width, height, m_LargestSide, error))
        return false;
    // What was drawn into the old back buffer lands there before it goes.
    m_Primitives.SetTarget(m_Framebuffer, m_Width, m_Height);
    DropGlErrors();
    // A texture rather than a renderbuffer, so that blocks of pixels can be written into it directly. Its rows run
    // from the top, as the window's do. The unsized format lets the driver keep the pixels in the order they
    // arrive in, which is the window's own on common drivers: with the rows' order, that makes presenting a copy.
    glBindTexture(GL_TEXTURE_2D, m_ColourTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_ColourTexture, 0);
    if (glGetError() != GL_NO_ERROR || glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        error = "The graphics driver cannot make a screen of " + std::to_string(width) + " x " +
                std::to_string(height) + " pixels.";
        // The old size may be gone with the failed storage; the device then reads as not drawable.
        m_Width = m_Height = 0;
        return false;
    }
    m_Width = width;
    m_Height = height;
    m_Primitives.SetTarget(m_Framebuffer, m_Width, m_Height);
    BindBackBuffer();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    return true;
}

void OpenGLDevice::BindBackBuffer()
{
    glBindFramebuffer(GL_FRAMEBUFFER, m_Framebuffer);
    glViewport(0, 0, m_Width, m_Height);
}

bool OpenGLDevice::FlushDraws()
{
    return m_Primitives.Flush();
}

void OpenGLDevice::GetBackBufferSize(int& width, int& height) const
{
    width = m_Width;
    height = m_Height;
}

DeviceState OpenGLDevice::TestCooperativeLevel()
{
    return m_Context ? DeviceState::Ok : DeviceState::Lost;
}

void OpenGLDevice::BeginScene()
{
    if (m_Context && MakeCurrent())
        BindBackBuffer();
}

void OpenGLDevice::EndScene()
{
}

void OpenGLDevice::Clear(uint32_t argb)
{
    if (!m_Context || m_Width == 0 || !MakeCurrent())
        return;
    (void)FlushDraws(); // the clear covers whatever the batch drew, or failed to
    BindBackBuffer();
    const auto channel = [argb](int shift) { return static_cast<float>((argb >> shift) & 0xFFu) / 255.0f; };
    glClearColor(channel(16), channel(8), channel(0), 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

bool OpenGLDevice::Present()
{
    if (!m_Context || m_Width == 0 || !MakeCurrent())
        return false;
    // A batch GL refused leaves the picture without it: shown, but not as drawn.
    const bool drawn = FlushDraws();
    // The window may have more pixels than its coordinates on a dense display: place the picture in pixels.
    int windowWidth = 0, windowHeight = 0, drawableWidth = 0, drawableHeight = 0;
    SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    SDL_GL_GetDrawableSize(m_Window, &drawableWidth, &drawableHeight);
    int x = 0, y = 0, width = 0, height = 0;
    FitBackBuffer(drawableWidth, drawableHeight, m_Width, m_Height, x, y, width, height);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Bars where the shapes differ; where the picture covers the whole window, it overwrites every pixel.
    if (width != drawableWidth || height != drawableHeight) {
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    const bool sameSize = width == m_Width && height == m_Height;
    // The back buffer's first row is its top, the window's is its bottom: the copy turns over. The bars above and
    // below are equal, so the turn needs no care.
    glBlitFramebuffer(0, 0, m_Width, m_Height, x, y + height, x + width, y, GL_COLOR_BUFFER_BIT,
                      sameSize ? GL_NEAREST : GL_LINEAR);
    SDL_GL_SwapWindow(m_Window);
    BindBackBuffer();
    return drawn;
}

void OpenGLDevice::GetPresentRect(int& x, int& y, int& width, int& height) const
{
    int windowWidth = 0, windowHeight = 0;
    if (m_Window)
        SDL_GetWindowSize(m_Window, &windowWidth, &windowHeight);
    FitBackBuffer(windowWidth, windowHeight, m_Width, m_Height, x, y, width, height);
}

bool OpenGLDevice::ReadBackBuffer(std::vector<uint32_t>& pixels, int& width, int& height)
{
    if (!m_Context || m_Width == 0 || !MakeCurrent())
        return false;
    std::vector<uint32_t> topDown(static_cast<size_t>(m_Width) * static_cast<size_t>(m_Height));
    if (!FlushDraws())
        return false;
    DropGlErrors();
    glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Framebuffer);
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    // BGRA with the reversed packed type puts alpha, red, green, blue in a 32-bit word from the high byte down.
    glReadPixels(0, 0, m_Width, m_Height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, topDown.data());
    if (glGetError() != GL_NO_ERROR)
        return false;
    pixels = std::move(topDown);
    width = m_Width;
    height = m_Height;
    BindBackBuffer();
    return true;
}

bool OpenGLDevice::WriteBackBuffer(int x, int y, int width, int height, const uint32_t* pixels)
{
    if (!m_Context || m_Width == 0 || !pixels || !MakeCurrent())
        return false;
    ClippedBlock block;
    if (!ClipToBackBuffer(m_Width, m_Height, x, y, width, height, block))
        return true;
    // The rows go in made opaque on the way; the back buffer's rows run from the top, as the block's do.
    std::vector<uint32_t> opaque;
    try {
        opaque.resize(static_cast<size_t>(block.width) * static_cast<size_t>(block.height));
    } catch (const std::bad_alloc&) {
        return false;
    }
    CopyOpaqueRows(pixels, width, block, opaque.data(), block.width);
    if (!FlushDraws())
        return false;
    DropGlErrors();
    glBindTexture(GL_TEXTURE_2D, m_ColourTexture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage2D(GL_TEXTURE_2D, 0, block.x, block.y, block.width, block.height, GL_BGRA,
                    GL_UNSIGNED_INT_8_8_8_8_REV, opaque.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return glGetError() == GL_NO_ERROR;
}

std::string OpenGLDevice::GetKindName() const
{
    return "OpenGL";
}

std::string OpenGLDevice::GetRendererName() const
{
    return m_Context ? m_Renderer : "OpenGL (not created)";
}

std::string OpenGLDevice::GetDescription() const
{
    if (!m_Context)
        return GetRendererName();
    return m_Renderer + ", " + std::to_string(m_Width) + " x " + std::to_string(m_Height) +
           (m_FullScreen ? ", full screen" : ", windowed");
}

std::unique_ptr<GpuTexture> OpenGLDevice::CreateTexture(int width, int height)
{
    int acceptedWidth = width, acceptedHeight = height;
    if (!m_Link || width <= 0 || height <= 0 || !AdjustTextureSize(acceptedWidth, acceptedHeight) ||
        acceptedWidth != width || acceptedHeight != height || width > m_LargestSide || height > m_LargestSide)
        return nullptr;
    return OpenGLTexture::Create(m_Link, width, height);
}

bool OpenGLDevice::DrawPrimitives(PrimitiveType type, const GpuTexture* texture, const GpuVertex* vertices,
                                  int vertexCount)
{
    const int fewest = type == PrimitiveType::LineStrip ? 2 : 3;
    if (!m_Context || m_Width == 0 || !vertices || vertexCount < fewest || !MakeCurrent())
        return false;
    const auto* glTexture = dynamic_cast<const OpenGLTexture*>(texture);
    if (texture && !(glTexture && glTexture->BelongsTo(m_Link)))
        return false;
    TextureFilter filter = m_Filter;
    if (filter == TextureFilter::Linear && glTexture && type != PrimitiveType::LineStrip && vertexCount == 4 &&
        MapsTexelsOntoPixels(vertices, m_Projection, m_Width, m_Height,
                             glTexture->GetWidth(), glTexture->GetHeight()))
        filter = TextureFilter::Point;
    const OpenGLPrimitives::State state{glTexture ? glTexture->GetName() : 0u, glTexture ? glTexture->GetLayer() : 0,
                                        m_Address, filter, m_Blend, &m_Projection};
    if (type == PrimitiveType::LineStrip)
        return DrawLineStrip(state, vertices, vertexCount);
    return m_Primitives.Draw(type, state, vertices, vertexCount);
}

bool OpenGLDevice::DrawLineStrip(const OpenGLPrimitives::State& state, const GpuVertex* vertices, int vertexCount)
{
    // OpenGL's own lines light different end pixels from the ones the screen was made for; points at the pixels
    // the software device finds keep outlines where they belong.
    try {
        m_Placed.resize(static_cast<size_t>(vertexCount));
        m_LinePixels.clear();
        for (int i = 0; i < vertexCount; ++i)
            m_Placed[static_cast<size_t>(i)] = PlaceVertex(vertices[i], m_Projection, m_Width, m_Height);
        for (size_t i = 0; i + 1 < m_Placed.size(); ++i) {
            WalkLine(m_Placed[i], m_Placed[i + 1], m_Width, m_Height,
                     [this](int x, int y, const uint32_t colour[4], float u, float v) {
                         const uint32_t packed = colour[0] | colour[1] << 8 | colour[2] << 16 | colour[3] << 24;
                         m_LinePixels.push_back(
                             {static_cast<float>(x), static_cast<float>(y), 0.0f, packed, u, v});
                     });
        }
    } catch (const std::bad_alloc&) {
        return false;
    }
    if (m_LinePixels.empty())
        return true;
    // The points sit on pixel centres in back-buffer pixels.
    const GpuMatrix pixels = OrthographicMatrixLH(0.0f, static_cast<float>(m_Width), static_cast<float>(m_Height),
                                                  0.0f, 0.0f, 1.0f);
    OpenGLPrimitives::State pointState = state;
    pointState.projection = &pixels;
    return m_Primitives.DrawPoints(pointState, m_LinePixels.data(), static_cast<int>(m_LinePixels.size()));
}

} // namespace platform
