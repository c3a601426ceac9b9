/*
 * Pins down the random generator's sequence, its draw count and the ranges of its answers. A
 * second implementation of the 250-word shift register supplies the expected steps, and RawStep
 * recovers a raw 32-bit step from a public draw so that fixed values can be compared too. Tests
 * that draw numbers seed first, so a failure replays. The draw count matters because one draw more
 * or less shifts every later value.
 */
#include "core/math/Random.h"

#include "platform/system/Clock.h"
#include "support/TestClockScope.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

// The shift-register generator written out a second way: taps found from the step count instead of kept.
class ReferenceR250 {
public:
    // Words are filled from the last index down. Seed 1 gives the product 1103527590, whose bits
    // from 16 up make word 249 equal to 16838, while its low 32 bits become the next state.
    explicit ReferenceR250(uint32_t seed) : m_Words(250)
    {
        uint64_t state = seed;
        for (int k = 249; k >= 0; --k) {
            const uint64_t product = state * 1103515245ull + 12345ull;
            state = product & 0xFFFFFFFFull;
            m_Words[k] = static_cast<uint32_t>((product >> 16) & 0xFFFFFFFFull);
        }
        // Words 3, 10, ... 220 each get one bit set and all higher bits cleared, the bit moving
        // from 31 down to 0. That makes these 32 words linearly independent under XOR, so no bit
        // column can stay zero for good.
        for (int column = 0; column < 32; ++column) {
            const uint32_t top = 1u << (31 - column);
            uint32_t& word = m_Words[3 + 7 * column];
            word = (word & (top | (top - 1))) | top;
        }
    }

    uint32_t Step()
    {
        // The word is updated in place, so later steps read new values: step 147 takes its tap
        // from word 0, which step 0 has already changed.
        const size_t i = m_Steps % 250;
        const size_t j = (m_Steps + 103) % 250;
        ++m_Steps;
        m_Words[i] ^= m_Words[j];
        return m_Words[i];
    }

private:
    std::vector<uint32_t> m_Words;
    uint64_t m_Steps = 0;
};

// The raw step a full-range draw used: Range (INT_MIN, INT_MAX) answers INT_MIN plus the step.
uint32_t RawStep(CRandom& random)
{
    // Unsigned subtraction wraps modulo 2^32, so a draw of INT_MIN gives step 0 and INT_MAX gives
    // 0xFFFFFFFF.
    return static_cast<uint32_t>(random.Range(INT_MIN, INT_MAX)) - 0x80000000u;
}

TEST(Random, FollowsTheShiftRegisterSequenceOfASeed)
{
    CRandom random;
    random.Seed(1);
    const uint32_t firstSteps[] = {0x2EA21C16u, 0xC1104F5Du, 0x6CEE88CAu, 0x9A6B2A12u};
    for (uint32_t expected : firstSteps)
        EXPECT_EQ(RawStep(random), expected);

    random.Seed(1);
    ReferenceR250 reference(1);
    const uint32_t bounds[] = {1, 2, 6, 100, 65535, 0x80000000u, 0xFFFFFFFFu};
    for (int i = 0; i < 1000; ++i) {
        const uint32_t n = bounds[i % std::size(bounds)];
        // The bound scales the step and the high half is kept: n = 6 with step 0x80000000 gives 3.
        // A bound of 1 can only give 0 but still uses up a step.
        const uint32_t expected = static_cast<uint32_t>((uint64_t{n} * reference.Step()) >> 32);
        ASSERT_EQ(random.Next(n), expected) << "draw " << i;
    }
    EXPECT_EQ(random.GetDraws(), 1000u);
}

TEST(Random, SeedingRestartsTheSequence)
{
    CRandom first;
    CRandom second;
    first.Seed(77);
    second.Seed(77);
    std::vector<uint32_t> drawn;
    // 300 draws go past the 250 words, so reseeding has to restore words that have already been
    // overwritten.
    for (int i = 0; i < 300; ++i) {
        drawn.push_back(first.Next(1000));
        EXPECT_EQ(second.Next(1000), drawn.back());
    }
    first.Seed(77);
    EXPECT_EQ(first.GetDraws(), 0u);
    EXPECT_EQ(first.GetSeed(), 77u);
    for (uint32_t value : drawn)
        EXPECT_EQ(first.Next(1000), value);
}

TEST(Random, SeedsFromTheTickCount)
{
    // The clock must be set before the generator is built, because the constructor takes its seed
    // from it.
    const TestClockScope clock(123456);
    CRandom random;
    EXPECT_EQ(random.GetSeed(), 123456u);
    platform::AdvanceTestClock(10);
    random.Reseed();
    EXPECT_EQ(random.GetSeed(), 123466u);
}

TEST(Random, NextOfZeroTakesNoDraw)
{
    CRandom random;
    random.Seed(5);
    EXPECT_EQ(random.Next(0), 0u);
    EXPECT_EQ(random.GetDraws(), 0u);
}

TEST(Random, DrawsStayInTheirRanges)
{
    CRandom random;
    random.Seed(9);
    // Both ends are inclusive and may come in either order, as 10 and 4 do.
    struct Case { int32_t a; int32_t b; int32_t low; int32_t high; } const cases[] = {
        {5, 5, 5, 5}, {-3, 3, -3, 3}, {0, 1, 0, 1}, {INT_MIN, INT_MIN + 2, INT_MIN, INT_MIN + 2},
        {INT_MAX - 1, INT_MAX, INT_MAX - 1, INT_MAX}, {10, 4, 4, 10},
    };
    for (const Case& c : cases) {
        bool sawLow = false;
        bool sawHigh = false;
        for (int i = 0; i < 500; ++i) {
            const int32_t value = random.Range(c.a, c.b);
            ASSERT_GE(value, c.low) << c.a << ".." << c.b;
            ASSERT_LE(value, c.high) << c.a << ".." << c.b;
            sawLow = sawLow || value == c.low;
            sawHigh = sawHigh || value == c.high;
        }
        EXPECT_TRUE(sawLow && sawHigh) << c.a << ".." << c.b;
    }

    for (uint32_t n : {1u, 3u, 1000u, 0xFFFFFFFFu})
        for (int i = 0; i < 500; ++i)
            ASSERT_LT(random.Next(n), n);
}

TEST(Random, FloatDrawsExcludeTheUpperBound)
{
    CRandom random;
    random.Seed(3);
    for (int i = 0; i < 1000; ++i) {
        const float value = random.RangeF(-2.0f, 6.0f);
        ASSERT_GE(value, -2.0f);
        ASSERT_LT(value, 6.0f);
    }
    // Between two neighbouring floats half of all draws would round up to the upper bound.
    const float low = 1.0f;
    // No float lies between the two, so low is the only answer the half-open range leaves.
    const float high = std::nextafter(low, 2.0f);
    for (int i = 0; i < 200; ++i)
        ASSERT_EQ(random.RangeF(low, high), low);
    EXPECT_EQ(random.RangeF(4.0f, 4.0f), 4.0f);
}

TEST(Random, ChanceHonoursItsProbabilityAndAlwaysTakesOneDraw)
{
    CRandom random;
    random.Seed(11);
    struct Case { float p; int expectedHits; } const certain[] = {
        {0.0f, 0}, {1.0f, 100}, {-1.0f, 0}, {2.0f, 100}, {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Case& c : certain) {
        // The counter runs on across the cases, so only the difference belongs to this one.
        const uint32_t drawsBefore = random.GetDraws();
        int hits = 0;
        for (int i = 0; i < 100; ++i)
            hits += random.Chance(c.p) ? 1 : 0;
        EXPECT_EQ(hits, c.expectedHits) << "p " << c.p;
        EXPECT_EQ(random.GetDraws() - drawsBefore, 100u) << "p " << c.p;
    }

    int hits = 0;
    for (int i = 0; i < 10000; ++i)
        hits += random.Chance(0.25f) ? 1 : 0;
    // The standard deviation is about 43 hits, so 200 leaves more than four of them on either
    // side.
    EXPECT_NEAR(hits, 2500, 200);
}

TEST(Random, ProcessGeneratorsAreDistinctAndLasting)
{
    EXPECT_EQ(&GetRandom(), &GetRandom());
    EXPECT_EQ(&GetLogicRandom(), &GetLogicRandom());
    EXPECT_EQ(&GetTimingRandom(), &GetTimingRandom());
    EXPECT_NE(&GetRandom(), &GetLogicRandom());
    EXPECT_NE(&GetRandom(), &GetTimingRandom());
    EXPECT_NE(&GetLogicRandom(), &GetTimingRandom());
}

} // namespace
