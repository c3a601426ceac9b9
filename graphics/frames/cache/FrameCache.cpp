#include "graphics/frames/cache/FrameCache.h"

#include "core/files/DataPath.h"
#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "core/memory/CompressedBlock.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "graphics/frames/images/FrameImageIO.h"
#include "graphics/frames/images/JPEGFileIO.h"

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

namespace {

// zlib level of the cache's compressed planes.
constexpr int kCacheCompression = 9;
constexpr uint8_t kLosslessForm = 1;
constexpr uint8_t kLossyForm = 0;

// One component of a data path that stays where it is put: not empty of meaning (".."), not a drive or a root.
bool IsContainedPath(const char* path, bool mayBeEmpty)
{
    if (!path || (!path[0] && !mayBeEmpty))
        return false;
    if (path[0] == '/' || path[0] == '\\' || std::strchr(path, ':'))
        return false;
    const char* start = path;
    for (const char* at = path;; ++at) {
        if (*at == '/' || *at == '\\' || *at == 0) {
            if (at - start == 2 && start[0] == '.' && start[1] == '.')
                return false;
            if (*at == 0)
                return true;
            start = at + 1;
        }
    }
}

void AppendInt32(std::vector<uint8_t>& out, int32_t value)
{
    uint8_t bytes[4];
    std::memcpy(bytes, &value, 4);
    out.insert(out.end(), bytes, bytes + 4);
}

// Plane `channel` (0 blue, 1 green, 2 red, 3 alpha) of a plain 32-bit frame, row by row without gaps.
void ExtractChannel(const CFrame& frame, int32_t channel, uint8_t* to)
{
    const int32_t width = frame.GetWidth();
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        const uint8_t* row = frame.GetPixels() + static_cast<size_t>(frame.GetRowOffsets()[y]) * 4;
        for (int32_t x = 0; x < width; ++x)
            *to++ = row[4 * x + channel];
    }
}

bool BuildLosslessForm(const CFrame& frame, std::vector<uint8_t>& out)
{
    const size_t plane = static_cast<size_t>(frame.GetWidth()) * frame.GetHeight();
    if (plane * 4 > UINT32_MAX)
        return false;
    // Stored red, green, blue, alpha; the pixel bytes are blue, green, red, alpha.
    const int32_t channels[] = {2, 1, 0, 3};
    std::vector<uint8_t> planes(plane * 4);
    for (int32_t i = 0; i < 4; ++i) {
        ExtractChannel(frame, channels[i], planes.data() + plane * i);
        DeltaEncodePlane(planes.data() + plane * i, static_cast<uint32_t>(plane));
    }
    std::vector<uint8_t> block;
    if (!BuildCompressedBlock(planes.data(), static_cast<uint32_t>(planes.size()), kCacheCompression, block))
        return false;
    out.push_back(kLosslessForm);
    out.insert(out.end(), block.begin(), block.end());
    AppendInt32(out, frame.GetWidth());
    AppendInt32(out, frame.GetHeight());
    return true;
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
    for (int32_t i = 0; i < 4; ++i)
        DeltaDecodePlane(planes.get() + plane * i, static_cast<uint32_t>(plane));
    frame.Create(width, height, 32);
    if (plane == 0)
        return true;
    if (!frame.HasPixels())
        return false;
    const uint8_t* const red = planes.get();
    const uint8_t* const green = red + plane;
    const uint8_t* const blue = green + plane;
    const uint8_t* const alpha = blue + plane;
    uint8_t* pixel = frame.GetPixels();
    for (uint64_t i = 0; i < plane; ++i, pixel += 4) {
        pixel[0] = blue[i];
        pixel[1] = green[i];
        pixel[2] = red[i];
        pixel[3] = alpha[i];
    }
    return true;
}

// Form 0: the picture as a JPEG behind its int32 size (counting the size word itself), then the alpha plane.
bool BuildLossyForm(const CFrame& frame, int32_t quality, std::vector<uint8_t>& out)
{
    CFile jpeg;
    jpeg.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    if (!WriteJpeg(frame, jpeg, quality))
        return false;
    const auto* const buffer = static_cast<const CMemFileBuf*>(jpeg.GetBuffer());
    const size_t plane = static_cast<size_t>(frame.GetWidth()) * frame.GetHeight();
    std::vector<uint8_t> alpha(plane);
    ExtractChannel(frame, 3, alpha.data());
    DeltaEncodePlane(alpha.data(), static_cast<uint32_t>(plane));
    std::vector<uint8_t> block;
    if (buffer->GetSize() > INT32_MAX - 4 ||
        !BuildCompressedBlock(alpha.data(), static_cast<uint32_t>(plane), kCacheCompression, block))
        return false;
    out.push_back(kLossyForm);
    AppendInt32(out, static_cast<int32_t>(buffer->GetSize() + 4));
    out.insert(out.end(), buffer->GetData(), buffer->GetData() + buffer->GetSize());
    out.insert(out.end(), block.begin(), block.end());
    return true;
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
    CFrame picture;
    if (!ReadJpegFromMemory(picture, jpeg.data(), jpeg.size()))
        return false;
    uint32_t alphaSize = 0;
    const std::unique_ptr<uint8_t[]> alpha = ReadZlibBlock(file, alphaSize);
    const uint64_t plane = static_cast<uint64_t>(picture.GetWidth()) * picture.GetHeight();
    if (!alpha || alphaSize != plane || !CopyIntoPlainFrame(picture, 32, frame))
        return false;
    DeltaDecodePlane(alpha.get(), alphaSize);
    for (int32_t y = 0; y < frame.GetHeight(); ++y) {
        uint8_t* row = frame.GetPixels() + static_cast<size_t>(frame.GetRowOffsets()[y]) * 4;
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            row[4 * x + 3] = alpha[static_cast<size_t>(y) * frame.GetWidth() + x];
    }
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
    return static_cast<double>(lossless) <= (static_cast<double>(lossy) + 200.0) * 100.0 / 95.0;
}

bool CFrame::WriteCacheData(CFile& file, int32_t jpegQuality, bool lossless) const
{
    // A frame without pixels is cached as an empty picture; any other must be plain 32 bits.
    if (HasPixels() && (GetBitDepth() != 32 || IsRunLength()))
        return false;
    std::vector<uint8_t> losslessForm;
    if (!BuildLosslessForm(*this, losslessForm))
        return false;
    const bool lossyAllowed = !GetNoJpegCache() && !lossless && HasPixels();
    std::vector<uint8_t> lossyForm;
    const bool lossyMade = lossyAllowed && BuildLossyForm(*this, jpegQuality, lossyForm);
    const bool keepLossless =
        !lossyMade || PrefersLosslessCache(static_cast<uint32_t>(losslessForm.size()),
                                           static_cast<uint32_t>(lossyForm.size()));
    const std::vector<uint8_t>& chosen = keepLossless ? losslessForm : lossyForm;
    const auto size = static_cast<uint32_t>(chosen.size());
    return file.Write(chosen.data(), size) == size;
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

bool CFrame::SaveCache(const char* folder, const char* name, int32_t jpegQuality, bool lossless)
{
    CJString path;
    if (!GetFrameCachePath(folder, name, path))
        return false;
    CFrame copy;
    if (!CopyIntoPlainFrame(*this, 32, copy) && HasPixels())
        return false;
    // The whole file is made in memory first: the disk sees it only complete, and a failure leaves the old cache.
    CFile memory;
    memory.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    if (!memory.WriteInt(GetLeft()) || !memory.WriteInt(GetTop()) ||
        !copy.WriteCacheData(memory, jpegQuality, lossless))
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
