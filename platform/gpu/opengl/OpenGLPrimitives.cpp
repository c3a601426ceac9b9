#include "platform/gpu/opengl/OpenGLPrimitives.h"

#include "platform/gpu/opengl/GlErrors.h"

#include <epoxy/gl.h>

#include <cstddef>

namespace platform {
namespace {

// The matrix arrives in row-vector order, which OpenGL reads as the transposed, column-vector matrix: it goes in
// as it is. The matrices place pixel centres at whole coordinates; OpenGL has them half a pixel further on, so
// every vertex moves by that half pixel (pixelShift, in clip units before the division by w). Colour and texture
// position change linearly across the screen, as on the software device.
const char* const kVertexShader = R"(#version 330 core
uniform mat4 projection;
uniform vec2 pixelShift;
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec2 texturePosition;
noperspective out vec4 vertexColour;
noperspective out vec2 texelPosition;
void main()
{
    vec4 clip = projection * vec4(position, 1.0);
    clip.xy += pixelShift * clip.w;
    gl_Position = clip;
    vertexColour = colour;
    texelPosition = texturePosition;
}
)";

const char* const kFragmentShader = R"(#version 330 core
uniform sampler2D picture;
noperspective in vec4 vertexColour;
noperspective in vec2 texelPosition;
out vec4 fragmentColour;
void main()
{
    fragmentColour = texture(picture, texelPosition) * vertexColour;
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

GLenum GlPrimitive(PrimitiveType type)
{
    switch (type) {
    case PrimitiveType::TriangleStrip:
        return GL_TRIANGLE_STRIP;
    case PrimitiveType::TriangleFan:
        return GL_TRIANGLE_FAN;
    case PrimitiveType::LineStrip:
        break;
    }
    return GL_LINE_STRIP;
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
    m_ProjectionLocation = glGetUniformLocation(m_Program, "projection");
    m_PixelShiftLocation = glGetUniformLocation(m_Program, "pixelShift");
    glUseProgram(m_Program);
    glUniform1i(glGetUniformLocation(m_Program, "picture"), 0);

    glGenVertexArrays(1, &m_VertexArray);
    glGenBuffers(1, &m_VertexBuffer);
    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    constexpr GLsizei kStride = sizeof(GpuVertex);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(offsetof(GpuVertex, x)));
    // 0xAARRGGBB in a little-endian word is the bytes B, G, R, A: OpenGL's BGRA order.
    glVertexAttribPointer(1, GL_BGRA, GL_UNSIGNED_BYTE, GL_TRUE, kStride,
                          reinterpret_cast<const void*>(offsetof(GpuVertex, colour)));
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, kStride, reinterpret_cast<const void*>(offsetof(GpuVertex, u)));
    for (GLuint attribute = 0; attribute < 3; ++attribute)
        glEnableVertexAttribArray(attribute);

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
    glBindTexture(GL_TEXTURE_2D, m_White);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_BGRA, GL_UNSIGNED_INT_8_8_8_8_REV, &white);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, 0);

    // No depth, no culling, and no clipping by depth: the 2D camera's vertices may lie at any depth, and
    // the software device ignores it too.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_CLAMP);
    if (glGetError() != GL_NO_ERROR) {
        error = "The graphics driver cannot set up drawing.";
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
        glDeleteBuffers(1, &m_VertexBuffer);
        glDeleteSamplers(4, &m_Samplers[0][0]);
        glDeleteTextures(1, &m_White);
    }
    m_Program = m_VertexArray = m_VertexBuffer = m_White = 0;
    m_ProjectionLocation = m_PixelShiftLocation = -1;
    for (auto& byFilter : m_Samplers)
        byFilter[0] = byFilter[1] = 0;
}

bool OpenGLPrimitives::Draw(PrimitiveType type, const State& state, const GpuVertex* vertices, int vertexCount)
{
    return DrawArrays(GlPrimitive(type), state, vertices, vertexCount);
}

bool OpenGLPrimitives::DrawPoints(const State& state, const GpuVertex* vertices, int vertexCount)
{
    glPointSize(1.0f);
    return DrawArrays(GL_POINTS, state, vertices, vertexCount);
}

bool OpenGLPrimitives::DrawArrays(unsigned mode, const State& state, const GpuVertex* vertices, int vertexCount)
{
    DropGlErrors();
    glUseProgram(m_Program);
    glUniformMatrix4fv(m_ProjectionLocation, 1, GL_FALSE, state.projection->m);
    glUniform2f(m_PixelShiftLocation, 1.0f / static_cast<float>(state.width),
                -1.0f / static_cast<float>(state.height));
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, state.texture ? state.texture : m_White);
    glBindSampler(0, m_Samplers[static_cast<int>(state.address)][static_cast<int>(state.filter)]);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    glBlendFunc(GL_ONE, state.blend == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
    // The back buffer stays opaque: only colour is blended into it.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_FALSE);

    glBindVertexArray(m_VertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_VertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(sizeof(GpuVertex)) * vertexCount, vertices,
                 GL_STREAM_DRAW);
    glDrawArrays(mode, 0, vertexCount);

    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindSampler(0, 0);
    return glGetError() == GL_NO_ERROR;
}

} // namespace platform
