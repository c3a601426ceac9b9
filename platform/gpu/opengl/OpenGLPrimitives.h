#pragma once

#include "platform/gpu/GpuDevice.h"

#include <cstdint>
#include <string>

// What the OpenGL device draws primitives with: the shader that multiplies texel by vertex colour, the vertex
// buffer the vertices stream through, one sampler per addressing and filter, and a white texel for draws without
// a texture. Made in the device's context and freed with it.
namespace platform {

class OpenGLPrimitives {
public:
    OpenGLPrimitives() = default;
    OpenGLPrimitives(const OpenGLPrimitives&) = delete;
    OpenGLPrimitives& operator=(const OpenGLPrimitives&) = delete;

    // In the current context; false, with a text for the player, when the driver refuses.
    bool Make(std::string& error);
    // In the current context, when it is still there; forgets the names in any case.
    void Free(bool contextAlive);

    struct State {
        uint32_t texture;   // a GL texture name, 0 for none
        TextureAddress address;
        TextureFilter filter;
        BlendMode blend;
        const GpuMatrix* projection;
        int width, height;   // of the back buffer bound for drawing
    };
    // Draws into the bound framebuffer; false when the driver reports an error.
    bool Draw(PrimitiveType type, const State& state, const GpuVertex* vertices, int vertexCount);
    // Draws each vertex as one pixel.
    bool DrawPoints(const State& state, const GpuVertex* vertices, int vertexCount);

private:
    bool DrawArrays(unsigned mode, const State& state, const GpuVertex* vertices, int vertexCount);

    uint32_t m_Program = 0;
    int m_ProjectionLocation = -1;
    int m_PixelShiftLocation = -1;
    uint32_t m_VertexArray = 0;
    uint32_t m_VertexBuffer = 0;
    uint32_t m_Samplers[2][2] = {};   // [address][filter]
    uint32_t m_White = 0;
};

} // namespace platform
