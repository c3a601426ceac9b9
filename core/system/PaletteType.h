#pragma once

#include <cstdint>

// What a palette's table holds; the number is the type stored with it.
enum class EPaletteType : int32_t {
    None = 0,
    Colours = 1,    // 256 colours of 3 bytes each, stored blue, green, red
    Remap = 2,      // 256 palette indices, one for each index
    Entries32 = 3,  // 256 entries of 4 bytes
    Table565 = 4,   // a byte for each 16-bit 5-6-5 colour key
    Table555 = 5,   // a byte for each 15-bit 5-5-5 colour key
    Nearest555 = 6, // as Table555, each byte found on first use from the linked palette; 0 means not yet known
    Table565Twin = 7, // built and read as Table565
};
