/*
 * Gives the tests direct access to 32-bit frames, whose pitch is counted in pixels, and builds
 * closed rectangles to draw.
 */
#pragma once

#include "graphics/blit/shapes/Shape2D.h"
#include "graphics/frames/frame/Frame.h"

#include <cstdint>
#include <cstring>

// Raw 32-bit pixels of the frames the shape renderers draw into, and the shapes the tests draw.
inline void FillFrame(CFrame& frame, uint32_t value)
{
    // Only the visible width is written; a pitch larger than the width leaves its extra pixels as
    // they were.
    for (int32_t y = 0; y < frame.GetHeight(); ++y)
        for (int32_t x = 0; x < frame.GetWidth(); ++x)
            std::memcpy(frame.GetPixels() + 4 * (y * frame.GetPitch() + x), &value, 4);
}

// Nothing checks the coordinates, so they have to lie inside the frame.
inline uint32_t PixelAt(const CFrame& frame, int32_t px, int32_t py)
{
    uint32_t value = 0;
    std::memcpy(&value, frame.GetPixels() + 4 * (py * frame.GetPitch() + px), 4);
    return value;
}

inline Corvane::CShape2D MakeRectangle(float left, float top, float right, float bottom)
{
    Corvane::CShape2D shape(1, 10);
    shape.MoveTo(left, top);
    shape.LineTo(right, top);
    shape.LineTo(right, bottom);
    shape.LineTo(left, bottom);
    shape.ClosePath();
    return shape;
}
