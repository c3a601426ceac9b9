// Draws the start-up splash picture "Channel.jpg": a coat hanger in gold over a violet curtain, with a ring of
// sequins, 512 x 384, anti-aliased by 4 x 4 supersampling and written as a baseline JPEG. The output is committed
// in data/, so a checkout runs without this program.
//
// Build and run from the source root (Debian: libjpeg62-turbo-dev):
//   c++ -std=c++20 -O2 tools/make_splash.cpp -ljpeg -o /tmp/make_splash
//   /tmp/make_splash data/Channel.jpg

#include <cstdio>
#include <jpeglib.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr int kWidth = 512;
constexpr int kHeight = 384;
constexpr int kSamples = 4;
constexpr double kPi = 3.14159265358979323846;

struct Colour {
    double r, g, b;
};

Colour Mix(const Colour& a, const Colour& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

double DistanceToSegment(double px, double py, double ax, double ay, double bx, double by)
{
    const double dx = bx - ax, dy = by - ay;
    const double t = std::clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
    return std::hypot(px - (ax + t * dx), py - (ay + t * dy));
}

// The curtain: vertical folds shaded by a cosine, darker towards the edges.
Colour Curtain(double x, double y)
{
    const Colour deep{0.20, 0.08, 0.30}, light{0.50, 0.24, 0.62};
    const double fold = 0.5 + 0.5 * std::cos(x / kWidth * 2.0 * kPi * 6.0);
    const double vignette = 1.0 - 0.55 * std::pow(std::hypot(x / kWidth - 0.5, y / kHeight - 0.45) * 1.4, 2.0);
    const Colour base = Mix(deep, light, 0.25 + 0.5 * fold * (1.0 - y / kHeight * 0.4));
    return {base.r * vignette, base.g * vignette, base.b * vignette};
}

// How much of the gold hanger covers the point: a triangle of rails and a hook above its apex.
bool OnHanger(double x, double y)
{
    const double cx = kWidth * 0.5, apexY = 150.0, baseY = 250.0, halfWidth = 150.0, rail = 6.0;
    if (DistanceToSegment(x, y, cx, apexY, cx - halfWidth, baseY) < rail)
        return true;
    if (DistanceToSegment(x, y, cx, apexY, cx + halfWidth, baseY) < rail)
        return true;
    if (DistanceToSegment(x, y, cx - halfWidth, baseY, cx + halfWidth, baseY) < rail)
        return true;
    if (DistanceToSegment(x, y, cx, apexY, cx, apexY - 25.0) < rail * 0.8)
        return true;
    // The hook: most of a circle above the stem, open towards the lower left.
    const double hx = cx + 18.0, hy = apexY - 48.0, radius = 20.0;
    const double angle = std::atan2(y - hy, x - hx);
    return std::abs(std::hypot(x - hx, y - hy) - radius) < rail * 0.8 && !(angle > 1.9 && angle < 2.9);
}

// A ring of sequins round the hanger; 0 where there is none, else the sequin's highlight (0..1).
double Sequin(double x, double y)
{
    const double cx = kWidth * 0.5, cy = 200.0;
    for (int i = 0; i < 24; ++i) {
        const double angle = i * 2.0 * kPi / 24.0;
        const double sx = cx + 215.0 * std::cos(angle), sy = cy + 150.0 * std::sin(angle);
        const double d = std::hypot(x - sx, y - sy);
        if (d < 7.0)
            return 0.55 + 0.45 * std::max(0.0, 1.0 - std::hypot(x - sx + 2.5, y - sy + 2.5) / 5.0);
    }
    return 0.0;
}

Colour Shade(double x, double y)
{
    const Colour gold{0.96, 0.76, 0.26}, pale{1.0, 0.95, 0.80};
    if (OnHanger(x, y))
        return Mix(gold, pale, std::clamp((250.0 - y) / 200.0, 0.0, 1.0) * 0.6);
    if (const double sequin = Sequin(x, y); sequin > 0.0)
        return Mix({0.85, 0.55, 0.80}, {1.0, 1.0, 1.0}, sequin * 0.8);
    return Curtain(x, y);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: make_splash output.jpg\n");
        return 2;
    }
    std::vector<uint8_t> rgb(static_cast<size_t>(kWidth) * kHeight * 3);
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Colour sum{0, 0, 0};
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx) {
                    const Colour c = Shade(x + (sx + 0.5) / kSamples, y + (sy + 0.5) / kSamples);
                    sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b};
                }
            const double n = kSamples * kSamples;
            uint8_t* const out = &rgb[(static_cast<size_t>(y) * kWidth + x) * 3];
            out[0] = static_cast<uint8_t>(std::lround(std::clamp(sum.r / n, 0.0, 1.0) * 255.0));
            out[1] = static_cast<uint8_t>(std::lround(std::clamp(sum.g / n, 0.0, 1.0) * 255.0));
            out[2] = static_cast<uint8_t>(std::lround(std::clamp(sum.b / n, 0.0, 1.0) * 255.0));
        }

    FILE* const file = std::fopen(argv[1], "wb");
    if (!file) {
        std::perror(argv[1]);
        return 1;
    }
    jpeg_compress_struct compress{};
    jpeg_error_mgr errors{};
    compress.err = jpeg_std_error(&errors);
    jpeg_create_compress(&compress);
    jpeg_stdio_dest(&compress, file);
    compress.image_width = kWidth;
    compress.image_height = kHeight;
    compress.input_components = 3;
    compress.in_color_space = JCS_RGB;
    jpeg_set_defaults(&compress);
    jpeg_set_quality(&compress, 90, TRUE);
    compress.optimize_coding = TRUE;
    jpeg_start_compress(&compress, TRUE);
    while (compress.next_scanline < compress.image_height) {
        JSAMPROW row = &rgb[static_cast<size_t>(compress.next_scanline) * kWidth * 3];
        jpeg_write_scanlines(&compress, &row, 1);
    }
    jpeg_finish_compress(&compress);
    jpeg_destroy_compress(&compress);
    return std::fclose(file) == 0 ? 0 : 1;
}
