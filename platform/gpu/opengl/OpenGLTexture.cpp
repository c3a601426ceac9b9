#include "platform/gpu/opengl/OpenGLTexture.h"

#include "platform/gpu/opengl/GlErrors.h"

#include <epoxy/gl.h>
#include <SDL.h>

#include <algorithm>
#include <new>
#include <vector>

namespace platform {

// An array texture whose layers hold the textures of one size. Its name goes when its last texture does.
struct GlTexturePage {
    GlTexturePage(std::shared_ptr<GlContextLink> contextLink, uint32_t glName, int pageWidth, int pageHeight,
                  int layers)
        : link(std::move(contextLink)), name(glName), width(pageWidth), height(pageHeight),
          taken(static_cast<size_t>(layers), false)
    {
    }
    ~GlTexturePage()
    {
        if (link->MakeCurrent()) {
            link->FlushDraws();
            glDeleteTextures(1, &name);
        }
    }
    GlTexturePage(const GlTexturePage&) = delete;
    GlTexturePage& operator=(const GlTexturePage&) = delete;

    // The first free layer, now taken; -1 when all are.
    int TakeLayer()
    {
        const auto free = std::find(taken.begin(), taken.end(), false);
        if (free == taken.end())
            return -1;
        *free = true;
        return static_cast<int>(free - taken.begin());
    }

    const std::shared_ptr<GlContextLink> link;
    const uint32_t name;
    const int width, height;
    std::vector<bool> taken;   // by layer
};

namespace {

// A new page has as many layers as there are textures of its size already, at least kFirstLayers, so that a size
// few pictures have wastes little, and at most about kPageBytes (a picture that large has a page of its own) and
// kMostLayers.
constexpr size_t kFirstLayers = 4;
constexpr size_t kPageBytes = size_t{1} << 18;
constexpr size_t kMostLayers = 64;

std::shared_ptr<GlTexturePage> MakePage(const std::shared_ptr<GlContextLink>& link, int width, int height,
                                        size_t textures)
{
    const size_t textureBytes = static_cast<size_t>(width) * static_cast<size_t>(height) * 4;
    const size_t most = std::clamp(kPageBytes / textureBytes, size_t{1}, kMostLayers);
    const int layers = static_cast<int>(std::min(std::max(textures, kFirstLayers), most));
    DropGlErrors();
    GLuint name = 0;
    glGenTextures(1, &name);
    glBindTexture(GL_TEXTURE_2D_ARRAY, name);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, width, height, layers, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                 nullptr);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &name);
        return nullptr;
    }
    try {
        auto page = std::make_shared<GlTexturePage>(link, name, width, height, layers);
        link->pages.push_back(page);
        return page;
    } catch (const std::bad_alloc&) {
        glDeleteTextures(1, &name);
        return nullptr;
    }
}

// A page of the size with a free layer, and that layer taken; a new page when none has room.
std::shared_ptr<GlTexturePage> TakeLayer(const std::shared_ptr<GlContextLink>& link, int width, int height,
                                         int& layer)
{
    std::vector<std::weak_ptr<GlTexturePage>>& pages = link->pages;
    pages.erase(std::remove_if(pages.begin(), pages.end(), [](const auto& page) { return page.expired(); }),
                pages.end());
    size_t textures = 0;
    for (const std::weak_ptr<GlTexturePage>& known : pages) {
        std::shared_ptr<GlTexturePage> page = known.lock();
        if (!page || page->width != width || page->height != height)
            continue;
        if ((layer = page->TakeLayer()) >= 0)
            return page;
        textures += page->taken.size();
    }
    std::shared_ptr<GlTexturePage> page = MakePage(link, width, height, textures);
    if (page)
        layer = page->TakeLayer();
    return page;
}

} // namespace

bool GlContextLink::MakeCurrent() const
{
    if (!alive || !context)
        return false;
    if (SDL_GL_GetCurrentContext() == context)
        return true;
    return SDL_GL_MakeCurrent(window, static_cast<SDL_GLContext>(context)) == 0;
}

void GlContextLink::FlushDraws() const
{
    if (flushDraws)
        flushDraws();
}

OpenGLTexture::OpenGLTexture(std::shared_ptr<GlContextLink> link, std::shared_ptr<GlTexturePage> page, int layer,
                             int width, int height)
    : GpuTexture(width, height), m_Link(std::move(link)), m_Page(std::move(page)), m_Layer(layer)
{
}

std::unique_ptr<OpenGLTexture> OpenGLTexture::Create(const std::shared_ptr<GlContextLink>& link, int width,
                                                     int height)
{
    if (!link || !link->MakeCurrent())
        return nullptr;
    // The layer may be one a texture drawn a moment ago left: that drawing reads it before it is cleared.
    link->FlushDraws();
    // Transparent black from the start, so that filtering at the edge of a picture smaller than its texture
    // blends with nothing.
    std::vector<uint32_t> clear;
    try {
        clear.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0u);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    int layer = -1;
    std::shared_ptr<GlTexturePage> page = TakeLayer(link, width, height, layer);
    if (!page)
        return nullptr;
    // Made now, so that the layer goes back to its page whatever happens below.
    std::unique_ptr<OpenGLTexture> texture(new (std::nothrow) OpenGLTexture(link, page, layer, width, height));
    if (!texture) {
        page->taken[static_cast<size_t>(layer)] = false;
        return nullptr;
    }
    DropGlErrors();
    glBindTexture(GL_TEXTURE_2D_ARRAY, page->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, 0, 0, layer, width, height, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    clear.data());
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    if (glGetError() != GL_NO_ERROR)
        return nullptr;
    return texture;
}

OpenGLTexture::~OpenGLTexture()
{
    m_Page->taken[static_cast<size_t>(m_Layer)] = false;
}

uint32_t OpenGLTexture::GetName() const
{
    return m_Page->name;
}

bool OpenGLTexture::Upload(int x, int y, int width, int height, const uint32_t* pixels, int pitch)
{
    if (!IsBlockInside(x, y, width, height, pixels, pitch) || !m_Link->MakeCurrent())
        return false;
    // Drawing already asked for shows the texels it was asked with.
    m_Link->FlushDraws();
    DropGlErrors();
    // Texture rows go in top row first, so that v = 0 is the top, as the vertices' texture coordinates have it.
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Page->name);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, pitch);
    glTexSubImage3D(GL_TEXTURE_2D_ARRAY, 0, x, y, m_Layer, width, height, 1, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV,
                    pixels);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);
    return glGetError() == GL_NO_ERROR;
}

} // namespace platform
