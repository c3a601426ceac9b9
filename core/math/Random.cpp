#include "core/math/Random.h"

#include "platform/system/Clock.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t kSecondTapStart = 103;

} // namespace

CRandom::CRandom()
{
    Reseed();
}

void CRandom::Seed(uint32_t seed)
{
    m_Draws = 0;
    m_Seed = seed;
    m_SeedState = seed;
    m_FirstTap = 0;
    m_SecondTap = kSecondTapStart;

    // The words are filled from the last to the first, each from the middle bits of a 64-bit LCG step; the order
    // and the bit choice fix every seed's sequence, which replays depend on.
    for (int32_t i = kWordCount - 1; i >= 0; --i) {
        const uint64_t next = uint64_t{m_SeedState} * 1103515245u + 12345u;
        m_SeedState = static_cast<uint32_t>(next);
        m_Words[i] = static_cast<uint32_t>(next >> 16);
    }

    // Force 32 words into a triangular bit pattern so the register's columns are linearly independent and the
    // generator reaches its full period.
    for (int32_t j = 0; j < 32; ++j) {
        uint32_t& word = m_Words[3 + 7 * j];
        word = (word & (0xFFFFFFFFu >> j)) | (0x80000000u >> j);
    }
}

void CRandom::Reseed()
{
    Seed(platform::GetTicks32());
}

uint32_t CRandom::Step()
{
    ++m_Draws;
    const int32_t i = m_FirstTap;
    const int32_t j = m_SecondTap;
    m_FirstTap = (m_FirstTap + 1) % kWordCount;
    m_SecondTap = (m_SecondTap + 1) % kWordCount;
    m_Words[i] ^= m_Words[j];
    return m_Words[i];
}

uint32_t CRandom::Next(uint32_t n)
{
    if (n == 0)
        return 0;
    return static_cast<uint32_t>((uint64_t{n} * Step()) >> 32);
}

int32_t CRandom::Range(int32_t from, int32_t to)
{
    // Reversed bounds would make the span wrap and give values far outside both; draw between them instead.
    const int32_t lowest = std::min(from, to);
    const int32_t highest = std::max(from, to);
    // Unsigned arithmetic: the span of the full 32-bit range is 2^32, which wraps to 0.
    const uint32_t span = static_cast<uint32_t>(highest) - static_cast<uint32_t>(lowest) + 1u;
    const uint32_t offset = span == 0 ? Step() : Next(span);
    return static_cast<int32_t>(static_cast<uint32_t>(lowest) + offset);
}

float CRandom::RangeF(float from, float to)
{
    const float unit = 1.0f / 4294967296.0f;
    const float value = from + static_cast<float>(Step()) * (to - from) * unit;
    // In single precision the top draws round up to the upper bound itself; callers index with the result, so it
    // stays excluded.
    if (from < to && value >= to)
        return std::nextafter(to, from);
    return value;
}

bool CRandom::Chance(float p)
{
    // Negative or NaN p must not reach the unsigned conversion; the draw is taken either way, so the sequence that
    // follows does not depend on p.
    const float clamped = p > 0.0f ? (p < 1.0f ? p : 1.0f) : 0.0f;
    return Next(65535) < static_cast<uint32_t>(clamped * 65535.0f);
}

CRandom& GetRandom()
{
    static CRandom random;
    return random;
}

CRandom& GetLogicRandom()
{
    static CRandom random;
    return random;
}

CRandom& GetTimingRandom()
{
    static CRandom random;
    return random;
}
