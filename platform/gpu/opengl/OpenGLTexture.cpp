#include "platform/gpu/opengl/OpenGLTexture.h"

#include "platform/gpu/opengl/GlErrors.h"

#include <epoxy/gl.h>
#include <SDL.h>

#include <new>
#include <vector>

namespace platform {

bool GlContextLink::MakeCurrent() const
{
    if (!alive || !context)
        return false;
    if (SDL_GL_GetCurrentContext() == context)
        return true;
    return SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) == 0;
}

OpenGLTexture::OpenGLTexture(std::shared_ptr<GlContextLink> link, int width, int height, uint32_t name)
    : GpuTexture(width, height), m_Link(std::move(link)), m_Name(name)
{
}

std::unique_ptr<OpenGLTexture> OpenGLTexture::Create(const std::shared_ptr<GlContextLink>& link, int width,
                                                     int height)
{
    if (!link || !link->MakeCurrent())
        return nullptr;
    // Transparent black from the start, so that filtering at the edge of a picture smaller than its texture
    // blends with nothing.
    std::vector<uint32_t> clear;
    try {
        clear.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    DropGlErrors();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D, name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, clear.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return nullptr;
    }
    return std::unique_ptr<OpenGLTexture>(new OpenGLTexture(link, width, height, name));
}

OpenGLTexture::~OpenGLTexture()
{
    if (m_Link->MakeCurrent())
        glDeleteTextures(1, &m_Name);
}

bool OpenGLTexture::Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch)
{
    if (!IsBlockInside(x, y, width, height, pixels, pitch) || !m_Link->MakeCurrent())
        return false;
    DropGlErrors();
    // Texture rows go in top row first, so that v = 0 is the top, as the vertices' texture coordinates have it.
    glBindTexture(GL_TEXTURE_2D, m_Name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    return glGetError() == GL_NO_ERROR;
}

} // namespace platform
