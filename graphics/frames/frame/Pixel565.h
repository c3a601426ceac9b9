#pragma once

#include <cstdint>
#include <cstring>

// A 16-bit (5-6-5) pixel at an address in a row of pixel bytes, read and written by copy: rows and spans may start
// at any byte, so the address need not be aligned for a uint16_t. Pixels are stored in the machine's byte order
// (little-endian on the machines the engine runs on).
inline uint16_t ReadPixel565(const uint8_t* address)
{
    uint16_t value = 0;
    std::memcpy(&value, address, sizeof value);
    return value;
}

inline void WritePixel565(uint8_t* address, uint16_t value)
{
    std::memcpy(address, &value, sizeof value);
}
