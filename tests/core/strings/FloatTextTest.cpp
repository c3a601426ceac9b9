#include "core/strings/FloatText.h"

#include "core/strings/JString.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace {

bool IsSameFloat(float a, float b)
{
    return std::memcmp(&a, &b, sizeof a) == 0;
}

} // namespace

// Twelve digits show a float's binary rounding (1.04999995232) and six may read back as another float (1234567 as
// "1.23457e+06"): each shows as the shortest text that reads back as itself, the largest float too.
TEST(FloatText, ShowsAFloatAsTheShortestTextThatReadsBackAsIt)
{
    struct Case {
        float value;
        const char* text;
    } const cases[] = {
        {1.05f, "1.05"},       {0.1f, "0.1"},         {3.0f, "3"},
        {1e-7f, "1e-07"},      {1234567.0f, "1234567"}, {3.4028235e38f, "3.4028235e+38"},
        {-2.5f, "-2.5"},       {-0.001f, "-0.001"},   {1.17549435e-38f, "1.1754944e-38"},
        // The one float whose shortest text, read through a double, is rounded twice to the float beside it.
        {7.038531e-26f, "7.038531e-26"},
    };
    for (const Case& c : cases) {
        CJString text;
        FormatShortestFloat(text, c.value);
        EXPECT_STREQ(text.GetText(), c.text);
        EXPECT_TRUE(IsSameFloat(text.ToFloat(), c.value)) << c.text << " reads back as another float";
    }
}

// A spin stepped by a tenth shows tenths however many steps it takes, where float sums drift (0.6 + 0.1 is
// 0.70000005 in float).
TEST(FloatText, StepsTheShownNumberInDecimal)
{
    CJString shown("0");
    for (int tenths = 1; tenths <= 100; ++tenths) {
        FormatShortestFloat(shown, StepShownNumber(shown, 0.1f));
        const std::string expected =
            std::to_string(tenths / 10) + (tenths % 10 != 0 ? "." + std::to_string(tenths % 10) : "");
        ASSERT_STREQ(shown.GetText(), expected.c_str());
    }
    struct Case {
        const char* shown;
        float step;
        float stepped;
    } const cases[] = {
        {"1.05", 0.01f, 1.06f}, {"1.05", -0.01f, 1.04f}, {"", 0.25f, 0.25f}, {"3e38", 1e38f, HUGE_VALF},
        {"-3e38", -1e38f, -HUGE_VALF},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(IsSameFloat(StepShownNumber(CJString(c.shown), c.step), c.stepped)) << c.shown;
}
