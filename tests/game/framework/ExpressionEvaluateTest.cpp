/*
 * Evaluates the expression classes and compares the type as well as the value of each result,
 * mostly through one string such as "1:5". Operands made with Fixed supply a value of a chosen
 * type and count how often they are evaluated, which shows whether a branch or operand was
 * skipped. Many checks start from a marker value, so an expression that writes no result can be
 * told from one that writes zero or an unknown. Missing operands are covered class by class, since
 * the classes answer them differently.
 */
#include "game/framework/script/ExpressionArithmetic.h"
#include "game/framework/script/ExpressionBoolean.h"
#include "game/framework/script/ExpressionComparisons.h"
#include "game/framework/script/ExpressionConditional.h"
#include "game/framework/script/ExpressionMath.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"

#include "ExpressionTestSupport.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PropertyArrayProperty.h"

#include <gtest/gtest.h>

#include <climits>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>

namespace {

// Joins the type number and the text, so equal-looking values of different types stay apart:
// integer 2 is "1:2", float 2 is "2:2" and text 2 is "3:2". An unknown value has type 0 and no
// text, giving "0:".
std::string Show(const CExpressionValue& value)
{
    return std::to_string(value.GetType()) + ":" + value.GetText().GetText();
}

// A binary operator of the class, created through the registry, holding the two operands (either may be null).
std::unique_ptr<CExpressionBinaryOperator> MakeEvaluatedBinary(CClassInfo* classInfo, CExpression* a, CExpression* b)
{
    // The cast is unchecked, so the class must derive from CExpressionBinaryOperator.
    auto* const op = static_cast<CExpressionBinaryOperator*>(classInfo->Create(0, -1));
    op->m_pOperandA = a;
    op->m_pOperandB = b;
    return std::unique_ptr<CExpressionBinaryOperator>(op);
}

// Passed to EvaluateFrom as the starting result. No case here computes this text, so reading it
// back means the evaluation left the result alone.
const CExpressionValue kUntouched = MakeText("untouched");

} // namespace

TEST(ExpressionEvaluate, NumbersAreFloatsAndWordsAreTexts)
{
    // The temporary unique_ptr lives until the end of the whole statement, which keeps the
    // expression alive through the evaluation and then frees it.
    EXPECT_EQ(Show(EvaluateFrom(*std::unique_ptr<CExpression>(Number(2.5f)))), "2:2.5");
    EXPECT_EQ(Show(EvaluateFrom(*std::unique_ptr<CExpression>(Word("Hello")))), "3:Hello");
    const CExpressionContext context;
    // A null expression reads as 0, so callers of EvaluateToFloat need no null test of their own.
    // A text gives its leading number and ignores the rest: "4.5x" reads as 4.5.
    EXPECT_FLOAT_EQ(CExpression::EvaluateToFloat(nullptr, context), 0.0f);
    const std::unique_ptr<CExpression> text(Word("4.5x"));
    EXPECT_FLOAT_EQ(CExpression::EvaluateToFloat(text.get(), context), 4.5f);
}

// The result type depends on the operator. Add gives a float even for two integers, while subtract
// and divide keep integers, so 7 / 2 is 3. Subtracting from a text appends instead: "Level " and 4
// give "Level 4". A zero divisor returns the first operand, 7, and modulo takes the sign of the
// dividend, so -7 by 2 leaves -1.
TEST(ExpressionEvaluate, BinaryOperatorsCombineTheirOperandsByTheirTypes)
{
    // For And and Or, a text counts by its whole-number part, so "0.5" is false, yet the float 0.1
    // is true. A text compared with a number is compared as a number: "10" is greater than 9,
    // though it would sort before it as text. Two texts are equal regardless of case, and an empty
    // text equals 0.
    struct Case {
        const char* label;
        CClassInfo* classInfo;
        CExpressionValue a;
        CExpressionValue b;
        const char* expected;
    } const cases[] = {
        {"add of integers is a float", CExpressionAdd::SGetClassInfo(), MakeInt(2), MakeInt(3), "2:5"},
        {"add of texts adds numbers", CExpressionAdd::SGetClassInfo(), MakeText("2"), MakeText("3.5"), "2:5.5"},
        {"add of an unknown", CExpressionAdd::SGetClassInfo(), CExpressionValue(), MakeInt(3), "2:3"},
        {"subtract of integers", CExpressionSubtract::SGetClassInfo(), MakeInt(5), MakeInt(3), "1:2"},
        {"subtract of floats", CExpressionSubtract::SGetClassInfo(), MakeFloat(5), MakeFloat(3), "2:2"},
        {"subtract from a text", CExpressionSubtract::SGetClassInfo(), MakeText("Level "), MakeInt(4), "3:Level 4"},
        {"multiply", CExpressionMultiply::SGetClassInfo(), MakeInt(2), MakeText("1.5"), "2:3"},
        {"divide", CExpressionDivide::SGetClassInfo(), MakeInt(7), MakeInt(2), "1:3"},
        {"divide by zero", CExpressionDivide::SGetClassInfo(), MakeInt(7), MakeInt(0), "1:7"},
        {"modulo by zero", CExpressionModulo::SGetClassInfo(), MakeFloat(7), MakeFloat(0), "2:7"},
        {"modulo", CExpressionModulo::SGetClassInfo(), MakeInt(-7), MakeInt(2), "1:-1"},
        {"concatenate", CExpressionConcatenate::SGetClassInfo(), MakeInt(2), MakeFloat(0.5f), "3:20.5"},
        {"and", CExpressionAnd::SGetClassInfo(), MakeInt(2), MakeText("1"), "1:1"},
        {"and of a fraction text", CExpressionAnd::SGetClassInfo(), MakeInt(2), MakeText("0.5"), "1:0"},
        {"or", CExpressionOr::SGetClassInfo(), MakeInt(0), MakeFloat(0.1f), "1:1"},
        {"or of falses", CExpressionOr::SGetClassInfo(), MakeText("abc"), MakeInt(0), "1:0"},
        {"less", CExpressionIfLessThan::SGetClassInfo(), MakeInt(2), MakeInt(3), "1:1"},
        {"less of equals", CExpressionIfLessThan::SGetClassInfo(), MakeInt(3), MakeFloat(3), "1:0"},
        {"less or equal", CExpressionIfLessThanOrEqualTo::SGetClassInfo(), MakeInt(3), MakeFloat(3), "1:1"},
        {"greater", CExpressionIfGreaterThan::SGetClassInfo(), MakeText("10"), MakeInt(9), "1:1"},
        {"greater of texts", CExpressionIfGreaterThan::SGetClassInfo(), MakeText("b"), MakeText("A"), "1:1"},
        {"greater or equal", CExpressionIfGreaterThanOrEqualTo::SGetClassInfo(), MakeInt(2), MakeInt(3), "1:0"},
        {"equal without case", CExpressionIfEqualTo::SGetClassInfo(), MakeText("apple"), MakeText("APPLE"), "1:1"},
        {"equal of empty text and 0", CExpressionIfEqualTo::SGetClassInfo(), MakeText(""), MakeFloat(0), "1:1"},
        {"not equal", CExpressionIfNotEqualTo::SGetClassInfo(), MakeInt(1), MakeInt(2), "1:1"},
    };
    for (const Case& c : cases) {
        // Fixed operands are needed because Number yields only floats and Word only texts, which
        // could not produce the integer and unknown cases. Starting from the marker makes an
        // operator that writes nothing fail its row.
        const auto op = MakeEvaluatedBinary(c.classInfo, Fixed(c.a), Fixed(c.b));
        EXPECT_EQ(Show(EvaluateFrom(*op, kUntouched)), c.expected) << c.label;
    }
}

TEST(ExpressionEvaluate, MissingOperandsGiveFalseForComparisonsAndCountAsUnknownElsewhere)
{
    CClassInfo* const comparisons[] = {
        CExpressionIfLessThan::SGetClassInfo(),    CExpressionIfLessThanOrEqualTo::SGetClassInfo(),
        CExpressionIfGreaterThan::SGetClassInfo(), CExpressionIfGreaterThanOrEqualTo::SGetClassInfo(),
        CExpressionIfEqualTo::SGetClassInfo(),     CExpressionIfNotEqualTo::SGetClassInfo(),
    };
    // Each side is left out in turn. The answer is integer 0 for all six, even for "not equal",
    // and it replaces the marker.
    for (CClassInfo* const classInfo : comparisons) {
        const auto onlyA = MakeEvaluatedBinary(classInfo, Fixed(MakeInt(1)), nullptr);
        EXPECT_EQ(Show(EvaluateFrom(*onlyA, kUntouched)), "1:0") << classInfo->GetName();
        const auto onlyB = MakeEvaluatedBinary(classInfo, nullptr, Fixed(MakeInt(1)));
        EXPECT_EQ(Show(EvaluateFrom(*onlyB, kUntouched)), "1:0") << classInfo->GetName();
    }

    // Add reads the missing operand as 0, so 0 + 2 gives the float 2.
    const auto add = MakeEvaluatedBinary(CExpressionAdd::SGetClassInfo(), nullptr, Number(2));
    EXPECT_EQ(Show(EvaluateFrom(*add)), "2:2");
    // Subtract works by the type of its first operand; with that one missing the result becomes an
    // unknown, which overwrites the marker instead of leaving it.
    const auto subtract = MakeEvaluatedBinary(CExpressionSubtract::SGetClassInfo(), nullptr, Number(2));
    EXPECT_EQ(Show(EvaluateFrom(*subtract, kUntouched)), "0:");

    // An operand removed after an evaluation leaves its last value behind.
    const auto concatenate = MakeEvaluatedBinary(CExpressionConcatenate::SGetClassInfo(), Word("a"), Word("b"));
    EXPECT_EQ(Show(EvaluateFrom(*concatenate)), "3:ab");
    // The pointer must be cleared after the delete, or the next evaluation would go through a
    // freed operand.
    delete concatenate->m_pOperandB;
    concatenate->m_pOperandB = nullptr;
    EXPECT_EQ(Show(EvaluateFrom(*concatenate)), "3:ab");

    // Not treats a missing operand as false and so answers 1. The text "2" then counts as true and
    // turns the answer to 0.
    CExpressionNot negation;
    EXPECT_EQ(Show(EvaluateFrom(negation, kUntouched)), "1:1");
    negation.m_pOperand = Fixed(MakeText("2"));
    EXPECT_EQ(Show(EvaluateFrom(negation)), "1:0");
}

TEST(ExpressionEvaluate, AndAndOrEvaluateBothOperandsEveryTime)
{
    for (CClassInfo* const classInfo : {CExpressionAnd::SGetClassInfo(), CExpressionOr::SGetClassInfo()}) {
        // The first operand is the one that already settles the answer, 0 for And and 1 for Or.
        // Those are the values at which short-circuiting would skip the second operand and leave
        // its count at 0. The raw pointers are kept to read the counters and are valid only while
        // op exists.
        CFixedExpression* const a = Fixed(MakeInt(classInfo == CExpressionAnd::SGetClassInfo() ? 0 : 1));
        CFixedExpression* const b = Fixed(MakeInt(1));
        const auto op = MakeEvaluatedBinary(classInfo, a, b);
        EvaluateFrom(*op);
        EXPECT_EQ(a->m_Evaluations, 1) << classInfo->GetName();
        EXPECT_EQ(b->m_Evaluations, 1) << classInfo->GetName();
    }
}

TEST(ExpressionEvaluate, IfThenEvaluatesOnlyTheChosenBranch)
{
    CExpressionIfThen choice;
    // Without a condition nothing is written, so the marker comes back.
    EXPECT_EQ(Show(EvaluateFrom(choice, kUntouched)), Show(kUntouched));

    // With a condition but no branch for it, the condition's own value becomes the result, type
    // included.
    choice.m_pCondition = Fixed(MakeInt(5));
    EXPECT_EQ(Show(EvaluateFrom(choice)), "1:5");

    // These pointers stay in use after the assignment below so that the evaluation counts can be
    // read.
    CFixedExpression* const ifTrue = Fixed(MakeText("yes"));
    CFixedExpression* const ifFalse = Fixed(MakeText("no"));
    choice.m_pIfTrue = ifTrue;
    choice.m_pIfFalse = ifFalse;
    EXPECT_EQ(Show(EvaluateFrom(choice)), "3:yes");
    EXPECT_EQ(ifFalse->m_Evaluations, 0);

    // The cast holds because the condition was made with Fixed above. The text "0.5" counts as
    // false, as it does for And, so the other branch is chosen.
    static_cast<CFixedExpression*>(choice.m_pCondition)->m_Value = MakeText("0.5");
    EXPECT_EQ(Show(EvaluateFrom(choice)), "3:no");
    // The count is still 1 from the first choice, which shows that the second evaluation did not
    // touch the true branch.
    EXPECT_EQ(ifTrue->m_Evaluations, 1);
}

TEST(ExpressionEvaluate, BetweenIncludesBothLimits)
{
    struct Case {
        CExpressionValue value;
        const char* expected;
    } const cases[] = {
        {MakeInt(1), "1:1"}, {MakeFloat(5), "1:1"}, {MakeText("3"), "1:1"},
        {MakeFloat(0.5f), "1:0"}, {MakeInt(6), "1:0"},
    };
    // With limits 1 and 5, both ends give 1 whether they arrive as integer or float, and the text
    // "3" is compared as a number.
    for (const Case& c : cases) {
        CExpressionIfBetweenInclusive between;
        between.m_pValue = Fixed(c.value);
        between.m_pMinimum = Fixed(MakeInt(1));
        between.m_pMaximum = Fixed(MakeInt(5));
        EXPECT_EQ(Show(EvaluateFrom(between)), c.expected) << c.value.GetText().GetText();
    }
    // Without a maximum the result is left alone, unlike the two-operand comparisons, which write
    // 0 when an operand is missing.
    CExpressionIfBetweenInclusive incomplete;
    incomplete.m_pValue = Number(1);
    incomplete.m_pMinimum = Number(0);
    EXPECT_EQ(Show(EvaluateFrom(incomplete, kUntouched)), Show(kUntouched));
}

// The fraction is cut towards zero, so -2.7 becomes -2, not -3, and a text contributes its leading
// whole number.
TEST(ExpressionEvaluate, GetIntegerTruncatesItsOperand)
{
    struct Case {
        CExpressionValue operand;
        const char* expected;
    } const cases[] = {
        {MakeFloat(2.7f), "1:2"}, {MakeFloat(-2.7f), "1:-2"}, {MakeText("12abc"), "1:12"}, {CExpressionValue(), "1:0"},
    };
    for (const Case& c : cases) {
        CExpressionGetInteger whole;
        whole.m_pExpression = Fixed(c.operand);
        EXPECT_EQ(Show(EvaluateFrom(whole)), c.expected) << c.operand.GetText().GetText();
    }
    // A missing operand differs from an unknown one: the unknown in the table gives integer 0,
    // while here nothing is written.
    CExpressionGetInteger empty;
    EXPECT_EQ(Show(EvaluateFrom(empty, kUntouched)), Show(kUntouched));
}

// The angle is first limited to 0 to 360, then the offset is subtracted and a negative result
// gains a full turn. For 370 and 20 that is 360 - 20 = 340, where wrapping without the limit would
// give 350. For 10 and 20 it is -10 + 360 = 350.
TEST(ExpressionEvaluate, OffsetAngleClampsThenTurnsBackAndWraps)
{
    struct Case {
        float angle;
        float offset;
        float expected;
    } const cases[] = {
        {370, 20, 340}, {10, 20, 350}, {-5, 0, 0}, {90, 0, 90}, {360, 360, 0}, {0, 90, 270},
    };
    for (const Case& c : cases) {
        CExpressionAsOffsetAngle0to360 angle;
        angle.m_pInputAngle = Number(c.angle);
        // The offset is a plain number in the object, not an operand expression like the input
        // angle.
        angle.m_Offset = c.offset;
        const CExpressionValue value = EvaluateFrom(angle);
        EXPECT_EQ(value.GetType(), CExpressionValue::kFloat);
        EXPECT_FLOAT_EQ(value.AsFloat(), c.expected) << c.angle << " - " << c.offset;
    }
    CExpressionAsOffsetAngle0to360 empty;
    EXPECT_EQ(Show(EvaluateFrom(empty, kUntouched)), Show(kUntouched));
}

// The result is outMin + (x - inMin) / (inMax - inMin) * (outMax - outMin). With 25 in 0 to 100
// mapped onto 10 to 0, that is 10 + 0.25 * -10 = 7.5, so clamping must cope with limits in falling
// order. An input range of no width, which would divide by zero, gives the output minimum.
TEST(ExpressionEvaluate, ScaleMapsOneRangeOntoAnother)
{
    struct Case {
        const char* label;
        float x, inMin, inMax, outMin, outMax;
        bool clamp;
        float expected;
    } const cases[] = {
        {"middle", 50, 0, 100, 0, 1, true, 0.5f},
        {"above, clamped", 150, 0, 100, 0, 1, true, 1.0f},
        {"above, not clamped", 150, 0, 100, 0, 1, false, 1.5f},
        {"below, clamped", -10, 0, 100, 0, 1, true, 0.0f},
        {"reversed output", 25, 0, 100, 10, 0, true, 7.5f},
        {"empty output range", 50, 0, 100, 5, 5, true, 0.0f},
        {"empty input range", 50, 20, 20, 3, 9, false, 3.0f},
        {"empty input range, clamped", 50, 20, 20, 3, 9, true, 3.0f},
    };
    for (const Case& c : cases) {
        CExpressionScale scale;
        scale.m_pInputValue = Number(c.x);
        scale.m_pMinimumInput = Number(c.inMin);
        scale.m_pMaximumInput = Number(c.inMax);
        scale.m_pMinimumOutput = Number(c.outMin);
        scale.m_pMaximumOutput = Number(c.outMax);
        scale.m_ClampOutput = c.clamp;
        const CExpressionValue value = EvaluateFrom(scale);
        EXPECT_EQ(value.GetType(), CExpressionValue::kFloat) << c.label;
        EXPECT_FLOAT_EQ(value.AsFloat(), c.expected) << c.label;
    }

    // A fresh scale has no input; its other four operands are the default numbers once reset.
    CExpressionScale fresh;
    // The reset supplies the four range operands but no input, and without an input nothing is
    // written.
    fresh.ResetToDefaults();
    EXPECT_EQ(Show(EvaluateFrom(fresh, kUntouched)), Show(kUntouched));
    // The default input and output ranges leave 30 unchanged, apart from making it a float.
    fresh.m_pInputValue = Number(30);
    EXPECT_EQ(Show(EvaluateFrom(fresh)), "2:30");
}

TEST(ExpressionEvaluate, MinAndMaxKeepTheFirstOfEqualValuesWithItsType)
{
    CExpressionMax max;
    CExpressionMin min;
    EXPECT_EQ(Show(EvaluateFrom(max, kUntouched)), Show(kUntouched));
    EXPECT_EQ(Show(EvaluateFrom(min, kUntouched)), Show(kUntouched));

    // Replaces the whole list of either holder. The count is set through the property, first to 0
    // so that earlier entries are dropped, then to the new size, because the loop writes only into
    // slots that already exist.
    const auto fill = [](CExpression* holder, std::initializer_list<CExpression*> values) {
        // The list is a reference into the holder, so the writes below change the object itself.
        // Any holder that is not a CExpressionMax is taken to be a CExpressionMin.
        CPropertyArray<CExpression*>& list = holder->IsKindOf(CExpressionMax::SGetClassInfo())
                                                 ? static_cast<CExpressionMax*>(holder)->m_pValues
                                                 : static_cast<CExpressionMin*>(holder)->m_pValues;
        CClassInfo* const classInfo = holder->GetClassInfo();
        const auto* const property = static_cast<const CPropertyArrayProperty*>(classInfo->FindProperty("Values List"));
        property->SetCount(holder, 0);
        property->SetCount(holder, static_cast<int32_t>(values.size()));
        int32_t i = 0;
        for (CExpression* const value : values)
            list[i++] = value;
    };
    // Integer 7 and float 7 are equal, and only a strictly greater value replaces the current one,
    // so the integer type survives. The null entry is passed over.
    fill(&max, {Fixed(MakeInt(7)), Fixed(MakeFloat(7)), nullptr, Fixed(MakeText("3"))});
    EXPECT_EQ(Show(EvaluateFrom(max)), "1:7");
    fill(&max, {Fixed(MakeInt(2)), Fixed(MakeFloat(7.5f)), Fixed(MakeText("7"))});
    EXPECT_EQ(Show(EvaluateFrom(max)), "2:7.5");
    // The leading null does not become the starting value; integer -1 does, and the equal text
    // "-1" does not displace it.
    fill(&min, {nullptr, Fixed(MakeInt(-1)), Fixed(MakeText("-1"))});
    EXPECT_EQ(Show(EvaluateFrom(min)), "1:-1");
    // Texts compare without case, so "Apple" and "apple" tie and the earlier spelling is kept.
    fill(&min, {Fixed(MakeText("pear")), Fixed(MakeText("Apple")), Fixed(MakeText("apple"))});
    EXPECT_EQ(Show(EvaluateFrom(min)), "3:Apple");
}

// Numerals are used below 10000 in size, with a minus sign for negatives; 0 and anything larger
// come out as digits. (V) stands for 5000, so 4000 is M(V), but 9000 is (V)MMMM, because there is
// no sign for 10000 to subtract from. INT_MIN is included since its positive counterpart does not
// fit in an int32_t.
TEST(ExpressionEvaluate, RomanNumeralsUpToTenThousand)
{
    struct Case {
        int32_t number;
        const char* text;
    } const cases[] = {
        {0, "0"},           {1, "I"},         {4, "IV"},          {9, "IX"},        {14, "XIV"},
        {40, "XL"},         {90, "XC"},       {400, "CD"},        {900, "CM"},      {1999, "MCMXCIX"},
        {3888, "MMMDCCCLXXXVIII"}, {4000, "M(V)"}, {5000, "(V)"}, {9000, "(V)MMMM"}, {9999, "(V)MMMMCMXCIX"},
        {-14, "-XIV"},      {10000, "10000"}, {12345, "12345"},   {-20000, "-20000"}, {INT_MIN, "-2147483648"},
    };
    for (const Case& c : cases) {
        CExpressionAsRomanNumerals roman;
        roman.m_pValueToConvert = Fixed(MakeInt(c.number));
        EXPECT_EQ(Show(EvaluateFrom(roman)), std::string("3:") + c.text) << c.number;
    }
    // Here a missing operand does write a result, the text "?".
    CExpressionAsRomanNumerals empty;
    EXPECT_EQ(Show(EvaluateFrom(empty)), "3:?");
}

TEST(ExpressionEvaluate, RandomNumbersStayWithinTheirLimits)
{
    CExpressionRandomInteger integer;
    // Equal limits leave a single possible value, so this draw is predictable.
    integer.m_Minimum = 3;
    integer.m_Maximum = 3;
    EXPECT_EQ(Show(EvaluateFrom(integer)), "1:3");

    // Limits in either order draw between them.
    for (const auto& limits : {std::pair{-2, 4}, std::pair{4, -2}}) {
        integer.m_Minimum = limits.first;
        integer.m_Maximum = limits.second;
        // Staying in range is not enough: both ends must also turn up, which shows that the limits
        // are inclusive. There are seven values from -2 to 4, so with even draws 400 tries make
        // missing an end practically impossible.
        bool sawLowest = false;
        bool sawHighest = false;
        for (int i = 0; i < 400; ++i) {
            const int32_t drawn = EvaluateFrom(integer).AsInt();
            ASSERT_GE(drawn, -2);
            ASSERT_LE(drawn, 4);
            sawLowest |= drawn == -2;
            sawHighest |= drawn == 4;
        }
        EXPECT_TRUE(sawLowest && sawHighest);
    }

    CExpressionRandomFloat real;
    real.m_Minimum = 1.0f;
    real.m_Maximum = 2.0f;
    // For floats the upper limit itself is excluded, hence ASSERT_LT, while the integer version
    // can return its maximum. The ASSERT forms stop at the first bad draw instead of reporting up
    // to 200.
    for (int i = 0; i < 200; ++i) {
        const CExpressionValue drawn = EvaluateFrom(real);
        ASSERT_EQ(drawn.GetType(), CExpressionValue::kFloat);
        ASSERT_GE(drawn.AsFloat(), 1.0f);
        ASSERT_LT(drawn.AsFloat(), 2.0f);
    }
}
