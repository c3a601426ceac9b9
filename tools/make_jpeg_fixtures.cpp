// Writes the JPEG fixtures of the image reader tests into tests/fixtures/images/, and again as the seed corpus of the
// JPEG fuzz target: a colour and a greyscale image of 16 x 16 pixels in four flat 8 x 8 quarters, which JPEG keeps
// within a few levels of each value.
//
//   g++ -std=c++20 -O1 tools/make_jpeg_fixtures.cpp -ljpeg -o /tmp/make_jpeg_fixtures && /tmp/make_jpeg_fixtures
//
// Run from the source root; the folders must exist.
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <jpeglib.h>

namespace {

constexpr int kSize = 16;

// Red, green, blue of the quarters: top left, top right, bottom left, bottom right.
constexpr unsigned char kQuarters[4][3] = {{200, 40, 40}, {40, 200, 40}, {40, 40, 200}, {240, 240, 240}};

const unsigned char* QuarterAt(int x, int y)
{
    return kQuarters[(y >= kSize / 2 ? 2 : 0) + (x >= kSize / 2 ? 1 : 0)];
}

bool WriteJpeg(const char* path, int components)
{
    FILE* const out = std::fopen(path, "wb");
    if (!out)
        return false;
    jpeg_compress_struct codec;
    jpeg_error_mgr error;
    codec.err = jpeg_std_error(&error);
    jpeg_create_compress(&codec);
    jpeg_stdio_dest(&codec, out);
    codec.image_width = kSize;
    codec.image_height = kSize;
    codec.input_components = components;
    codec.in_color_space = components == 3 ? JCS_RGB : JCS_GRAYSCALE;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, 95, TRUE);
    for (int i = 0; i < codec.num_components; ++i) {
        codec.comp_info[i].h_samp_factor = 1;
        codec.comp_info[i].v_samp_factor = 1;
    }
    jpeg_start_compress(&codec, TRUE);
    std::vector<unsigned char> row(kSize * components);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const unsigned char* const colour = QuarterAt(x, y);
            // The grey image takes the red channel of each quarter.
            for (int c = 0; c < components; ++c)
                row[x * components + c] = colour[c];
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&codec, rows, 1);
    }
    jpeg_finish_compress(&codec);
    jpeg_destroy_compress(&codec);
    return std::fclose(out) == 0;
}

} // namespace

int main()
{
    const bool written = WriteJpeg("tests/fixtures/images/colour.jpg", 3) &&
                         WriteJpeg("tests/fixtures/images/grey.jpg", 1) &&
                         WriteJpeg("tests/fuzz/corpus/jpeg_loader/colour.jpg", 3) &&
                         WriteJpeg("tests/fuzz/corpus/jpeg_loader/grey.jpg", 1);
    return written ? EXIT_SUCCESS : EXIT_FAILURE;
}
