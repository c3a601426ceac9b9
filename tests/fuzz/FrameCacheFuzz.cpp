#include "FuzzTargets.h"

#include "core/files/File.h"
#include "core/files/MemFileBuf.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

constexpr uint32_t kLargestFrmPlane = 16000000;
// Frames drawn after a read are kept small enough that every input runs quickly.
constexpr int64_t kMostDrawnPixels = 1 << 20;

void OpenBytes(CFile& file, const uint8_t* data, size_t size)
{
    file.AttachBuffer(std::make_unique<CMemFileBuf>(data, static_cast<uint32_t>(size)), kOpenRead);
}

bool SamePixels(const CFrame& a, const CFrame& b)
{
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    for (int32_t y = 0; y < a.GetHeight(); ++y)
        for (int32_t x = 0; x < a.GetWidth(); ++x)
            if (a.GetPixel(x + a.GetLeft(), y + a.GetTop()) != b.GetPixel(x + b.GetLeft(), y + b.GetTop()))
                return false;
    return true;
}

// Cache data that reads must write back and read again as the same picture.
void ReadAsCacheData(const uint8_t* data, size_t size)
{
    CFile file;
    OpenBytes(file, data, size);
    CFrame frame;
    if (!frame.ReadCacheData(file))
        return;
    CFile copy;
    copy.AttachBuffer(std::make_unique<CMemFileBuf>(), kOpenRead | kOpenWrite);
    CFrame again;
    if (!frame.WriteCacheData(copy, 80, true) || !copy.Seek(0) || !again.ReadCacheData(copy) ||
        !SamePixels(frame, again))
        std::abort();
}

// A record that reads is drawn, so its planes and row tables are walked by the drawing code too.
void ReadAsFrameRecord(const uint8_t* data, size_t size)
{
    if (size < CFrame::kFrmHeaderSize)
        return;
    // Plane sizes above the limit end the process with a fatal report, by design.
    for (int32_t i = 0; i < 5; ++i) {
        uint32_t planeSize = 0;
        std::memcpy(&planeSize, data + 16 + 4 * i, 4);
        if (planeSize > kLargestFrmPlane)
            return;
    }
    CFile file;
    OpenBytes(file, data, size);
    CFrame frame;
    if (!frame.ReadFrm(file) || int64_t{frame.GetWidth()} * frame.GetHeight() > kMostDrawnPixels)
        return;
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            frame.GetPixel(x + frame.GetLeft(), y + frame.GetTop());
    CFrame target;
    // A frame the cache read is one a frame of its size can be made for.
    if (target.Create(frame.GetWidth(), frame.GetHeight(), 32) == 0 && frame.GetWidth() > 0 && frame.GetHeight() > 0)
        std::abort();
    target.BlitAt(frame, -frame.GetLeft(), -frame.GetTop(), GetBlitTrans());
}

} // namespace

int FuzzFrameCache(const uint8_t* data, size_t size)
{
    if (size > kFrameCacheLargestInput)
        return 0;
    ReadAsCacheData(data, size);
    ReadAsFrameRecord(data, size);
    return 0;
}
