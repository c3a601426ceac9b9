/*
 * Tests the value that script expressions pass around: a type, a number and a text form kept side
 * by side. The tests cover setting and copying, reading one type as another, the operators, the
 * comparison and the type names. ShowValue puts type and text into one string, so "1:5" means an
 * integer 5 and "3:ab" a text; the operator tests copy a value, change the copy in place and
 * compare that string.
 */
#include "game/framework/script/ExpressionValue.h"

#include "ExpressionTestSupport.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

namespace {

// In the expected strings these types appear as 0, 1, 2 and 3, in this order.
constexpr int32_t kUnknown = CExpressionValue::kUnknown;
constexpr int32_t kInteger = CExpressionValue::kInteger;
constexpr int32_t kFloat = CExpressionValue::kFloat;
constexpr int32_t kString = CExpressionValue::kString;

std::string ShowValue(const CExpressionValue& value)
{
    return std::to_string(value.GetType()) + ":" + value.GetText().GetText();
}

CExpressionValue Wide(const char16_t* text)
{
    CJString wide(reinterpret_cast<const unsigned short*>(text));
    wide.MakeWide();
    CExpressionValue value;
    value.SetText(wide);
    return value;
}

} // namespace

// The text form of a float has six significant digits at most, so 1234567 reads "1.23457e+06"
// while 0.1 and 3 stay short. A value that was never set is Unknown with an empty text.
TEST(ExpressionValue, SettersKeepTheTextFormBesideTheNumber)
{
    struct Case {
        CExpressionValue value;
        int32_t type;
        const char* text;
    } const cases[] = {
        {MakeInt(-5), kInteger, "-5"},
        {MakeFloat(0.1f), kFloat, "0.1"},
        {MakeFloat(3.0f), kFloat, "3"},
        {MakeFloat(1234567.0f), kFloat, "1.23457e+06"},
        {MakeText("Level"), kString, "Level"},
        {CExpressionValue(), kUnknown, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.GetType(), c.type) << c.text;
        EXPECT_STREQ(c.value.GetText().GetText(), c.text);
    }

    // There is no type for truth values: they become the integers 1 and 0.
    CExpressionValue flag;
    flag.SetBool(true);
    EXPECT_EQ(ShowValue(flag), "1:1");
    flag.SetBool(false);
    EXPECT_EQ(ShowValue(flag), "1:0");
}

TEST(ExpressionValue, SetTextAsTakesTheNumberOfTheTextForNumericTypes)
{
    CExpressionValue value;
    // The text is kept as given, while the number comes from its leading part, so the two may
    // differ: "12abc" beside 12.
    value.SetTextAs("12abc", kInteger);
    EXPECT_EQ(ShowValue(value), "1:12abc");
    EXPECT_EQ(value.AsInt(), 12);

    value.SetTextAs("2.5", kFloat);
    EXPECT_FLOAT_EQ(value.AsFloat(), 2.5f);
    // Reading the float as an integer cuts off the fraction.
    EXPECT_EQ(value.AsInt(), 2);

    value.SetTextAs("7", kString);
    EXPECT_EQ(ShowValue(value), "3:7");

    // A code no value has (a damaged variable type) makes an Unknown, which arithmetic leaves alone.
    value.SetTextAs("9", 17);
    EXPECT_EQ(value.GetType(), kUnknown);
    // Had the bad code been kept as a numeric type, this would show 8; as an Unknown the value
    // keeps its text "9".
    value.Subtract(MakeInt(1));
    EXPECT_EQ(ShowValue(value), "0:9");
}

TEST(ExpressionValue, AssigningCopiesTypeNumberAndText)
{
    CExpressionValue value = MakeFloat(2.5f);
    CExpressionValue copy;
    copy = value;
    EXPECT_EQ(ShowValue(copy), "2:2.5");
    EXPECT_FLOAT_EQ(copy.AsFloat(), 2.5f);
    // Going through the reference assigns the value to itself, which must not lose the text it is
    // copying from.
    CExpressionValue& same = copy;
    copy = same;
    EXPECT_EQ(ShowValue(copy), "2:2.5");
}

// A text is read up to the first character that does not fit, separately for each type: "1e3x" is
// 1 as an integer but 1000 as a float. The truth of a text follows its integer, so "0.9" is false,
// while the float 0.1 is true because it is not zero. Numbers beyond 32 bits stop at INT_MAX or
// INT_MIN instead of wrapping.
TEST(ExpressionValue, ReadsEveryTypeAsIntegerFloatAndTruth)
{
    struct Case {
        const char* label;
        CExpressionValue value;
        int32_t asInt;
        float asFloat;
        bool asBool;
    } const cases[] = {
        {"text 0.9", MakeText("0.9"), 0, 0.9f, false},
        {"text 2", MakeText("2"), 2, 2.0f, true},
        {"text -1", MakeText("-1"), -1, -1.0f, true},
        {"text abc", MakeText("abc"), 0, 0.0f, false},
        {"empty text", MakeText(""), 0, 0.0f, false},
        {"blanks and sign", MakeText("  -12abc"), -12, -12.0f, true},
        {"exponent", MakeText("1e3x"), 1, 1000.0f, true},
        {"word inf", MakeText("inf"), 0, 0.0f, false},
        {"hexadecimal", MakeText("0x10"), 0, 0.0f, false},
        {"huge integer text", MakeText("99999999999"), INT_MAX, 1e11f, true},
        {"wide text", Wide(u"42\u263A"), 42, 42.0f, true},
        {"float 0.1", MakeFloat(0.1f), 0, 0.1f, true},
        {"float -2.7", MakeFloat(-2.7f), -2, -2.7f, true},
        {"float beyond 32 bits", MakeFloat(3e9f), INT_MAX, 3e9f, true},
        {"float below 32 bits", MakeFloat(-3e9f), INT_MIN, -3e9f, true},
        {"integer", MakeInt(-4), -4, -4.0f, true},
        {"integer 0", MakeInt(0), 0, 0.0f, false},
        {"unknown", CExpressionValue(), 0, 0.0f, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.AsInt(), c.asInt) << c.label;
        // Compares with a tolerance of a few units in the last place, since the expected floats
        // are rounded themselves.
        EXPECT_FLOAT_EQ(c.value.AsFloat(), c.asFloat) << c.label;
        EXPECT_EQ(c.value.AsBool(), c.asBool) << c.label;
    }
}

// The left side decides the kind of result. An integer stays one against an integer or a
// whole-number text, but becomes a float against a float or a fraction: 2 * "1.5" gives 3 as a
// float. "3.00001" is close enough to count as whole, so 7 divided by it is 2. A text on the left
// appends the right side's text whatever the operator, and an Unknown is left as it is.
TEST(ExpressionValue, AppliesOperatorsByTheTypesOfBothSides)
{
    struct Case {
        const char* label;
        CExpressionValue left;
        char op;
        CExpressionValue right;
        const char* expected; // type:text
    } const cases[] = {
        {"int / int truncates", MakeInt(7), '/', MakeInt(2), "1:3"},
        {"int % int keeps the left sign", MakeInt(-7), '%', MakeInt(2), "1:-1"},
        {"int + int", MakeInt(2), '+', MakeInt(3), "1:5"},
        {"int / float", MakeInt(7), '/', MakeFloat(2.0f), "2:3.5"},
        {"int % float", MakeInt(-7), '%', MakeFloat(2.0f), "2:-1"},
        {"int * whole text", MakeInt(2), '*', MakeText("3"), "1:6"},
        {"int * fraction text", MakeInt(2), '*', MakeText("1.5"), "2:3"},
        {"int / nearly whole text", MakeInt(7), '/', MakeText("3.00001"), "1:2"},
        {"int - negative fraction text", MakeInt(3), '-', MakeText("-2.5"), "2:5.5"},
        {"int + word", MakeInt(1), '+', MakeText("abc"), "1:1"},
        {"int + unknown", MakeInt(5), '+', CExpressionValue(), "1:5"},
        {"float % float", MakeFloat(5.5f), '%', MakeFloat(2.0f), "2:1.5"},
        {"float - int", MakeFloat(5.5f), '-', MakeInt(2), "2:3.5"},
        {"float * text", MakeFloat(1.5f), '*', MakeText("2"), "2:3"},
        {"float + unknown", MakeFloat(1.5f), '+', CExpressionValue(), "2:1.5"},
        {"text appends an integer", MakeText("Level "), '-', MakeInt(4), "3:Level 4"},
        {"text appends a float", MakeText("Score: "), '*', MakeFloat(2.5f), "3:Score: 2.5"},
        {"text appends a text", MakeText("a"), '+', MakeText("b"), "3:ab"},
        {"text appends nothing of an unknown", MakeText("a"), '+', CExpressionValue(), "3:a"},
        {"unknown stays unknown", CExpressionValue(), '-', MakeInt(1), "0:"},
        {"other operator leaves an integer", MakeInt(5), '^', MakeInt(2), "1:5"},
        {"other operator leaves a float", MakeFloat(5.0f), '^', MakeFloat(2.0f), "2:5"},
        {"other operator still appends to a text", MakeText("a"), '^', MakeInt(2), "3:a2"},
        {"sum wraps around", MakeInt(INT_MAX), '+', MakeInt(1), "1:-2147483648"},
        {"product wraps around", MakeInt(65536), '*', MakeInt(65536), "1:0"},
        {"lowest / -1", MakeInt(INT_MIN), '/', MakeInt(-1), "1:-2147483648"},
        {"lowest % -1", MakeInt(INT_MIN), '%', MakeInt(-1), "1:0"},
        {"lowest / text -1", MakeInt(INT_MIN), '/', MakeText("-1"), "1:-2147483648"},
    };
    for (const Case& c : cases) {
        // Apply changes the value in place, so it works on a copy and the table stays constant.
        // The wrapping cases rely on 32-bit arithmetic: 65536 * 65536 is 2^32, whose low 32 bits
        // are 0. Lowest / -1 has no 32-bit result and would be undefined as a plain division.
        CExpressionValue value = c.left;
        value.Apply(c.right, c.op);
        EXPECT_EQ(ShowValue(value), c.expected) << c.label;
    }
}

// Whatever reads as zero on the right leaves the left side untouched, in type as well as in text.
// That holds for a text on the left too: "a" / 0 stays "a" and does not become "a0".
TEST(ExpressionValue, DivisionAndRemainderByZeroLeaveTheValue)
{
    const CExpressionValue zeros[] = {MakeInt(0), MakeFloat(0.0f), MakeText("0"), MakeText("abc"),
                                      CExpressionValue(), MakeText("0.00001")};
    const CExpressionValue lefts[] = {MakeInt(7), MakeFloat(7.5f), MakeText("a")};
    for (const CExpressionValue& left : lefts) {
        for (const CExpressionValue& zero : zeros) {
            // "0.00001" is no zero as a float, but an integer left side takes its whole part, which is.
            if (left.GetType() != kInteger && zero.GetText().Compare("0.00001") == 0)
                continue;
            // Both operators run against each pair, each on a fresh copy, so one result cannot
            // hide the other's.
            for (const char op : {'/', '%'}) {
                CExpressionValue value = left;
                value.Apply(zero, op);
                EXPECT_EQ(ShowValue(value), ShowValue(left)) << ShowValue(left) << " " << op << " " << ShowValue(zero);
            }
        }
    }
    // The named methods in a chain: 7 / 2 is 3, 3 % 2 is 1, 1 * 5 is 5, and 5 - 1 is 4, an integer
    // throughout.
    CExpressionValue value = MakeInt(7);
    value.Divide(MakeInt(2));
    value.Modulo(MakeInt(2));
    value.Multiply(MakeInt(5));
    value.Subtract(MakeInt(1));
    EXPECT_EQ(ShowValue(value), "1:4");
}

// One float makes it a float comparison; failing that, one integer makes it an integer comparison;
// only otherwise are the texts compared. So 2 equals "2.5", which is cut to 2, but 2.0 is less
// than "2.5". The text "10" is greater than 9 although it would sort before it as a text. An
// Unknown counts as 0 or as the empty text.
TEST(ExpressionValue, ComparesAsFloatsThenIntegersThenTextsWithoutCase)
{
    struct Case {
        const char* label;
        CExpressionValue a;
        CExpressionValue b;
        // The result is expected to be exactly -1, 0 or 1, not just a number of the right sign.
        int32_t order;
    } const cases[] = {
        {"texts differing in case", MakeText("apple"), MakeText("APPLE"), 0},
        {"text against integer", MakeText("10"), MakeInt(9), 1},
        {"word against integer 0", MakeText("abc"), MakeInt(0), 0},
        {"texts in order", MakeText("b"), MakeText("a"), 1},
        {"texts reversed", MakeText("a"), MakeText("b"), -1},
        {"empty texts", MakeText(""), MakeText(""), 0},
        {"empty before any", MakeText(""), MakeText("a"), -1},
        {"float against integer", MakeFloat(2.5f), MakeInt(2), 1},
        {"integer against fraction text", MakeInt(2), MakeText("2.5"), 0},
        {"float against fraction text", MakeFloat(2.0f), MakeText("2.5"), -1},
        {"unknown against negative", CExpressionValue(), MakeInt(-1), 1},
        {"unknown against empty text", CExpressionValue(), MakeText(""), 0},
        {"unknown against float 0", CExpressionValue(), MakeFloat(0.0f), 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.a.Compare(c.b), c.order) << c.label;
}

TEST(ExpressionValue, NamesItsTypesInChoiceOrder)
{
    EXPECT_STREQ(CExpressionValue::GetTypeName(kUnknown), "Unknown");
    EXPECT_STREQ(CExpressionValue::GetTypeName(kInteger), "Integer");
    EXPECT_STREQ(CExpressionValue::GetTypeName(kFloat), "Float");
    EXPECT_STREQ(CExpressionValue::GetTypeName(kString), "String");
    // Codes outside 0 to 3 give null rather than a name, so a caller has to test the result before
    // using it as a text.
    EXPECT_EQ(CExpressionValue::GetTypeName(4), nullptr);
    EXPECT_EQ(CExpressionValue::GetTypeName(-1), nullptr);
}
