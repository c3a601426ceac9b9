#include "object/forms/NumberText.h"

#include "core/strings/JString.h"

#include <cfloat>
#include <cmath>
#include <cstdlib>

namespace {

const char* SkipSpace(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n' || *text == '\f' || *text == '\v')
        ++text;
    return text;
}

} // namespace

int32_t ParseInt32(const char* text, const char** end, int base)
{
    if (end)
        *end = text;
    if (!text)
        return 0;
    char* stop = nullptr;
    // long is 64 bits here, so every 32-bit overflow shows in the value.
    const long value = std::strtol(text, &stop, base);
    if (end)
        *end = stop;
    if (value > INT32_MAX)
        return INT32_MAX;
    if (value < INT32_MIN)
        return INT32_MIN;
    return static_cast<int32_t>(value);
}

uint32_t ParseUint32(const char* text, const char** end)
{
    if (end)
        *end = text;
    if (!text)
        return 0;
    const char* p = SkipSpace(text);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    if (*p < '0' || *p > '9')
        return 0;
    uint64_t magnitude = 0;
    for (; *p >= '0' && *p <= '9'; ++p)
        if (magnitude <= UINT32_MAX)
            magnitude = magnitude * 10 + static_cast<uint64_t>(*p - '0');
    if (end)
        *end = p;
    if (magnitude > UINT32_MAX)
        return UINT32_MAX;
    const uint32_t value = static_cast<uint32_t>(magnitude);
    return negative ? 0u - value : value;
}

float ParseFloat(const char* text, const char** end)
{
    if (end)
        *end = text;
    if (!text)
        return 0.0f;
    char* stop = nullptr;
    const double value = std::strtod(text, &stop);
    if (end)
        *end = stop;
    if (value > FLT_MAX)
        return HUGE_VALF;
    if (value < -FLT_MAX)
        return -HUGE_VALF;
    return static_cast<float>(value);
}

bool ParseInt32Pair(const char* text, int32_t& x, int32_t& y)
{
    const char* end = nullptr;
    const int32_t first = ParseInt32(text, &end, 10);
    if (!text || end == text || *end != ',')
        return false;
    const char* second = end + 1;
    const int32_t value = ParseInt32(second, &end, 10);
    if (end == second)
        return false;
    x = first;
    y = value;
    return true;
}

bool ParseFloatPair(const char* text, float& x, float& y)
{
    const char* end = nullptr;
    const float first = ParseFloat(text, &end);
    if (!text || end == text || *end != ',')
        return false;
    const char* second = end + 1;
    const float value = ParseFloat(second, &end);
    if (end == second)
        return false;
    x = first;
    y = value;
    return true;
}

void FormatFloat(CJString& out, float value)
{
    out.Format("%.12g", static_cast<double>(value));
}
