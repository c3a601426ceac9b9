#pragma once

// OpenGL keeps the errors of earlier calls queued; they are dropped before a call whose own error matters.
namespace platform {

void DropGlErrors();

} // namespace platform
