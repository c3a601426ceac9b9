#pragma once

#include <cstdint>
#include <filesystem>

// Writes 32-bit ARGB pixels, rows top to bottom, as an opaque RGB PNG; false when the file cannot be written.
[[nodiscard]] bool WritePngFile(const std::filesystem::path& path, const uint32_t* argb, int width, int height);
