#pragma once

#include "graphics/frames/cache/RunLengthEncoder.h"
#include "graphics/frames/frame/FrameSettings.h"

#include <cstdint>

// For its life a test may change the process's switches for how frames are encoded and cached: run-length
// encoding, its fill threshold, compressed caches and JPEG caches. The switches before it come back at the end,
// however the test ends, so no later load encodes or caches the way this test asked.
class FrameEncodingScope {
public:
    FrameEncodingScope()
        : m_RunLength(GetRunLengthEncoding()), m_FillThreshold(GetFillThreshold()),
          m_Compression(GetFrameCompression()), m_NoJpegCache(GetNoJpegCache())
    {
    }
    ~FrameEncodingScope()
    {
        SetRunLengthEncoding(m_RunLength);
        SetFillThreshold(m_FillThreshold);
        SetFrameCompression(m_Compression);
        SetNoJpegCache(m_NoJpegCache);
    }
    FrameEncodingScope(const FrameEncodingScope&) = delete;
    FrameEncodingScope& operator=(const FrameEncodingScope&) = delete;

private:
    bool m_RunLength;
    int32_t m_FillThreshold;
    bool m_Compression;
    bool m_NoJpegCache;
};
