/*
 * Reduces each ARGB pixel to three RGB bytes and passes the picture to libpng one row at a time,
 * so only one converted row is held in memory. libpng reports an error by jumping back to the
 * setjmp, and success and failure then share the same clean-up.
 */
#include "PngFile.h"

#include <png.h>

#include <cstdio>
#include <vector>

bool WritePngFile(const std::filesystem::path& path, const uint32_t* argb, int width, int height)
{
    if (!argb || width <= 0 || height <= 0)
        return false;
    std::FILE* const file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // A local changed after setjmp has a defined value after the jump back only if it is volatile.
    volatile bool written = false;
    // The row lives outside the region libpng's error handler jumps out of (a failed write, a full disk), so that
    // the jump skips no destructor.
    std::vector<png_byte> row(static_cast<size_t>(width) * 3);
    if (png && info && setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file);
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8, PNG_COLOR_TYPE_RGB,
                     PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
        png_write_info(png, info);
        for (int y = 0; y < height; ++y) {
            const uint32_t* const source = argb + static_cast<size_t>(y) * static_cast<size_t>(width);
            for (int x = 0; x < width; ++x) {
                // The casts keep the low eight bits: 0xFF102030 becomes 0x10, 0x20, 0x30, and the
                // alpha is dropped.
                row[static_cast<size_t>(x) * 3 + 0] = static_cast<png_byte>(source[x] >> 16);
                row[static_cast<size_t>(x) * 3 + 1] = static_cast<png_byte>(source[x] >> 8);
                row[static_cast<size_t>(x) * 3 + 2] = static_cast<png_byte>(source[x]);
            }
            png_write_row(png, row.data());
        }
        png_write_end(png, nullptr);
        written = true;
    }
    png_destroy_write_struct(png ? &png : nullptr, info ? &info : nullptr);
    // fclose writes out what is still buffered, so a full disk may show only here; it stands first
    // so that the file is closed after a failure too.
    return std::fclose(file) == 0 && written;
}
