#pragma once

#include "platform/gpu/GpuDevice.h"

#include <cstdint>
#include <string>
#include <vector>

// What the OpenGL device draws primitives with: the shader that multiplies texel by vertex colour, the buffers the
// vertices stream through, one sampler per addressing and filter, and a white texel for draws without a texture.
// Made in the device's context and freed with it.
//
// Draws are held back and handed to OpenGL together: one draw call for every run of primitives that share their
// texture's array, addressing, filter, blending and kind, each primitive keeping its own projection and layer.
// A software renderer spends more on each call and each change of state than on a small quad's pixels.
namespace platform {

class OpenGLPrimitives {
public:
    OpenGLPrimitives() = default;
    OpenGLPrimitives(const OpenGLPrimitives&) = delete;
    OpenGLPrimitives& operator=(const OpenGLPrimitives&) = delete;

    // In the current context; false, with a text for the player, when the driver refuses.
    [[nodiscard]] bool Make(std::string& error);
    // In the current context, when it is still there; forgets the names and the held draws in any case.
    void Free(bool contextAlive);

    struct State {
        uint32_t texture;   // the GL name of an array texture, 0 for none
        int layer;          // of the texture
        TextureAddress address;
        TextureFilter filter;
        BlendMode blend;
        const GpuMatrix* projection;
    };
    // Where queued draws go: a framebuffer of width x height pixels. Flushes what was queued for the last one.
    bool SetTarget(uint32_t framebuffer, int width, int height);
    // Queues the primitive for the target.
    bool Draw(PrimitiveType type, const State& state, const GpuVertex* vertices, int vertexCount);
    // Queues each vertex as one pixel.
    bool DrawPoints(const State& state, const GpuVertex* vertices, int vertexCount);
    // Draws what is queued into the target, which it leaves bound; false when the driver reports an error.
    // Whatever reads or changes the target or a texture flushes first.
    [[nodiscard]] bool Flush();

private:
    // A vertex as the shader takes it: the caller's, with the layer of its texture and its projection's index.
    struct QueuedVertex {
        GpuVertex vertex;
        float layer;
        uint32_t projection;
    };
    static_assert(sizeof(QueuedVertex) == 32);

    enum class Kind { Triangles, Points };
    struct Batch {
        Kind kind;
        uint32_t texture;
        TextureAddress address;
        TextureFilter filter;
        BlendMode blend;
    };
    // Makes room for a primitive of the batch with `vertexCount` vertices and its projection, flushing first when
    // the queue holds another batch or is full; answers the projection's index, or false when the driver failed.
    bool Queue(const Batch& batch, const State& state, size_t vertexCount, uint32_t& projection);
    // Adds the vertices for the queued primitive with the texture layer and projection index.
    void AddVertices(const GpuVertex* vertices, int vertexCount, int layer, uint32_t projection);

    uint32_t m_Program = 0;
    int m_PixelShiftLocation = -1;
    uint32_t m_VertexArray = 0;
    uint32_t m_VertexBuffer = 0;
    uint32_t m_IndexBuffer = 0;
    uint32_t m_ProjectionBuffer = 0;
    uint32_t m_Samplers[2][2] = {};   // [address][filter]
    uint32_t m_White = 0;

    uint32_t m_Target = 0;
    int m_Width = 0, m_Height = 0;
    Batch m_Batch{};
    std::vector<QueuedVertex> m_Vertices;
    std::vector<uint32_t> m_Indices;
    std::vector<GpuMatrix> m_Projections;
};

} // namespace platform
