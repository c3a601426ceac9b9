/*
 * Holds the math functions to values known in advance or to the standard library's answers. The
 * tests share nothing but three constants, so each can run alone. Results that must be exact are
 * compared for equality; where a table or a cut mantissa limits precision, a sweep checks the
 * error against a bound worked out from that limit.
 */
#include "core/math/MathTables.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST(FastSqrt, KeepsSevenMantissaBits)
{
    struct Case { float x; float root; } const cases[] = {
        {0.0f, 0.0f}, {4.0f, 2.0f}, {2.0f, 1.4140625f}, {1.0f, 1.0f}, {0.25f, 0.5f}, {16.0f, 4.0f}, {0.5f, 0.70703125f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(FastSqrt(c.x), c.root) << "x " << c.x;

    for (float x = 1e-6f; x < 1e6f; x *= 1.37f) {
        const float exact = std::sqrt(x);
        const float fast = FastSqrt(x);
        // Cutting the input loses under 1/128 of it, which the root halves to about 1/256, and
        // cutting the root loses up to 1/128 more: together the 3/256 allowed below.
        ASSERT_LE(fast, exact) << "x " << x << ": the lower mantissa bits are dropped, never rounded up";
        // Both the input's and the root's mantissas are cut to 7 bits.
        ASSERT_GT(fast, exact * (1.0f - 3.0f / 256.0f)) << "x " << x;
    }
}

TEST(SinCos, MatchesTheLibraryWithinOneTableStep)
{
    // One step is about 0.00157 radians, and sine and cosine change by no more than the angle
    // does, so a lookup is off by at most one step; the extra 1% absorbs float rounding.
    const float step = 2.0f * kPi / 4000.0f;
    for (float angle = -20.0f; angle < 20.0f; angle += 0.0123f) {
        float sine = 0.0f;
        float cosine = 0.0f;
        SinCos(angle, &sine, &cosine);
        ASSERT_NEAR(sine, std::sin(angle), step * 1.01f) << "angle " << angle;
        ASSERT_NEAR(cosine, std::cos(angle), step * 1.01f) << "angle " << angle;
        ASSERT_EQ(Sin(angle), sine) << "angle " << angle;
    }
    // The table answers the step at or below the angle, so a hair past a step gives exactly that step's value.
    const float stepAngle = static_cast<float>(1000 / 4000.0 * 2.0 * std::numbers::pi);
    EXPECT_EQ(Sin(kPi / 2.0f + 1e-4f), static_cast<float>(std::sin(static_cast<double>(stepAngle))));
}

TEST(NormalizeAngle, WrapsByWholeTurns)
{
    // -7 needs two turns added, since one leaves it at about -0.717. NaN and the infinities answer
    // 0.
    struct Case { float angle; float wrapped; } const cases[] = {
        {0.0f, 0.0f}, {1.0f, 1.0f}, {-kPi / 2.0f, 1.5f * kPi}, {7.0f, 7.0f - 2.0f * kPi},
        {-7.0f, 4.0f * kPi - 7.0f}, {kNaN, 0.0f}, {kInfinity, 0.0f}, {-kInfinity, 0.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(NormalizeAngle(c.angle), c.wrapped, 1e-5f) << "angle " << c.angle;
    // Near 1e9 neighbouring floats are 64 apart, which is many turns, so only the range can be
    // checked.
    for (float angle : {1e9f, -1e9f, 123.456f}) {
        const float wrapped = NormalizeAngle(angle);
        EXPECT_GE(wrapped, 0.0f);
        EXPECT_LE(wrapped, 2.0f * kPi);
    }
    EXPECT_EQ(Sin(kNaN), 0.0f);
}

TEST(Rounding, FloorCeilAndPercent)
{
    // Truncation would turn -0.25 into 0 where the floor is -1. Values beyond int32_t stop at its
    // limits.
    struct Case { float x; int32_t floor; int32_t ceil; } const cases[] = {
        {2.5f, 2, 3}, {-2.5f, -3, -2}, {3.0f, 3, 3}, {-0.25f, -1, 0}, {0.75f, 0, 1},
        {1e10f, INT32_MAX, INT32_MAX}, {-1e10f, INT32_MIN, INT32_MIN}, {kNaN, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(FloorToInt(c.x), c.floor) << "x " << c.x;
        EXPECT_EQ(CeilToInt(c.x), c.ceil) << "x " << c.x;
    }
    EXPECT_EQ(CeilF(2.25f), 3.0f);
    EXPECT_EQ(CeilF(-2.75f), -2.0f);
    EXPECT_EQ(CeilF(1e20f), 1e20f);

    // A tiny positive share still shows as 1, while everything else here drops its fraction: 0.999
    // gives 99 and 0.125 gives 12.
    struct PercentCase { float x; int32_t percent; } const percents[] = {
        {0.001f, 1}, {0.999f, 99}, {-0.001f, 0}, {0.0f, 0}, {0.5f, 50}, {0.125f, 12}, {1.0f, 100}, {2.0f, 200},
    };
    for (const PercentCase& c : percents)
        EXPECT_EQ(ToPercent(c.x), c.percent) << "x " << c.x;

    // Negative places round left of the point: 1234.5 at -2 becomes 1200. A tie goes to the even
    // neighbour, 2.5 to 2, and half a place counts as none, so 2.6 gives 3.
    struct DecimalsCase { float x; float places; float rounded; } const decimals[] = {
        {3.14159f, 2.0f, 3.14f}, {1234.5f, -2.0f, 1200.0f}, {2.5f, 0.0f, 2.0f}, {2.6f, 0.5f, 3.0f},
    };
    for (const DecimalsCase& c : decimals)
        EXPECT_FLOAT_EQ(RoundToDecimals(c.x, c.places), c.rounded) << "x " << c.x << " places " << c.places;
}

TEST(BitLength, CountsUpToTheHighestSetBit)
{
    struct Case { uint32_t a; int32_t bits; } const cases[] = {
        {0, 0}, {1, 1}, {2, 2}, {3, 2}, {255, 8}, {256, 9}, {0x80000000u, 32}, {0xFFFFFFFFu, 32},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BitLength(c.a), c.bits) << "a " << c.a;
}

TEST(Interpolation, LerpAndStepTowards)
{
    EXPECT_EQ(Lerp(2.0f, 6.0f, 0.25f), 3.0f);
    EXPECT_EQ(Lerp(2.0f, 6.0f, 1.5f), 8.0f);

    struct Case { float from; float to; float step; float result; } const cases[] = {
        {0, 10, 3, 3}, {9, 10, 3, 10}, {10, 0, 3, 7}, {1, 0, 3, 0}, {5, 5, 1, 5}, {-4, -10, 2, -6},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StepTowards(c.from, c.to, c.step), c.result) << c.from << " to " << c.to << " by " << c.step;
}

// The last check expects ramps of 0.25 on both sides that average 2/pi of full speed. They cover
// 1/pi, the middle covers 0.5, and dividing by that sum makes the whole run end at 1.
TEST(Ease, RunsFromZeroToOneSmoothlyAndSymmetrically)
{
    EXPECT_FLOAT_EQ(Ease(0.5f, 0.25f, 0.75f), 0.5f);
    const float tableError = 2e-3f;
    for (float fraction : {0.0f, 0.1f, 0.25f, 0.5f}) {
        EXPECT_NEAR(EaseInOut(0.0f, fraction), 0.0f, tableError) << "fraction " << fraction;
        EXPECT_NEAR(EaseInOut(1.0f, fraction), 1.0f, tableError) << "fraction " << fraction;
        float previous = -1.0f;
        // 1/64 is exact in binary, so t reaches 1.0 itself and 1 - t carries no rounding error.
        for (float t = 0.0f; t <= 1.0f; t += 1.0f / 64.0f) {
            const float eased = EaseInOut(t, fraction);
            ASSERT_GE(eased, previous - tableError) << "t " << t << " fraction " << fraction;
            ASSERT_NEAR(eased + EaseInOut(1.0f - t, fraction), 1.0f, tableError) << "t " << t;
            previous = eased;
        }
    }
    // The middle part runs at constant speed.
    EXPECT_NEAR(Ease(0.6f, 0.25f, 0.75f) - Ease(0.4f, 0.25f, 0.75f), 0.2f / (1.0f / kPi + 0.5f), 1e-5f);
}

} // namespace
