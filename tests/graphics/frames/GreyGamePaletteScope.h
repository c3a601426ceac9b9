#pragma once

#include "core/system/PaletteType.h"
#include "graphics/blit/GamePalette.h"
#include "graphics/frames/colours/Palette.h"

#include <cstdint>
#include <cstring>

// A game palette of greys, entry i being (i, i, i), for the lifetime of the scope; the colour conversions' inverse
// table is made again on both sides of it, so no test meets another's palette.
class GreyGamePaletteScope {
public:
    GreyGamePaletteScope()
    {
        CPalette& palette = GetGamePalette();
        palette.SetType(EPaletteType::Colours);
        for (int32_t i = 0; i < 256; ++i)
            std::memset(palette.GetData() + 3 * i, i, 3);
        ResetGamePaletteInverse();
    }
    ~GreyGamePaletteScope()
    {
        GetGamePalette().SetType(EPaletteType::None);
        ResetGamePaletteInverse();
    }
    GreyGamePaletteScope(const GreyGamePaletteScope&) = delete;
    GreyGamePaletteScope& operator=(const GreyGamePaletteScope&) = delete;

    // Makes entry `index` that colour (stored blue, green, red, as the palette keeps its colours).
    void SetEntry(int32_t index, uint8_t red, uint8_t green, uint8_t blue)
    {
        uint8_t* const entry = GetGamePalette().GetData() + 3 * index;
        entry[0] = blue;
        entry[1] = green;
        entry[2] = red;
        ResetGamePaletteInverse();
    }
};
