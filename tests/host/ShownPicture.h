#pragma once

// How much of a picture the display shows where the game draws it: what covers a sprite or a layout's picture (a
// window, a station's game over the floor, a button) hides its pixels.
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"

#include "GameScenario.h"

#include <cstdint>
#include <cstdlib>

// The share of the picture's opaque pixels that the display shows in their colour (within a few levels, for the
// device's rounding), the picture drawn with its hot spot at the point: 1 when the whole picture is in view, near 0
// when something covers it.
inline double ShownShareOf(CFrame& picture, int x, int y)
{
    CFrame alone;
    if (alone.Create(picture.GetWidth(), picture.GetHeight(), 32) == 0)
        return 0.0;
    alone.Clear();
    alone.BlitAt(picture, -picture.GetLeft(), -picture.GetTop(), GetBlitNormal());
    int opaque = 0;
    int shown = 0;
    for (int32_t row = 0; row < alone.GetHeight(); ++row)
        for (int32_t column = 0; column < alone.GetWidth(); ++column) {
            const uint32_t wanted = alone.GetPixel(column, row);
            if ((wanted >> 24) != 0xFF)
                continue;
            ++opaque;
            const uint32_t seen = ShownPixel(x + picture.GetLeft() + column, y + picture.GetTop() + row);
            bool near = true;
            for (const int shift : {0, 8, 16})
                near = near && std::abs(static_cast<int>((wanted >> shift) & 0xFF) -
                                        static_cast<int>((seen >> shift) & 0xFF)) <= 8;
            shown += near;
        }
    return opaque ? static_cast<double>(shown) / opaque : 0.0;
}
