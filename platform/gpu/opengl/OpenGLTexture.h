#pragma once

#include "platform/gpu/GpuTexture.h"

#include <cstdint>
#include <memory>

struct SDL_Window;

// A texture of the OpenGL device. It keeps a link to the context it lives in: the context outlives resets, so the
// texture does too, and once the device lets the context go the texture's name goes with it and freeing the
// texture touches OpenGL no more.
namespace platform {

struct GlContextLink {
    SDL_Window* window = nullptr;
    void* context = nullptr;   // SDL_GLContext
    bool alive = true;

    // Makes the context current on this thread; false when it is gone or cannot be.
    bool MakeCurrent() const;
};

class OpenGLTexture final : public GpuTexture {
public:
    // Null when the context is gone or the driver cannot make the texture.
    static std::unique_ptr<OpenGLTexture> Create(const std::shared_ptr<GlContextLink>& link, int width, int height);
    ~OpenGLTexture() override;

    bool Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch) override;

    uint32_t GetName() const { return m_Name; }
    // Whether the texture lives in the context the link leads to, so that it can be drawn there.
    bool BelongsTo(const std::shared_ptr<GlContextLink>& link) const { return link && m_Link == link && link->alive; }

private:
    OpenGLTexture(std::shared_ptr<GlContextLink> link, int width, int height, uint32_t name);

    std::shared_ptr<GlContextLink> m_Link;
    uint32_t m_Name;
};

} // namespace platform
