#include "core/math/MathTables.h"

#include <algorithm>
#include <bit>
#include <climits>
#include <cmath>
#include <numbers>

namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr double kTwoPiDouble = 2.0 * std::numbers::pi;

// Steps of a turn in the sine and cosine tables; the tables hold one more entry so that 2 pi itself has one.
constexpr int32_t kAngleSteps = 4000;

struct CMathTables {
    // Top 7 mantissa bits of the root: [i] of sqrt (1 + i / 128) for an even power of two, [128 + i] of
    // sqrt (2 + i / 64) for an odd one.
    uint8_t m_SqrtMantissas[256];
    float m_Sines[kAngleSteps + 1];
    float m_Cosines[kAngleSteps + 1];

    CMathTables()
    {
        for (int32_t i = 0; i < 128; ++i) {
            m_SqrtMantissas[i] = TopMantissaBits(std::sqrt(1.0f + static_cast<float>(i) / 128.0f));
            m_SqrtMantissas[128 + i] = TopMantissaBits(std::sqrt(2.0f + static_cast<float>(i) / 64.0f));
        }
        for (int32_t i = 0; i <= kAngleSteps; ++i) {
            const float angle = static_cast<float>(i / static_cast<double>(kAngleSteps) * kTwoPiDouble);
            m_Sines[i] = static_cast<float>(std::sin(static_cast<double>(angle)));
            m_Cosines[i] = static_cast<float>(std::cos(static_cast<double>(angle)));
        }
    }

    static uint8_t TopMantissaBits(float value)
    {
        return static_cast<uint8_t>((std::bit_cast<uint32_t>(value) >> 16) & 0x7Fu);
    }
};

// Built on the first use of any table routine and kept for the life of the process.
const CMathTables& GetMathTables()
{
    static const CMathTables tables;
    return tables;
}

int32_t AngleStep(float radians)
{
    const float step = std::floor(NormalizeAngle(radians) * static_cast<float>(kAngleSteps) / kTwoPi);
    // The float form of 2 pi can land a hair past the last step.
    if (!(step > 0.0f))
        return 0;
    return step < static_cast<float>(kAngleSteps) ? static_cast<int32_t>(step) : kAngleSteps;
}

// Values outside the 32-bit range saturate; NaN gives 0. x must already be a whole number.
int32_t SaturateToInt(float x)
{
    if (std::isnan(x))
        return 0;
    if (x >= 2147483648.0f)
        return INT32_MAX;
    if (x <= -2147483648.0f)
        return INT32_MIN;
    return static_cast<int32_t>(x);
}

// Halves go to the even neighbour, as the rounding of the x87 and SSE units does by default.
int32_t RoundToInt(float x)
{
    return SaturateToInt(std::nearbyint(x));
}

} // namespace

float FastSqrt(float x)
{
    if (x == 0.0f)
        return 0.0f;
    const uint32_t bits = std::bit_cast<uint32_t>(x);
    const int32_t exponent = static_cast<int32_t>((bits >> 23) & 0xFFu);
    // An odd biased exponent is an even power of two, whose root needs only the mantissa's root.
    const uint32_t table = (exponent & 1) ? 0u : 128u;
    const uint32_t mantissa = GetMathTables().m_SqrtMantissas[table + ((bits >> 16) & 0x7Fu)];
    const uint32_t rootExponent = static_cast<uint32_t>(((exponent - 127) >> 1) + 127);
    return std::bit_cast<float>((rootExponent << 23) | (mantissa << 16));
}

float NormalizeAngle(float radians)
{
    if (!std::isfinite(radians))
        return 0.0f;
    if (radians < 0.0f || radians > kTwoPi) {
        radians = std::fmod(radians, kTwoPi);
        if (radians < 0.0f)
            radians += kTwoPi;
    }
    if (radians < 0.0f)
        return 0.0f;
    return radians > kTwoPi ? kTwoPi : radians;
}

float Sin(float radians)
{
    return GetMathTables().m_Sines[AngleStep(radians)];
}

void SinCos(float radians, float* sine, float* cosine)
{
    const CMathTables& tables = GetMathTables();
    const int32_t step = AngleStep(radians);
    *sine = tables.m_Sines[step];
    *cosine = tables.m_Cosines[step];
}

int32_t FloorToInt(float x)
{
    return SaturateToInt(std::floor(x));
}

int32_t TruncateToInt(float x)
{
    return SaturateToInt(std::trunc(x));
}

int32_t SaturateToInt32(int64_t x)
{
    return static_cast<int32_t>(std::clamp<int64_t>(x, INT32_MIN, INT32_MAX));
}

int32_t CeilToInt(float x)
{
    return SaturateToInt(std::ceil(x));
}

float CeilF(float x)
{
    return std::ceil(x);
}

int32_t BitLength(uint32_t a)
{
    return static_cast<int32_t>(std::bit_width(a));
}

float Lerp(float a, float b, float t)
{
    return a + (b - a) * t;
}

int32_t ToPercent(float x)
{
    const int32_t percent = RoundToInt(x * 100.0f);
    if (x > 0.0f && percent == 0)
        return 1;
    if (x < 1.0f && percent == 100)
        return 99;
    return percent;
}

float RoundToDecimals(float x, float places)
{
    float scale = 1.0f;
    if (places >= 1.0f)
        scale = std::pow(10.0f, places);
    else if (places <= -1.0f)
        scale = 1.0f / std::pow(10.0f, -places);
    return std::nearbyint(x * scale) / scale;
}

float Ease(float t, float accelerateUntil, float decelerateFrom)
{
    const float a = accelerateUntil;
    const float c = decelerateFrom;
    // A quarter sine wave that meets the middle part at its unit speed covers 2 / pi of its own duration.
    const float accelerateLength = a * 2.0f / kPi;
    const float decelerateLength = (1.0f - c) * 2.0f / kPi;
    const float total = decelerateLength + accelerateLength + (c - a);
    if (total == 0.0f)
        return t;

    float distance;
    if (t < a)
        distance = (Sin(t / a * kPi / 2.0f - kPi / 2.0f) + 1.0f) * accelerateLength;
    else if (t > c)
        distance = Sin((t - c) / (1.0f - c) * kPi / 2.0f) * decelerateLength + accelerateLength + (c - a);
    else
        distance = t + accelerateLength - a;
    return distance / total;
}

float EaseInOut(float t, float fraction)
{
    return Ease(t, fraction, 1.0f - fraction);
}

float StepTowards(float from, float to, float step)
{
    if (to - from < -step)
        return from - step;
    if (to - from > step)
        return from + step;
    return to;
}
