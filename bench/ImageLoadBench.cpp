// Loading a 1024 x 768 picture as the game loads its frames: through the frame cache when the cache must be built
// (decode, filters, cache written and read back) and when it is there (cache read alone), beside libpng decoding
// the same file on its own. Reported in pixels per second, with each load's ratio to the bare decode measured in the
// same run.
#include "MedianTime.h"

#include "core/files/DataPath.h"
#include "graphics/frames/filters/FrameFilter.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"

#include <benchmark/benchmark.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr int32_t kWidth = 1024;
constexpr int32_t kHeight = 768;

void AppendBigEndian(std::string& out, uint32_t value)
{
    for (int32_t shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>(value >> shift));
}

void AppendChunk(std::string& out, const char* type, const std::string& data)
{
    AppendBigEndian(out, static_cast<uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    AppendBigEndian(out, static_cast<uint32_t>(
                             crc32(0, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()))));
}

// An RGBA picture with smooth colour, hard edges and soft alpha, as sprite art has.
std::string MakePng()
{
    std::string rows;
    for (int32_t y = 0; y < kHeight; ++y) {
        rows.push_back('\0');
        for (int32_t x = 0; x < kWidth; ++x) {
            const bool inside = ((x / 64) + (y / 64)) % 3 != 0;
            rows.push_back(static_cast<char>(x * 255 / kWidth));
            rows.push_back(static_cast<char>(y * 255 / kHeight));
            rows.push_back(static_cast<char>((x ^ y) & 0xFF));
            rows.push_back(static_cast<char>(inside ? 255 : (x + y) % 200));
        }
    }
    std::string compressed(compressBound(static_cast<uLong>(rows.size())), '\0');
    uLongf size = static_cast<uLongf>(compressed.size());
    compress2(reinterpret_cast<Bytef*>(compressed.data()), &size, reinterpret_cast<const Bytef*>(rows.data()),
              static_cast<uLong>(rows.size()), 6);
    compressed.resize(size);

    std::string header;
    AppendBigEndian(header, kWidth);
    AppendBigEndian(header, kHeight);
    header += std::string("\x08\x06\x00\x00\x00", 5);
    std::string png("\x89PNG\r\n\x1a\n", 8);
    AppendChunk(png, "IHDR", header);
    AppendChunk(png, "IDAT", compressed);
    AppendChunk(png, "IEND", "");
    return png;
}

// A data folder holding the picture, made once for the program.
class PictureFolder {
public:
    PictureFolder()
        : m_Root(std::filesystem::temp_directory_path() / ("tatterly_bench_" + std::to_string(std::chrono::steady_clock::now().time_since_epoch().count())))
    {
        std::filesystem::create_directories(m_Root / "Art");
        m_Png = MakePng();
        std::ofstream(m_Root / "Art" / "Picture.PNG", std::ios::binary) << m_Png;
        SetDataRoot(m_Root.string().c_str());
        SetDefaultBitDepth(32);
    }
    ~PictureFolder() { std::filesystem::remove_all(m_Root); }

    const std::string& GetPng() const { return m_Png; }
    void DropCache() const { std::filesystem::remove_all(m_Root / "Cache"); }

private:
    std::filesystem::path m_Root;
    std::string m_Png;
};

PictureFolder& GetPictureFolder()
{
    static PictureFolder folder;
    return folder;
}

bool LoadPicture()
{
    CFrameFilter chain;
    CFrame frame;
    return frame.Load("Art/", "Picture", &chain, 1, 0) && frame.GetWidth() == kWidth;
}

void DecodeWithLibpng(const std::string& png, std::vector<uint8_t>& pixels, benchmark::State& state)
{
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        state.SkipWithError("libpng refused the picture");
    image.format = PNG_FORMAT_BGRA;
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr))
        state.SkipWithError("libpng could not decode the picture");
    benchmark::DoNotOptimize(pixels.data());
}

constexpr int kTimings = 31;

// The processor time of `load`, over a few runs, each after `prepare` (not counted).
template <class Prepare, class Load>
double ProcessorSeconds(Prepare prepare, Load load)
{
    std::clock_t used = 0;
    for (int i = 0; i < kTimings; ++i) {
        prepare();
        const std::clock_t start = std::clock();
        load();
        used += std::clock() - start;
    }
    return static_cast<double>(used) / CLOCKS_PER_SEC;
}

// "cold/libpng": the cold load's time over the bare decode's (goal: 2 at most). The cache is written as every file
// is, made durable on the disk before it replaces the old one, and that wait is no work of the processor's:
// "cold/libpng cpu" is the same ratio in processor time.
void BM_FrameCacheCold(benchmark::State& state)
{
    const PictureFolder& folder = GetPictureFolder();
    for (auto _ : state) {
        state.PauseTiming();
        folder.DropCache();
        state.ResumeTiming();
        if (!LoadPicture())
            state.SkipWithError("the picture did not load");
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    const std::string& png = folder.GetPng();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    state.counters["cold/libpng"] = bench_timing::MedianRatio(
        kTimings, [&] { folder.DropCache(); }, [] { LoadPicture(); }, [] {},
        [&] { DecodeWithLibpng(png, pixels, state); });
    state.counters["cold/libpng cpu"] = ProcessorSeconds([&] { folder.DropCache(); }, [] { LoadPicture(); }) /
                                        ProcessorSeconds([] {}, [&] { DecodeWithLibpng(png, pixels, state); });
}
BENCHMARK(BM_FrameCacheCold)->Unit(benchmark::kMillisecond);

// "libpng/warm": how many times faster than the bare decode the warm load is (goal: 5 at least).
void BM_FrameCacheWarm(benchmark::State& state)
{
    GetPictureFolder();
    if (!LoadPicture())
        state.SkipWithError("the picture did not load");
    for (auto _ : state) {
        if (!LoadPicture())
            state.SkipWithError("the picture did not load");
    }
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
    const std::string& png = GetPictureFolder().GetPng();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    state.counters["libpng/warm"] = bench_timing::MedianRatio(
        kTimings, [] {}, [&] { DecodeWithLibpng(png, pixels, state); }, [] {}, [] { LoadPicture(); });
}
BENCHMARK(BM_FrameCacheWarm)->Unit(benchmark::kMillisecond);

void BM_LibpngDecode(benchmark::State& state)
{
    const std::string& png = GetPictureFolder().GetPng();
    std::vector<uint8_t> pixels(static_cast<size_t>(kWidth) * kHeight * 4);
    for (auto _ : state)
        DecodeWithLibpng(png, pixels, state);
    state.SetItemsProcessed(state.iterations() * kWidth * kHeight);
}
BENCHMARK(BM_LibpngDecode)->Unit(benchmark::kMillisecond);

} // namespace
