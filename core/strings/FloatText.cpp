#include "core/strings/FloatText.h"

#include "core/strings/JString.h"

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace {

// The float nearest the number: one past the largest float by less than half its last step is the largest float,
// and from half a step on it is infinite, as float arithmetic rounds.
float NearestFloat(double value)
{
    // Exact in a double: 2^128 - 2^103, the midpoint between the largest float and 2^128.
    constexpr double kHalfStepPastLargest = static_cast<double>(FLT_MAX) + 0x1p103;
    if (value >= kHalfStepPastLargest)
        return HUGE_VALF;
    if (value <= -kHalfStepPastLargest)
        return -HUGE_VALF;
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

} // namespace

void FormatShortestFloat(CJString& out, float value)
{
    // At most nine digits, a sign, a point and an exponent: "-1.23456789e-38".
    char text[32];
    const std::to_chars_result written = std::to_chars(text, text + sizeof text - 1, value);
    *written.ptr = '\0';
    out = CJString(text);
}

float StepShownNumber(const CJString& shown, float step)
{
    CJString stepText;
    FormatShortestFloat(stepText, step);
    return NearestFloat(std::strtod(shown.GetEightBitForm().GetText(), nullptr) +
                        std::strtod(stepText.GetText(), nullptr));
}
