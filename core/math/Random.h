#pragma once

#include <cstdint>

// The engine's own generator (R250, a 250-word shift register), so game randomness is the same on every C library
// and a seed replays a sequence exactly.
class CRandom {
public:
    // Seeded from the system tick count.
    CRandom();

    void Seed(uint32_t seed);
    void Reseed();

    // A value in [0, n); 0 for n = 0, without using up a draw.
    uint32_t Next(uint32_t n);
    // A value in [from, to], both included; the bounds may come in either order.
    int32_t Range(int32_t from, int32_t to);
    // A value in [from, to).
    float RangeF(float from, float to);
    // True with probability p; p at or below 0 never, at or above 1 always.
    bool Chance(float p);

    uint32_t GetSeed() const { return m_Seed; }
    // Generator steps taken since the last seeding.
    uint32_t GetDraws() const { return m_Draws; }

private:
    static constexpr int32_t kWordCount = 250;

    uint32_t Step();

    uint32_t m_Draws = 0;
    uint32_t m_Seed = 0;
    uint32_t m_SeedState = 0;
    int32_t m_FirstTap = 0;
    int32_t m_SecondTap = 0;
    uint32_t m_Words[kWordCount];
};

// The shared generator, built on first use.
CRandom& GetRandom();
// The generator of the shop's content (decks, shuffles, picks), reseeded when a level must replay the same way.
CRandom& GetLogicRandom();
// The generator of timings (customer spawn intervals, script random values) and of the micro-games' layouts.
CRandom& GetTimingRandom();
