// Encodes the game's intro video and the video fixtures of the tests as Ogg Theora, with Debian's libtheoraenc:
//
//   data/Resources/corvane_video.ogg   the intro video: 3.2 s at 15 frames a second, 544 x 400, the title picture
//                                      (data/Channel.jpg) fading in, a gleam passing over it, the name of the game
//                                      rising in gold, and a fade to black; its sound track is made by make_sounds
//   tests/fixtures/video/quadrants.ogg four coloured quadrants in a 40 x 30 picture, placed at (4, 2) of a 48 x 32
//                                      frame, three frames at one a second, each turning the colours round
//   tests/fixtures/video/vorbis_first.ogg  the same video behind a short Vorbis stream that begins first
//   tests/fuzz/corpus/theora_video/    the first fixture, the seed of the video reader's fuzz target
//
// Build and run from the source root (Debian: libtheora-dev, libvorbis-dev, libjpeg62-turbo-dev, libfreetype-dev):
//   g++ -std=c++20 -O2 -Itools $(pkg-config --cflags freetype2) tools/make_videos.cpp -ltheoraenc -ltheoradec
//       -lvorbisenc -lvorbis -logg -ljpeg -lfreetype -lm -o /tmp/make_videos
//   /tmp/make_videos
#include "OggVorbisWriter.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include <jpeglib.h>
#include <theora/theoraenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Rgb {
    double r, g, b;
};

// A picture of RGB values 0..1.
struct Picture {
    Picture(int w, int h) : width(w), height(h), pixels(static_cast<size_t>(w) * h, Rgb{0, 0, 0}) {}
    Rgb& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Rgb& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int width, height;
    std::vector<Rgb> pixels;
};

double Smooth(double from, double to, double t)
{
    const double x = std::clamp((t - from) / (to - from), 0.0, 1.0);
    return x * x * (3.0 - 2.0 * x);
}

uint8_t Byte(double value)
{
    return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0, 255.0)));
}

// An Ogg Theora stream being written: the headers at once, then one frame at a time, as Ogg pages.
class TheoraWriter {
public:
    // The frame is the picture's size rounded up to whole macroblocks; the picture sits at (x, y) in it.
    TheoraWriter(int pictureWidth, int pictureHeight, int x, int y, int fps, int quality, int serial)
        : m_X(x), m_Y(y)
    {
        th_info info;
        th_info_init(&info);
        info.frame_width = static_cast<uint32_t>((x + pictureWidth + 15) & ~15);
        info.frame_height = static_cast<uint32_t>((y + pictureHeight + 15) & ~15);
        info.pic_width = static_cast<uint32_t>(pictureWidth);
        info.pic_height = static_cast<uint32_t>(pictureHeight);
        info.pic_x = static_cast<uint32_t>(x);
        info.pic_y = static_cast<uint32_t>(y);
        info.colorspace = TH_CS_UNSPECIFIED;
        info.pixel_fmt = TH_PF_420;
        info.target_bitrate = 0;
        info.quality = quality;
        info.fps_numerator = static_cast<uint32_t>(fps);
        info.fps_denominator = 1;
        info.aspect_numerator = 1;
        info.aspect_denominator = 1;
        info.keyframe_granule_shift = 6;
        m_FrameWidth = static_cast<int>(info.frame_width);
        m_FrameHeight = static_cast<int>(info.frame_height);
        m_Encoder = th_encode_alloc(&info);
        th_info_clear(&info);
        ogg_stream_init(&m_Stream, serial);
        th_comment comment;
        th_comment_init(&comment);
        ogg_packet packet;
        bool first = true;
        while (th_encode_flushheader(m_Encoder, &comment, &packet) > 0) {
            ogg_stream_packetin(&m_Stream, &packet);
            // The identification header alone on the first page, as the format asks.
            if (first)
                TakePages(true);
            first = false;
        }
        TakePages(true);
        th_comment_clear(&comment);
    }
    ~TheoraWriter()
    {
        th_encode_free(m_Encoder);
        ogg_stream_clear(&m_Stream);
    }

    void AddFrame(const Picture& picture, bool last)
    {
        // Studio-swing BT.601, the conversion the game's decoder undoes; chroma averaged over 2 x 2 pixels.
        std::vector<uint8_t> y(static_cast<size_t>(m_FrameWidth) * m_FrameHeight, 16);
        std::vector<uint8_t> cb(static_cast<size_t>(m_FrameWidth / 2) * (m_FrameHeight / 2), 128);
        std::vector<uint8_t> cr(cb.size(), 128);
        const auto sample = [&](int fx, int fy) -> Rgb {
            const int px = std::clamp(fx - m_X, 0, picture.width - 1), py = std::clamp(fy - m_Y, 0, picture.height - 1);
            const Rgb& c = picture.At(px, py);
            return {c.r * 255, c.g * 255, c.b * 255};
        };
        for (int fy = 0; fy < m_FrameHeight; ++fy)
            for (int fx = 0; fx < m_FrameWidth; ++fx) {
                const Rgb c = sample(fx, fy);
                y[static_cast<size_t>(fy) * m_FrameWidth + fx] = Byte(16 + (65.738 * c.r + 129.057 * c.g + 25.064 * c.b) / 256);
            }
        for (int cy = 0; cy < m_FrameHeight / 2; ++cy)
            for (int cx = 0; cx < m_FrameWidth / 2; ++cx) {
                Rgb sum{0, 0, 0};
                for (int k = 0; k < 4; ++k) {
                    const Rgb c = sample(cx * 2 + k % 2, cy * 2 + k / 2);
                    sum = {sum.r + c.r / 4, sum.g + c.g / 4, sum.b + c.b / 4};
                }
                const size_t at = static_cast<size_t>(cy) * (m_FrameWidth / 2) + cx;
                cb[at] = Byte(128 + (-37.945 * sum.r - 74.494 * sum.g + 112.439 * sum.b) / 256);
                cr[at] = Byte(128 + (112.439 * sum.r - 94.154 * sum.g - 18.285 * sum.b) / 256);
            }
        th_ycbcr_buffer planes;
        planes[0] = {m_FrameWidth, m_FrameHeight, m_FrameWidth, y.data()};
        planes[1] = {m_FrameWidth / 2, m_FrameHeight / 2, m_FrameWidth / 2, cb.data()};
        planes[2] = {m_FrameWidth / 2, m_FrameHeight / 2, m_FrameWidth / 2, cr.data()};
        th_encode_ycbcr_in(m_Encoder, planes);
        ogg_packet packet;
        while (th_encode_packetout(m_Encoder, last ? 1 : 0, &packet) > 0) {
            ogg_stream_packetin(&m_Stream, &packet);
            TakePages(false);
        }
        if (last)
            TakePages(true);
    }

    const std::vector<std::string>& GetPages() const { return m_Pages; }

private:
    void TakePages(bool flush)
    {
        ogg_page page;
        while (flush ? ogg_stream_flush(&m_Stream, &page) : ogg_stream_pageout(&m_Stream, &page))
            m_Pages.emplace_back(std::string(reinterpret_cast<const char*>(page.header), page.header_len) +
                                 std::string(reinterpret_cast<const char*>(page.body), page.body_len));
    }

    int m_X, m_Y;
    int m_FrameWidth = 0, m_FrameHeight = 0;
    th_enc_ctx* m_Encoder = nullptr;
    ogg_stream_state m_Stream{};
    std::vector<std::string> m_Pages;
};

bool ReadJpeg(const char* path, Picture& picture)
{
    std::FILE* const in = std::fopen(path, "rb");
    if (!in) {
        std::perror(path);
        return false;
    }
    jpeg_decompress_struct decompress{};
    jpeg_error_mgr errors{};
    decompress.err = jpeg_std_error(&errors);
    jpeg_create_decompress(&decompress);
    jpeg_stdio_src(&decompress, in);
    jpeg_read_header(&decompress, TRUE);
    decompress.out_color_space = JCS_RGB;
    jpeg_start_decompress(&decompress);
    picture = Picture(static_cast<int>(decompress.output_width), static_cast<int>(decompress.output_height));
    std::vector<uint8_t> row(static_cast<size_t>(picture.width) * 3);
    while (decompress.output_scanline < decompress.output_height) {
        const int y = static_cast<int>(decompress.output_scanline);
        JSAMPROW rows[] = {row.data()};
        jpeg_read_scanlines(&decompress, rows, 1);
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = {row[x * 3] / 255.0, row[x * 3 + 1] / 255.0, row[x * 3 + 2] / 255.0};
    }
    jpeg_finish_decompress(&decompress);
    jpeg_destroy_decompress(&decompress);
    std::fclose(in);
    return true;
}

// The coverage (0..1) of a line of text set in the font at a pixel height, centred on `centreX` with its baseline
// at `baseline`.
Picture TitleCoverage(const char* fontPath, const char* text, int pixels, int width, int height, int centreX,
                      int baseline)
{
    Picture coverage(width, height);
    FT_Library library;
    FT_Face face;
    if (FT_Init_FreeType(&library) || FT_New_Face(library, fontPath, 0, &face)) {
        std::fprintf(stderr, "cannot read the font %s\n", fontPath);
        return coverage;
    }
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixels));
    int advance = 0;
    for (const char* c = text; *c; ++c)
        if (!FT_Load_Char(face, static_cast<FT_ULong>(*c), FT_LOAD_DEFAULT))
            advance += static_cast<int>(face->glyph->advance.x >> 6);
    int penX = centreX - advance / 2;
    for (const char* c = text; *c; ++c) {
        if (FT_Load_Char(face, static_cast<FT_ULong>(*c), FT_LOAD_RENDER))
            continue;
        const FT_GlyphSlot glyph = face->glyph;
        for (unsigned row = 0; row < glyph->bitmap.rows; ++row)
            for (unsigned column = 0; column < glyph->bitmap.width; ++column) {
                const int x = penX + glyph->bitmap_left + static_cast<int>(column);
                const int y = baseline - glyph->bitmap_top + static_cast<int>(row);
                if (x >= 0 && x < width && y >= 0 && y < height)
                    coverage.At(x, y).r = glyph->bitmap.buffer[row * static_cast<unsigned>(glyph->bitmap.pitch) + column] / 255.0;
            }
        penX += static_cast<int>(glyph->advance.x >> 6);
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
    return coverage;
}

Rgb Mix(const Rgb& a, const Rgb& b, double t)
{
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

bool WritePages(const std::string& path, const std::vector<std::string>& pages)
{
    return oggvorbis::WriteFile(path, pages);
}

bool MakeIntro(const char* path)
{
    constexpr int kWidth = 544, kHeight = 400, kFps = 15, kFrames = 48;
    Picture art(1, 1);
    if (!ReadJpeg("data/Channel.jpg", art))
        return false;
    const int artX = (kWidth - art.width) / 2, artY = (kHeight - art.height) / 2;
    const Picture title =
        TitleCoverage("data/Resources/Fonts/!default.ttf", "Tatterly", 54, kWidth, kHeight, kWidth / 2, 372);
    const Rgb backdrop{0.10, 0.04, 0.15}, gold{0.98, 0.80, 0.30}, shadow{0.08, 0.02, 0.10};

    TheoraWriter writer(kWidth, kHeight, 0, 0, kFps, 34, 0x1c0a);
    Picture frame(kWidth, kHeight);
    for (int i = 0; i < kFrames; ++i) {
        const double t = static_cast<double>(i) / kFps;
        const double light = Smooth(0.0, 0.6, t) * (1.0 - Smooth(2.7, 3.2, t));
        const double gleamAt = -250.0 + (t - 0.3) * 650.0;
        const double titleShown = Smooth(1.2, 1.9, t);
        const int rise = static_cast<int>(std::lround((1.0 - titleShown) * 12.0));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                const int ax = x - artX, ay = y - artY;
                Rgb c = ax >= 0 && ax < art.width && ay >= 0 && ay < art.height ? art.At(ax, ay) : backdrop;
                // A soft band of light sweeping across, leaning with the hanger's rails.
                const double band = std::exp(-std::pow((x + 0.5 * y - gleamAt) / 45.0, 2.0)) * 0.35;
                c = Mix(c, {1.0, 0.97, 0.88}, t < 1.9 ? band : 0.0);
                const int ty = std::min(kHeight - 1, y + rise);
                const double shade = y + 3 < kHeight && x >= 3 ? title.At(x - 3, std::min(kHeight - 1, ty - 3)).r : 0.0;
                c = Mix(c, shadow, shade * 0.8 * titleShown);
                c = Mix(c, gold, title.At(x, ty).r * titleShown);
                frame.At(x, y) = {c.r * light, c.g * light, c.b * light};
            }
        writer.AddFrame(frame, i == kFrames - 1);
    }
    return WritePages(path, writer.GetPages());
}

// The fixture's picture: the quadrants' colours turned round by `turn` places.
Picture Quadrants(int turn)
{
    const Rgb colours[] = {{0.78, 0.16, 0.16}, {0.16, 0.63, 0.24}, {0.20, 0.24, 0.78}, {0.90, 0.90, 0.90}};
    Picture picture(40, 30);
    for (int y = 0; y < picture.height; ++y)
        for (int x = 0; x < picture.width; ++x)
            picture.At(x, y) = colours[((y < 15 ? 0 : 2) + (x < 20 ? 0 : 1) + turn) % 4];
    return picture;
}

std::vector<std::string> QuadrantPages()
{
    TheoraWriter writer(40, 30, 4, 2, 1, 63, 0x7e57);
    for (int i = 0; i < 3; ++i)
        writer.AddFrame(Quadrants(i), i == 2);
    return writer.GetPages();
}

bool MakeFixtures()
{
    const std::vector<std::string> video = QuadrantPages();
    // A tenth of a second of a quiet tone in a Vorbis stream whose first page comes before the video's.
    std::vector<float> tone(2205);
    for (size_t i = 0; i < tone.size(); ++i)
        tone[i] = 0.25f * static_cast<float>(std::sin(2.0 * 3.14159265 * 441.0 * static_cast<double>(i) / 22050.0));
    const std::vector<std::string> sound = oggvorbis::EncodePages(tone, 1, 22050, 0.0f, 0x50d);
    std::vector<std::string> muxed = {sound.front(), video.front()};
    muxed.insert(muxed.end(), sound.begin() + 1, sound.end());
    muxed.insert(muxed.end(), video.begin() + 1, video.end());
    bool ok = WritePages("tests/fixtures/video/quadrants.ogg", video);
    ok = WritePages("tests/fixtures/video/vorbis_first.ogg", muxed) && ok;
    return WritePages("tests/fuzz/corpus/theora_video/quadrants.ogg", video) && ok;
}

} // namespace

int main()
{
    const bool intro = MakeIntro("data/Resources/corvane_video.ogg");
    const bool fixtures = MakeFixtures();
    return intro && fixtures ? 0 : 1;
}
