#pragma once

#include "platform/gpu/GpuTexture.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

struct SDL_Window;

// A texture of the OpenGL device. It keeps a link to the context it lives in: the context outlives resets, so the
// texture does too, and once the device lets the context go the texture's name goes with it and freeing the
// texture touches OpenGL no more.
//
// Textures of one size share an array texture, each a layer of it, so that the device can draw quads of different
// pictures of that size in one draw: on a software renderer every change of the bound texture costs as much as
// many small quads.
namespace platform {

struct GlTexturePage;

struct GlContextLink {
    SDL_Window* window = nullptr;
    void* context = nullptr;   // SDL_GLContext
    bool alive = true;
    // Hands the device's drawing still held back to OpenGL: what a texture does next must come after it.
    std::function<void()> flushDraws;
    // The array textures made in the context, which textures of their size join while they have room.
    std::vector<std::weak_ptr<GlTexturePage>> pages;

    // Makes the context current on this thread; false when it is gone or cannot be.
    [[nodiscard]] bool MakeCurrent() const;
    void FlushDraws() const;
};

class OpenGLTexture final : public GpuTexture {
public:
    // Null when the context is gone or the driver cannot make the texture.
    [[nodiscard]]
    static std::unique_ptr<OpenGLTexture> Create(const std::shared_ptr<GlContextLink>& link, int width, int height);
    ~OpenGLTexture() override;

    [[nodiscard]] bool Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch) override;

    // The GL name of the array texture it lives in, and its layer there.
    uint32_t GetName() const;
    int GetLayer() const { return m_Layer; }
    // Whether the texture lives in the context the link leads to, so that it can be drawn there.
    bool BelongsTo(const std::shared_ptr<GlContextLink>& link) const { return link && m_Link == link && link->alive; }

private:
    OpenGLTexture(std::shared_ptr<GlContextLink> link, std::shared_ptr<GlTexturePage> page, int layer, int width,
                  int height);

    std::shared_ptr<GlContextLink> m_Link;
    std::shared_ptr<GlTexturePage> m_Page;
    int m_Layer;
};

} // namespace platform
