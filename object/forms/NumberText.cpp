#include "object/forms/NumberText.h"

#include "core/strings/JString.h"

#include <cstdlib>
#include <cstring>

namespace {

const char* SkipSpace(const char* text)
{
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n' || *text == '\f' || *text == '\v')
        ++text;
    return text;
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// Decimal integers of up to 18 digits, the numbers files hold, are read here exactly; the caller hands anything
// else (no digits, longer runs) to the C library, whose results these are.
bool ParsePlainInteger(const char* text, int64_t& value, const char*& stop)
{
    const char* p = SkipSpace(text);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    const char* const digits = p;
    int64_t magnitude = 0;
    for (; IsDigit(*p); ++p) {
        if (p - digits == 18)
            return false;
        magnitude = magnitude * 10 + (*p - '0');
    }
    if (p == digits)
        return false;
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}

// Decimals of up to 15 significant digits without an exponent, the numbers files hold. The significand and the
// power of ten are both exact doubles, so their quotient is the correctly rounded value strtod gives; anything
// else (exponents, hexadecimal, infinities, longer digits) goes to strtod.
bool ParsePlainDecimal(const char* text, double& value, const char*& stop)
{
    static constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                              1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr int kMostDigits = 15;
    constexpr int kMostFractionDigits = 22;
    const char* p = SkipSpace(text);
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    uint64_t significand = 0;
    int significant = 0;
    int fractionDigits = 0;
    bool anyDigit = false;
    const auto takeDigit = [&](char c) {
        anyDigit = true;
        if (significand != 0 || c != '0')
            ++significant;
        significand = significand * 10 + static_cast<uint64_t>(c - '0');
    };
    for (; IsDigit(*p) && significant <= kMostDigits; ++p)
        takeDigit(*p);
    if (*p == '.') {
        ++p;
        for (; IsDigit(*p) && significant <= kMostDigits; ++p, ++fractionDigits)
            takeDigit(*p);
    }
    if (!anyDigit || significant > kMostDigits || fractionDigits > kMostFractionDigits || IsDigit(*p) ||
        *p == 'e' || *p == 'E' || *p == 'x' || *p == 'X')
        return false;
    const double magnitude = static_cast<double>(significand) / kPowersOfTen[fractionDigits];
    value = negative ? -magnitude : magnitude;
    stop = p;
    return true;
}

// A plain decimal's double is the number rounded once; rounded again to a float it is the nearest float, unless the
// double lies exactly halfway between two floats, where the number itself may lie on either side. The plain
// decimals are within the floats' normal range, where that is a double whose 29 bits past a float's 24 are a one and
// then zeros.
bool IsHalfwayBetweenFloats(double value)
{
    uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    return (bits & 0x1FFFFFFFu) == 0x10000000u;
}

} // namespace

int32_t ParseInt32(const char* text, const char** end, int base)
{
    if (end)
        *end = text;
    if (!text)
        return 0;
    int64_t value = 0;
    const char* stop = nullptr;
    if (base != 10 || !ParsePlainInteger(text, value, stop)) {
        char* libraryStop = nullptr;
        // long is 64 bits here, so every 32-bit overflow shows in the value.
        value = std::strtol(text, &libraryStop, base);
        stop = libraryStop;
    }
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
    double plain = 0.0;
    const char* stop = nullptr;
    float value = 0.0f;
    if (ParsePlainDecimal(text, plain, stop) && !IsHalfwayBetweenFloats(plain)) {
        value = static_cast<float>(plain);
    } else {
        // strtof rounds once, to the float nearest the text's number.
        char* libraryStop = nullptr;
        value = std::strtof(text, &libraryStop);
        stop = libraryStop;
    }
    if (end)
        *end = stop;
    return value;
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

bool IsWholeNumber(const char* text, const char* end)
{
    if (end == text)
        return false;
    while (*end == ' ' || *end == '\t')
        ++end;
    return *end == '\0';
}
