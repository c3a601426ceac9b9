/*
 * Empties OpenGL's error queue, since each glGetError call removes just one.
 */
#include "platform/gpu/opengl/GlErrors.h"

#include <epoxy/gl.h>

namespace platform {

void DropGlErrors()
{
    while (glGetError() != GL_NO_ERROR) {
    }
}

} // namespace platform
