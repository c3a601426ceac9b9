#include "platform/gpu/opengl/OpenGLPrimitives.h"

#include "platform/gpu/opengl/GlErrors.h"

#include <epoxy/gl.h>

#include <cstddef>
#include <cstring>
#include <new>

namespace platform {
namespace {

// Each queued draw keeps its own projection, one of the block's matrices, which the vertex names.
constexpr int kMostProjections = 256;   // 16 KB, the least block every OpenGL 3.3 driver takes
// A batch stops growing past this many vertices, so that the queue's memory stays small (one larger draw is queued whole).
constexpr size_t kMostVertices = size_t{1} << 16;

// The matrices arrive in row-vector order, which OpenGL reads as the transposed, column-vector matrix: they go in
// as they are. The matrices place pixel centres at whole coordinates; OpenGL has them half a pixel further on, so
// every vertex moves by that half pixel (pixelShift, in clip units before the division by w). Then y turns over:
// the back buffer keeps its top row first, as the window does, so that presenting it is a plain copy, and its
// edges through pixel centres fall to the top-left rule as on the software device. Colour and texture position
// change linearly across the screen, as on the software device. A texture is a layer of an array.
const char* const kVertexShader = R"(#version 330 core
layout(std140) uniform Projections {
    mat4 projections[256];
};
uniform vec2 pixelShift;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texturePosition;
layout(location = 3) in float layer;
layout(location = 4) in int projection;
noperspective out vec4 vertexColour;
noperspective out vec2 texelPosition;
flat out float texelLayer;
void main()
{
    vec4 clip = projections[projection] * vec4(position, 1.0);
    clip.xy += pixelShift * clip.w;
    clip.y = -clip.y;
    gl_Position = clip;
    vertexColour = colour;
    texelPosition = texturePosition;
    texelLayer = layer;
}
)";

const char* const kFragmentShader = R"(#version 330 core
uniform sampler2DArray picture;
noperspective in vec4 vertexColour;
noperspective in vec2 texelPosition;
flat in float texelLayer;
out vec4 fragmentColour;
void main()
{
    fragmentColour = texture(picture, vec3(texelPosition, texelLayer)) * vertexColour;
}
)";

GLuint CompileShader(GLenum kind, const char* source, std::string& error)
{
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE)
        return shader;
    char log[512] = {};
    glGetShaderInfoLog(shader, sizeof log, nullptr, log);
    error = std::string("The graphics driver cannot compile the drawing shaders: ") + log;
    glDeleteShader(shader);
    return 0;
}

} // namespace

bool OpenGLPrimitives::Make(std::string& error)
{
    DropGlErrors();
    const GLuint vertexShader = CompileShader(GL_VERTEX_SHADER, kVertexShader, error);
    const GLuint fragmentShader = vertexShader ? CompileShader(GL_FRAGMENT_SHADER, kFragmentShader, error) : 0;
    if (!fragmentShader) {
        glDeleteShader(vertexShader);
        return false;
    }
    m_Program = glCreateProgram();
    glAttachShader(m_Program, vertexShader);
    glAttachShader(m_Program, fragmentShader);
    glLinkProgram(m_Program);
    glDeleteShader(vertexShader);
    glDeleteShader(fragmentShader);
    GLint linked = GL_FALSE;
    glGetProgramiv(m_Program, GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        error = "The graphics driver cannot link the drawing shaders.";
        Free(true);
        return false;
    }
    m_PixelShiftLocation = glGetUniformLocation(m_Program, "pixelShift");
    glUseProgram(m_Program);
    glUniform1i(glGetUniformLocation(m_Program, "picture"), 0);
    glUniformBlockBinding(m_Program, glGetUniformBlockIndex(m_Program, "Projections"), 0);

    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glGenBuffers(1, &m_IndexBuffer);
    glGenBuffers(1, &m_ProjectionBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_IndexBuffer);
    constexpr GLsizei kStride = sizeof(QueuedVertex);
    const auto at = [](size_t offset) { return reinterpret_cast<const void*>(offset); };
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, at(offsetof(GpuVertex, x)));
    // 0xAARRGGBB in a little-endian word is the bytes B, G, R, A: OpenGL's BGRA order.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, kStride, at(offsetof(GpuVertex, colour)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, at(offsetof(GpuVertex, u)));
    glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, kStride, at(offsetof(QueuedVertex, layer)));
    glVertexAttribIPointer(4, 1, GL_INT, kStride, at(offsetof(QueuedVertex, projection)));
    for (GLuint attribute = 0; attribute < 5; ++attribute)
        glEnableVertexAttribArray(attribute);
    glBindBuffer(GL_UNIFORM_BUFFER, m_ProjectionBuffer);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(sizeof(GpuMatrix)) * kMostProjections, nullptr,
                 GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, m_ProjectionBuffer);

    for (int address = 0; address < 2; ++address) {
        for (int filter = 0; filter < 2; ++filter) {
            GLuint& sampler = m_Samplers[address][filter];
            glGenSamplers(1, &sampler);
            const GLint wrap = address == static_cast<int>(TextureAddress::Repeat) ? GL_REPEAT : GL_CLAMP_TO_EDGE;
            const GLint sampling = filter == static_cast<int>(TextureFilter::Linear) ? GL_LINEAR : GL_NEAREST;
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_S, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_WRAP_T, wrap);
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, sampling);
            glSamplerParameteri(sampler, GL_TEXTURE_MAG_FILTER, sampling);
        }
    }

    const GLuint white = 0xFFFFFFFFu;
    glGenTextures(1, &m_White);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_White);
    glTexImage3D(GL_TEXTURE_2D_ARRAY, 0, GL_RGBA8, 1, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
    glTexParameteri(GL_TEXTURE_2D_ARRAY, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, 0);

    // No depth, no culling, and no clipping by depth: the 2D camera's vertices may lie at any depth, and
    // the software device ignores it too.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_CLAMP);
    glPointSize(1.0f);
    if (glGetError() != GL_NO_ERROR) {
        error = "The graphics driver cannot set up drawing.";
        Free(true);
        return false;
    }
    try {
        m_Projections.reserve(kMostProjections);
    } catch (const std::bad_alloc&) {
        error = "There is not enough memory to set up drawing.";
        Free(true);
        return false;
    }
    return true;
}

void OpenGLPrimitives::Free(bool contextAlive)
{
    if (contextAlive) {
        glDeleteProgram(m_Program);
        glDeleteVertexArrays(1, &m_VertexArray);
        const GLuint buffers[] = {m_VertexBuffer, m_IndexBuffer, m_ProjectionBuffer};
        glDeleteBuffers(3, buffers);
        glDeleteSamplers(4, &m_Samplers[0][0]);
        glDeleteTextures(1, &m_White);
    }
    m_Program = m_VertexArray = m_VertexBuffer = m_IndexBuffer = m_ProjectionBuffer = m_White = 0;
    m_PixelShiftLocation = -1;
    for (auto& byFilter : m_Samplers)
        byFilter[0] = byFilter[1] = 0;
    m_Target = 0;
    m_Width = m_Height = 0;
    m_Vertices.clear();
    m_Indices.clear();
    m_Projections.clear();
}

bool OpenGLPrimitives::SetTarget(uint32_t framebuffer, int width, int height)
{
    const bool flushed = Flush();
    m_Target = framebuffer;
    m_Width = width;
    m_Height = height;
    return flushed;
}

bool OpenGLPrimitives::Queue(const Batch& batch, const State& state, size_t vertexCount, uint32_t& projection)
{
    bool flushed = true;
    if (!m_Vertices.empty()) {
        const bool sameBatch = batch.kind == m_Batch.kind && batch.texture == m_Batch.texture &&
                               batch.address == m_Batch.address && batch.filter == m_Batch.filter &&
                               batch.blend == m_Batch.blend;
        const bool full = m_Vertices.size() + vertexCount > kMostVertices ||
                          (m_Projections.size() == kMostProjections &&
                           std::memcmp(&m_Projections.back(), state.projection, sizeof(GpuMatrix)) != 0);
        if (!sameBatch || full)
            flushed = Flush();
    }
    m_Batch = batch;
    // Sprites drawn one after another mostly differ in their projection; runs that share one share its matrix.
    if (m_Projections.empty() || std::memcmp(&m_Projections.back(), state.projection, sizeof(GpuMatrix)) != 0)
        m_Projections.push_back(*state.projection);
    projection = static_cast<uint32_t>(m_Projections.size() - 1);
    return flushed;
}

void OpenGLPrimitives::AddVertices(const GpuVertex* vertices, int vertexCount, int layer, uint32_t projection)
{
    const auto layerPosition = static_cast<float>(layer);
    for (int i = 0; i < vertexCount; ++i)
        m_Vertices.push_back({vertices[i], layerPosition, projection});
}

bool OpenGLPrimitives::Draw(PrimitiveType type, const State& state, const GpuVertex* vertices, int vertexCount)
{
    const Batch batch{Kind::Triangles, state.texture, state.address, state.filter, state.blend};
    uint32_t projection = 0;
    bool drawn = true;
    try {
        drawn = Queue(batch, state, static_cast<size_t>(vertexCount), projection);
        const auto first = static_cast<uint32_t>(m_Vertices.size());
        // The strip's and the fan's triangles, each with its vertices in the order OpenGL takes them.
        for (uint32_t i = 0; i + 2 < static_cast<uint32_t>(vertexCount); ++i) {
            if (type == PrimitiveType::TriangleFan) {
                m_Indices.insert(m_Indices.end(), {first, first + i + 1, first + i + 2});
            } else if (i % 2 == 0) {
                m_Indices.insert(m_Indices.end(), {first + i, first + i + 1, first + i + 2});
            } else {
                m_Indices.insert(m_Indices.end(), {first + i + 1, first + i, first + i + 2});
            }
        }
        AddVertices(vertices, vertexCount, state.layer, projection);
    } catch (const std::bad_alloc&) {
        m_Vertices.clear();
        m_Indices.clear();
        m_Projections.clear();
        return false;
    }
    return drawn;
}

bool OpenGLPrimitives::DrawPoints(const State& state, const GpuVertex* vertices, int vertexCount)
{
    const Batch batch{Kind::Points, state.texture, state.address, state.filter, state.blend};
    uint32_t projection = 0;
    bool drawn = true;
    try {
        drawn = Queue(batch, state, static_cast<size_t>(vertexCount), projection);
        AddVertices(vertices, vertexCount, state.layer, projection);
    } catch (const std::bad_alloc&) {
        m_Vertices.clear();
        m_Indices.clear();
        m_Projections.clear();
        return false;
    }
    return drawn;
}

bool OpenGLPrimitives::Flush()
{
    if (m_Vertices.empty())
        return true;
    DropGlErrors();
    glBindFramebuffer(GL_FRAMEBUFFER, m_Target);
    glViewport(0, 0, m_Width, m_Height);
    glUseProgram(m_Program);
    glUniform2f(m_PixelShiftLocation, 1.0f / static_cast<float>(m_Width), -1.0f / static_cast<float>(m_Height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D_ARRAY, m_Batch.texture ? m_Batch.texture : m_White);
    glBindSampler(0, m_Samplers[static_cast<int>(m_Batch.address)][static_cast<int>(m_Batch.filter)]);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, m_Batch.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // The back buffer stays opaque: only colour is blended into it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

    // Each buffer gets new storage, so that the driver need not wait for draws that still read the old.
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Vertices.size() * sizeof(QueuedVertex)),
                 m_Vertices.data(), GL_STREAM_DRAW);
    glBindBuffer(GL_UNIFORM_BUFFER, m_ProjectionBuffer);
    glBufferData(GL_UNIFORM_BUFFER, static_cast<GLsizeiptr>(sizeof(GpuMatrix)) * kMostProjections, nullptr,
                 GL_STREAM_DRAW);
    glBufferSubData(GL_UNIFORM_BUFFER, 0, static_cast<GLsizeiptr>(m_Projections.size() * sizeof(GpuMatrix)),
                    m_Projections.data());
    if (m_Batch.kind == Kind::Points) {
        glDrawArrays(GL_POINTS, 0, static_cast<GLsizei>(m_Vertices.size()));
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(m_Indices.size() * sizeof(uint32_t)),
                     m_Indices.data(), GL_STREAM_DRAW);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(m_Indices.size()), GL_UNSIGNED_INT, nullptr);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    m_Vertices.clear();
    m_Indices.clear();
    m_Projections.clear();
    return glGetError() == GL_NO_ERROR;
}

} // namespace platform
