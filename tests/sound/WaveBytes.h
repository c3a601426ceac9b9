/*
 * Builds RIFF/WAVE files in memory as byte strings, from the inside out: samples and format fields
 * become chunk bodies, Chunk puts an id and a size before a body, and Riff wraps the joined
 * chunks.
 */
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// WAVE files made in code for the sound tests.
namespace wavebytes {

inline std::string U16(uint32_t value)
{
    // Low byte first, whatever the host's own order; higher bits are dropped.
    return std::string{static_cast<char>(value & 0xFF), static_cast<char>((value >> 8) & 0xFF)};
}

inline std::string U32(uint32_t value)
{
    return U16(value & 0xFFFF) + U16(value >> 16);
}

inline std::string Chunk(const char* id, const std::string& body)
{
    // Exactly four characters are read from id, so "fmt " needs its trailing space.
    return std::string(id, 4) + U32(static_cast<uint32_t>(body.size())) + body;
}

inline std::string Riff(const std::string& chunks)
{
    // The 4 counts "WAVE", which lies inside the RIFF size.
    return "RIFF" + U32(static_cast<uint32_t>(chunks.size() + 4)) + "WAVE" + chunks;
}

inline std::string Format(uint32_t tag, uint32_t channels, uint32_t rate, uint32_t bits, uint32_t blockAlign,
                          const std::string& extra = {})
{
    std::string body = U16(tag) + U16(channels) + U32(rate) + U32(rate * blockAlign) + U16(blockAlign) + U16(bits);
    if (!extra.empty())
        body += U16(static_cast<uint32_t>(extra.size())) + extra;
    return Chunk("fmt ", body);
}

inline std::string PcmFormat(uint32_t channels, uint32_t rate, uint32_t bits)
{
    return Format(1, channels, rate, bits, channels * bits / 8);
}

inline std::string Samples16(const std::vector<int16_t>& samples)
{
    std::string bytes;
    // The cast keeps the bit pattern: -2 becomes 0xFFFE and is written as FE FF.
    for (int16_t s : samples)
        bytes += U16(static_cast<uint16_t>(s));
    return bytes;
}

// A whole 16-bit PCM file.
inline std::string Pcm16(uint32_t channels, uint32_t rate, const std::vector<int16_t>& samples)
{
    return Riff(PcmFormat(channels, rate, 16) + Chunk("data", Samples16(samples)));
}

} // namespace wavebytes
