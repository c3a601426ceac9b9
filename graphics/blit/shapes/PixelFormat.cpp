/*
 * Guards the hand-over of engine frames and colours to AGG: a frame has to pass several checks
 * before its pixels are attached, and packed colours are split into AGG's channel record.
 */
#include "graphics/blit/shapes/PixelFormat.h"

#include "graphics/frames/frame/FrameInterface.h"

#include <cstdlib>

bool AttachRenderingBuffer(agg::rendering_buffer& buffer, const CFrameInterface& frame)
{
    uint8_t* const pixels = frame.GetPixels();
    // Pitch counts pixels and may be negative, hence the absolute value.
    if (!pixels || frame.GetBitDepth() != 32 || (frame.GetFlags() & FrameRunLength) != 0 || frame.GetWidth() <= 0 ||
        frame.GetHeight() <= 0 || std::abs(frame.GetPitch()) < frame.GetWidth())
        return false;
    buffer.attach(pixels, static_cast<unsigned>(frame.GetWidth()), static_cast<unsigned>(frame.GetHeight()),
                  frame.GetBytesPerPixel() * frame.GetPitch());
    return true;
}

agg::rgba8 ToAggColor(uint32_t packed)
{
    auto channel = [packed](int32_t shift) {
        const double unit = static_cast<double>((packed >> shift) & 0xFF) / 255.0;
        return static_cast<agg::int8u>(static_cast<int32_t>(unit * 255.0 + 0.5));
    };
    // The record takes red first and alpha last: 0x80FF4020 gives 0xFF, 0x40, 0x20, 0x80.
    return agg::rgba8(channel(16), channel(8), channel(0), channel(24));
}
