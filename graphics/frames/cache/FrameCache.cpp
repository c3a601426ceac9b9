#include "graphics/frames/cache/FrameCache.h"

#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "core/files/PathRoutines.h"
#include "core/memory/CompressedBlock.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/images/FrameImageIO.h"
#include "graphics/frames/images/JPEGFileIO.h"

#include <emmintrin.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <new>
#include <vector>

namespace {

// The cache's compressed planes are zlib streams; readers take a stream of any level and writer. Whether the
// lossless form is kept is decided on its size at zlib's level 9, the size the choice between the forms was tuned
// on, so that flat art whose planes beat the JPEG stays exact. zlib's level 9 takes many times the time of a picture's
// decode, so the planes are first compressed by libdeflate at its level 5, in less time than zlib's fastest level
// takes and to a size between zlib's levels 6 and 7: planes that fit the bound that way would fit at zlib's level 9,
// and that stream is stored. Only planes that do not are tried at zlib's level 9, which stops as soon as its stream
// passes the bound, and that trial decides. libdeflate's level 6 makes a stream some 5% smaller in some 12% more
// time, and no picture of the game's content keeps another form for the difference.
constexpr int kQuickLosslessLevel = 5;
constexpr int kDecidingLosslessLevel = 9;
// The alpha plane of the lossy form, at the fast level.
constexpr int kAlphaLevel = 1;
constexpr uint8_t kLosslessForm = 1;
constexpr uint8_t kLossyForm = 0;

void AppendInt32(std::vector<uint8_t>& out, int32_t value)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    out.insert(out.end(), bytes, bytes + 4);
}

// One channel of four pixels (at `shift` bits) in each 32-bit lane, packed into sixteen bytes.
__m128i PackChannel(const __m128i (&pixels)[4], int shift)
{
    const __m128i low = _mm_set1_epi32(0xFF);
    const auto lane = [&](int i) { return _mm_and_si128(_mm_srli_epi32(pixels[i], shift), low); };
    return _mm_packus_epi16(_mm_packs_epi32(lane(0), lane(1)), _mm_packs_epi32(lane(2), lane(3)));
}

// Sixteen bytes less the sixteen before each, the first less the last byte of `previous`.
__m128i Deltas(__m128i values, __m128i previous)
{
    return _mm_sub_epi8(values, _mm_or_si128(_mm_slli_si128(values, 1), _mm_srli_si128(previous, 15)));
}

// The four planes in the stored order red, green, blue, alpha, in one pass over the pixels: sixteen pixels a step
// are split into their channels and delta-coded together.
void ExtractDeltaPlanes(const CFrame& frame, uint8_t* planes)
{
    const int32_t width = frame.GetWidth();
    const int32_t height = frame.GetHeight();
    if (width == 0)
        return;
    const size_t plane = static_cast<size_t>(width) * height;
    uint8_t* const to[4] = {planes, planes + plane, planes + plane * 2, planes + plane * 3};
    constexpr int kShifts[4] = {16, 8, 0, 24};
    constexpr int32_t kChannels[4] = {2, 1, 0, 3};
    __m128i previous[4] = {_mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128(), _mm_setzero_si128()};
    size_t at = 0;
    for (int32_t y = 0; y < height; ++y) {
        const uint8_t* const row = frame.GetPixels() + static_cast<size_t>(frame.GetRowOffsets()[y]) * 4;
        int32_t x = 0;
        for (; x + 16 <= width; x += 16, at += 16) {
            const auto* const from = reinterpret_cast<const __m128i*>(row + 4 * static_cast<size_t>(x));
            const __m128i pixels[4] = {_mm_loadu_si128(from), _mm_loadu_si128(from + 1), _mm_loadu_si128(from + 2),
                                       _mm_loadu_si128(from + 3)};
            for (int32_t i = 0; i < 4; ++i) {
                const __m128i values = PackChannel(pixels, kShifts[i]);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to[i] + at), Deltas(values, previous[i]));
                previous[i] = values;
            }
        }
        for (; x < width; ++x, ++at)
            for (int32_t i = 0; i < 4; ++i) {
                const uint8_t value = row[4 * x + kChannels[i]];
                to[i][at] = static_cast<uint8_t>(value - static_cast<uint8_t>(_mm_extract_epi16(previous[i], 7) >> 8));
                previous[i] = _mm_insert_epi16(previous[i], value << 8, 7);
            }
    }
}

// The largest lossless form kept beside a lossy form of the size: the lossy one must save five per cent and 200
// bytes to be chosen.
uint64_t LargestKeptLosslessForm(uint64_t lossy)
{
    return static_cast<uint64_t>(std::floor((static_cast<double>(lossy) + 200.0) * 100.0 / 95.0));
}

// The bytes of the lossless form beside its block: the form byte, then the width and the height.
constexpr uint64_t kLosslessFormBytesBesideBlock = 1 + 4 + 4;

// Makes one frame's cache data, in an order that keeps little memory at once: the JPEG (whose coder holds the whole
// picture's coefficients) is made and its buffer gone before the four delta-coded planes are made, and those serve
// both forms, the lossy form's alpha plane being the fourth. The lossy form is finished first: its size bounds the
// lossless form that would still be kept, and the lossless compression stops at that bound or is refused past it.
// The builder owns the planes.
class CCacheDataBuilder {
public:
    explicit CCacheDataBuilder(const CFrame& frame);

    // The chosen form into `data`: the lossy one only where `lossyAllowed` and it is smaller by the margin.
    bool Build(int32_t jpegQuality, bool lossyAllowed, std::vector<uint8_t>& data, bool& lossless);

private:
    // Form 0 is the picture as a JPEG behind its int32 size (counting the size word itself), then the alpha plane.
    // Its start, the form byte, the size and the JPEG, into `out`; false when no JPEG was made.
    bool BeginLossyForm(int32_t jpegQuality, std::vector<uint8_t>& out) const;
    // The alpha plane after that start; false when its block was not made.
    bool EndLossyForm(std::vector<uint8_t>& out) const;
    // Form 1 around the planes' block.
    void MakeLosslessForm(const std::vector<uint8_t>& block, std::vector<uint8_t>& out) const;

    const CFrame& m_Frame;
    const size_t m_PlaneSize;
    std::unique_ptr<uint8_t[]> m_Planes;
};

CCacheDataBuilder::CCacheDataBuilder(const CFrame& frame)
    : m_Frame(frame), m_PlaneSize(static_cast<size_t>(frame.GetWidth()) * frame.GetHeight())
{
}

bool CCacheDataBuilder::Build(int32_t jpegQuality, bool lossyAllowed, std::vector<uint8_t>& data, bool& lossless)
{
    lossless = false;
    if (m_PlaneSize * 4 > UINT32_MAX)
        return false;
    std::vector<uint8_t> lossyForm;
    const bool jpegMade = lossyAllowed && BeginLossyForm(jpegQuality, lossyForm);
    // Every byte of the planes is written before it is read.
    m_Planes.reset(new (std::nothrow) uint8_t[std::max<size_t>(m_PlaneSize * 4, 1)]);
    if (!m_Planes)
        return false;
    ExtractDeltaPlanes(m_Frame, m_Planes.get());
    const bool lossyMade = jpegMade && EndLossyForm(lossyForm);
    const uint64_t largestLossless = lossyMade ? LargestKeptLosslessForm(lossyForm.size()) : UINT64_MAX;
    // A lossless form made within the bound is the one kept: the quick stream where it fits, else the deciding
    // level's, which stops as soon as it passes the bound.
    const auto size = static_cast<uint32_t>(m_PlaneSize * 4);
    std::vector<uint8_t> kept;
    lossless = largestLossless >= kLosslessFormBytesBesideBlock &&
               (BuildQuickCompressedBlock(m_Planes.get(), size, kQuickLosslessLevel, kept,
                                          largestLossless - kLosslessFormBytesBesideBlock) ||
                BuildCompressedBlock(m_Planes.get(), size, kDecidingLosslessLevel, kept,
                                     largestLossless - kLosslessFormBytesBesideBlock));
    if (lossless)
        MakeLosslessForm(kept, data);
    else if (lossyMade)
        data = std::move(lossyForm);
    return lossless || lossyMade;
}

bool CCacheDataBuilder::BeginLossyForm(int32_t jpegQuality, std::vector<uint8_t>& out) const
{
    // The JPEG's buffer goes as soon as its bytes are in the form, before the planes take their memory.
    CFile jpeg;
    jpeg.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    if (!WriteJpeg(m_Frame, jpeg, jpegQuality))
        return false;
    const auto& bytes = *static_cast<const CMemFileBuf*>(jpeg.GetBuffer());
    if (bytes.GetSize() > INT32_MAX - 4)
        return false;
    out.push_back(kLossyForm);
    AppendInt32(out, static_cast<int32_t>(bytes.GetSize() + 4));
    out.insert(out.end(), bytes.GetData(), bytes.GetData() + bytes.GetSize());
    return true;
}

bool CCacheDataBuilder::EndLossyForm(std::vector<uint8_t>& out) const
{
    std::vector<uint8_t> block;
    if (!BuildCompressedBlock(m_Planes.get() + m_PlaneSize * 3, static_cast<uint32_t>(m_PlaneSize), kAlphaLevel,
                              block))
        return false;
    out.insert(out.end(), block.begin(), block.end());
    return true;
}

void CCacheDataBuilder::MakeLosslessForm(const std::vector<uint8_t>& block, std::vector<uint8_t>& out) const
{
    out.clear();
    out.reserve(block.size() + kLosslessFormBytesBesideBlock);
    out.push_back(kLosslessForm);
    out.insert(out.end(), block.begin(), block.end());
    AppendInt32(out, m_Frame.GetWidth());
    AppendInt32(out, m_Frame.GetHeight());
}

// The running sums of sixteen delta-coded bytes that follow `sum`, in four shifted adds; `sum` becomes the last.
__m128i RunningSums(__m128i deltas, uint8_t& sum)
{
    __m128i sums = _mm_add_epi8(deltas, _mm_slli_si128(deltas, 1));
    sums = _mm_add_epi8(sums, _mm_slli_si128(sums, 2));
    sums = _mm_add_epi8(sums, _mm_slli_si128(sums, 4));
    sums = _mm_add_epi8(sums, _mm_slli_si128(sums, 8));
    sums = _mm_add_epi8(sums, _mm_set1_epi8(static_cast<char>(sum)));
    sum = static_cast<uint8_t>(_mm_extract_epi16(sums, 7) >> 8);
    return sums;
}

bool ReadLosslessForm(CFile& file, CFrame& frame)
{
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> planes = ReadZlibBlock(file, size);
    int32_t width = 0;
    int32_t height = 0;
    if (!planes || !file.ReadInt(width) || !file.ReadInt(height))
        return false;
    if (width < 0 || height < 0 || width > 0xFFFF || height > 0xFFFF)
        return false;
    const uint64_t plane = static_cast<uint64_t>(width) * static_cast<uint64_t>(height);
    if (plane * 4 != size)
        return false;
    if (frame.Create(width, height, 32) == 0 && plane != 0)
        return false;
    if (plane == 0)
        return true;
    // The delta coding is undone as the planes are woven into pixels.
    const uint8_t* const red = planes.get();
    const uint8_t* const green = red + plane;
    const uint8_t* const blue = green + plane;
    const uint8_t* const alpha = blue + plane;
    uint8_t* pixel = frame.GetPixels();
    uint8_t sums[4] = {0, 0, 0, 0};
    uint64_t i = 0;
    // Sixteen pixels a step: the running sums of each plane's sixteen deltas, then the four planes interleaved.
    for (; i + 16 <= plane; i += 16, pixel += 64) {
        const auto load = [i](const uint8_t* from) {
            return _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + i));
        };
        const __m128i blues = RunningSums(load(blue), sums[0]);
        const __m128i greens = RunningSums(load(green), sums[1]);
        const __m128i reds = RunningSums(load(red), sums[2]);
        const __m128i alphas = RunningSums(load(alpha), sums[3]);
        const __m128i blueGreenLow = _mm_unpacklo_epi8(blues, greens);
        const __m128i blueGreenHigh = _mm_unpackhi_epi8(blues, greens);
        const __m128i redAlphaLow = _mm_unpacklo_epi8(reds, alphas);
        const __m128i redAlphaHigh = _mm_unpackhi_epi8(reds, alphas);
        auto* const to = reinterpret_cast<__m128i*>(pixel);
        _mm_storeu_si128(to, _mm_unpacklo_epi16(blueGreenLow, redAlphaLow));
        _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(blueGreenLow, redAlphaLow));
        _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(blueGreenHigh, redAlphaHigh));
        _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(blueGreenHigh, redAlphaHigh));
    }
    for (; i < plane; ++i, pixel += 4) {
        sums[0] = static_cast<uint8_t>(sums[0] + blue[i]);
        sums[1] = static_cast<uint8_t>(sums[1] + green[i]);
        sums[2] = static_cast<uint8_t>(sums[2] + red[i]);
        sums[3] = static_cast<uint8_t>(sums[3] + alpha[i]);
        std::memcpy(pixel, sums, 4);
    }
    return true;
}

// The delta-coded alpha plane, undone row by row into the decoded JPEG's rows.
struct SAlphaRows {
    const uint8_t* m_Plane;
    uint64_t m_Size;
    uint8_t m_Sum;
};

void PutAlphaRow(uint8_t* row, int32_t y, int32_t width, void* context)
{
    auto* const rows = static_cast<SAlphaRows*>(context);
    if ((static_cast<uint64_t>(y) + 1) * static_cast<uint64_t>(width) > rows->m_Size)
        return;
    const uint8_t* const deltas = rows->m_Plane + static_cast<size_t>(y) * static_cast<size_t>(width);
    uint8_t sum = rows->m_Sum;
    int32_t x = 0;
    // Sixteen pixels a step, each sum moved to the top byte of its pixel.
    const __m128i zero = _mm_setzero_si128();
    const __m128i colour = _mm_set1_epi32(0x00FFFFFF);
    for (; x + 16 <= width; x += 16) {
        const __m128i sums = RunningSums(_mm_loadu_si128(reinterpret_cast<const __m128i*>(deltas + x)), sum);
        const __m128i low = _mm_unpacklo_epi8(zero, sums);
        const __m128i high = _mm_unpackhi_epi8(zero, sums);
        const __m128i alphas[4] = {_mm_unpacklo_epi16(zero, low), _mm_unpackhi_epi16(zero, low),
                                   _mm_unpacklo_epi16(zero, high), _mm_unpackhi_epi16(zero, high)};
        for (int32_t i = 0; i < 4; ++i) {
            auto* const pixels = reinterpret_cast<__m128i*>(row + 4 * (x + 4 * i));
            _mm_storeu_si128(pixels, _mm_or_si128(_mm_and_si128(_mm_loadu_si128(pixels), colour), alphas[i]));
        }
    }
    for (; x < width; ++x) {
        sum = static_cast<uint8_t>(sum + deltas[x]);
        row[4 * x + 3] = sum;
    }
    rows->m_Sum = sum;
}

bool ReadLossyForm(CFile& file, CFrame& frame)
{
    const int32_t start = file.GetPosition();
    int32_t size = 0;
    if (!file.ReadInt(size) || size < 4 || static_cast<uint32_t>(size) > file.GetSize() - static_cast<uint32_t>(start))
        return false;
    std::vector<uint8_t> jpeg(static_cast<size_t>(size) - 4);
    if (file.Read(jpeg.data(), static_cast<uint32_t>(jpeg.size())) != jpeg.size())
        return false;
    // The alpha plane follows the JPEG; it is read first, so that each row takes its alpha as soon as it is
    // decoded, while it is still in the cache.
    int32_t width = 0;
    int32_t height = 0;
    uint32_t alphaSize = 0;
    const std::unique_ptr<uint8_t[]> alpha = ReadZlibBlock(file, alphaSize);
    if (!alpha || !ReadJpegSize(jpeg.data(), jpeg.size(), width, height) ||
        alphaSize != static_cast<uint64_t>(width) * static_cast<uint64_t>(height))
        return false;
    SAlphaRows rows{alpha.get(), alphaSize, 0};
    CFrame picture;
    if (!ReadJpegFromMemory(picture, jpeg.data(), jpeg.size(), 32, &PutAlphaRow, &rows) ||
        picture.GetWidth() != width || picture.GetHeight() != height)
        return false;
    frame.TakeStorage(picture);
    return true;
}

} // namespace

bool GetFrameCachePath(const char* folder, const char* name, CJString& path)
{
    path.Empty();
    if (!IsContainedPath(folder, true) || !IsContainedPath(name, false))
        return false;
    // Folders come with or without their closing separator; the cache path has one between each part, so archive
    // members, which are found by exact name, match.
    CJString trimmed(folder);
    int length = trimmed.GetLength();
    while (length > 0 && (trimmed.GetAt(length - 1) == '/' || trimmed.GetAt(length - 1) == '\\'))
        --length;
    trimmed = trimmed.Left(length);
    if (trimmed.IsEmpty())
        path.Format("%s/%s.Frame", GetCacheFolderName(), name);
    else
        path.Format("%s/%s/%s.Frame", GetCacheFolderName(), trimmed.GetText(), name);
    return true;
}

void DeltaEncodePlane(uint8_t* plane, uint32_t size)
{
    for (uint32_t i = size; i > 1; --i)
        plane[i - 1] = static_cast<uint8_t>(plane[i - 1] - plane[i - 2]);
}

void DeltaDecodePlane(uint8_t* plane, uint32_t size)
{
    for (uint32_t i = 1; i < size; ++i)
        plane[i] = static_cast<uint8_t>(plane[i] + plane[i - 1]);
}

bool PrefersLosslessCache(uint32_t lossless, uint32_t lossy)
{
    return lossless <= LargestKeptLosslessForm(lossy);
}

bool CFrame::WriteCacheData(CFile& file, int32_t jpegQuality, bool lossless, bool* storedExactly) const
{
    // A frame without pixels is cached as an empty picture; any other must be plain 32 bits.
    if (HasPixels() && (GetBitDepth() != 32 || IsRunLength()))
        return false;
    const bool lossyAllowed = !GetNoJpegCache() && !lossless && HasPixels();
    CCacheDataBuilder builder(*this);
    std::vector<uint8_t> data;
    bool keptLossless = false;
    if (!builder.Build(jpegQuality, lossyAllowed, data, keptLossless))
        return false;
    if (storedExactly)
        *storedExactly = keptLossless;
    const auto size = static_cast<uint32_t>(data.size());
    return file.Write(data.data(), size) == size;
}

bool CFrame::ReadCacheData(CFile& file)
{
    FreeStorage();
    RemovePalette();
    uint8_t form = 0;
    if (!file.ReadByte(form))
        return false;
    bool ok = false;
    if (form == kLosslessForm)
        ok = ReadLosslessForm(file, *this);
    else if (form == kLossyForm)
        ok = ReadLossyForm(file, *this);
    if (!ok)
        FreeStorage();
    return ok;
}

bool CFrame::SaveCache(const char* folder, const char* name, int32_t jpegQuality, bool lossless, bool* storedExactly)
{
    CJString path;
    if (!GetFrameCachePath(folder, name, path))
        return false;
    // Any frame but a plain 32-bit one is written through a plain 32-bit copy.
    CFrame copy;
    const CFrame* plain = this;
    if (!HasPixels() || GetBitDepth() != 32 || IsRunLength()) {
        if (!CopyIntoPlainFrame(*this, 32, copy) && HasPixels())
            return false;
        plain = &copy;
    }
    // The whole file is made in memory first: the disk sees it only complete, and a failure leaves the old cache.
    CFile memory;
    memory.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    if (!memory.WriteInt(GetLeft()) || !memory.WriteInt(GetTop()) ||
        !plain->WriteCacheData(memory, jpegQuality, lossless, storedExactly))
        return false;
    const auto* const buffer = static_cast<const CMemFileBuf*>(memory.GetBuffer());
    CFile file;
    if (!file.Open(path.GetText(), kOpenCreate | kOpenWrite | kOpenMakeFolders))
        return false;
    const bool written = file.Write(buffer->GetData(), buffer->GetSize()) == buffer->GetSize();
    // Only a close that succeeds has replaced the old cache.
    return file.Close() && written;
}

bool CFrame::LoadCache(const char* folder, const char* name)
{
    CJString path;
    if (!GetFrameCachePath(folder, name, path))
        return false;
    CFile file;
    if (!file.Open(path.GetText(), kOpenRead))
        return false;
    int32_t left = 0;
    int32_t top = 0;
    if (!file.ReadInt(left) || !file.ReadInt(top)) {
        FreeStorage();
        return false;
    }
    const bool ok = ReadCacheData(file);
    SetCornerOffset(left, top);
    return ok;
}
