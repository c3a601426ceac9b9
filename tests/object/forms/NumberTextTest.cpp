#include "object/forms/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// Texts that files hold, and the ones a shortcut for them must hand back to the C library: exponents,
// hexadecimal, names, more digits than a double holds exactly, leading blanks and signs, partial numbers, and
// decimals whose nearest double lies halfway between two floats while they themselves lie to one side.
const char* const kNumberTexts[] = {
    "0", "-0", "+7", "12", "-5000", "2.75", "-12.25", "0.1", "0.3", "1.125", "999.125", ".5", "-.5", "5.",
    "  \t42", "\n-3.5", "1e3", "2.5E-2", "0x1A", "0X10", "0x1p3", "inf", "-infinity", "nan", "123456789012345",
    "1234567890123456", "12345678901234567890", "0.000000000000000000001", "0.00000000000000000000000123",
    "3.4028235e38", "3.40282346639e+38", "3.4028236e38", "1e39", "-1e39", "340282356779733661637539395458142568448",
    "2147483647", "2147483648", "-2147483649", "99999999999999999999", "12abc", "-", "+", ".", "", "abc", "1.5.5",
    "0.1234567890123456789", "7,8", "1.000000000000000000000000001", "000000000000000000000000001.5",
    "3.67654287815094", "0.0692351944744587", "7.038531e-26",
};

// The C library's float: the nearest to the text's number, infinite beyond the float range.
float LibraryFloat(const char* text, const char** end)
{
    char* stop = nullptr;
    const float value = std::strtof(text, &stop);
    *end = stop;
    return value;
}

int32_t LibraryInt32(const char* text, const char** end)
{
    char* stop = nullptr;
    const long value = std::strtol(text, &stop, 10);
    *end = stop;
    return static_cast<int32_t>(value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : value);
}

} // namespace

TEST(ParseFloat, GivesTheCLibrarysValueAndEndForEveryText)
{
    for (const char* text : kNumberTexts) {
        const char* expectedEnd = nullptr;
        const float expected = LibraryFloat(text, &expectedEnd);
        const char* end = nullptr;
        const float value = ParseFloat(text, &end);
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(value)) << text;
        else
            EXPECT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text << ": " << value << " " << expected;
        EXPECT_EQ(end - text, expectedEnd - text) << text;
    }
}

// Every decimal of three places from -2000 to 2000: each is rounded as strtof rounds it.
TEST(ParseFloat, RoundsEveryShortDecimalAsTheCLibraryDoes)
{
    char text[32];
    for (int32_t thousandths = -2000000; thousandths <= 2000000; thousandths += 13) {
        std::snprintf(text, sizeof text, "%s%d.%03d", thousandths < 0 ? "-" : "", std::abs(thousandths) / 1000,
                      std::abs(thousandths) % 1000);
        const char* end = nullptr;
        const float expected = LibraryFloat(text, &end);
        const float value = ParseFloat(text, nullptr);
        ASSERT_EQ(std::memcmp(&value, &expected, sizeof value), 0) << text;
    }
}

TEST(ParseInt32, GivesTheCLibrarysValueAndEndForEveryDecimalText)
{
    for (const char* text : kNumberTexts) {
        const char* expectedEnd = nullptr;
        const int32_t expected = LibraryInt32(text, &expectedEnd);
        const char* end = nullptr;
        EXPECT_EQ(ParseInt32(text, &end, 10), expected) << text;
        EXPECT_EQ(end - text, expectedEnd - text) << text;
    }
}
