/*
 * Tests how a property that holds an expression is read from content text, written back, reset,
 * cloned, exchanged as clipboard text and carried in a binary stream. Most tests use a
 * CExpressionIfGreaterThan as the carrier: text goes in through ReadObjectText, and
 * DescribeProperty reduces each operand to a short string that can be compared. The writing tests
 * go the other way through WriteObjectText and then read the result back. Operands are raw
 * pointers held by their expression, so a test that replaces a present operand by hand deletes the
 * old one first.
 */
#include "game/framework/script/ExpressionProperty.h"

#include "game/framework/script/ExpressionBinaryOperator.h"
#include "game/framework/script/ExpressionComparisons.h"
#include "game/framework/script/ExpressionMath.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"

#include "ExpressionTestSupport.h"

#include "core/files/FileBuf.h"
#include "core/files/FileOpenFlags.h"
#include "core/files/MemFileBuf.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/streams/ObjectStream.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// A comparison read from content whose first operand line is `line` ("Operand A=..." and what follows it).
std::unique_ptr<CExpressionIfGreaterThan> ReadComparison(const std::string& lines)
{
    // The closing brace is appended directly, so `lines` has to end with a newline; otherwise the
    // brace would run into the last value.
    std::unique_ptr<CObject> object = ReadObjectText("CExpressionIfGreaterThan\n{\n" + lines + "}\n");
    // The kind is checked before the downcast, and callers assert on the null result before they
    // touch an operand.
    if (!object || !object->IsKindOf(CExpressionIfGreaterThan::SGetClassInfo()))
        return nullptr;
    // The release hands the object from the base pointer to the derived one, so exactly one owner
    // is left to delete it.
    return std::unique_ptr<CExpressionIfGreaterThan>(static_cast<CExpressionIfGreaterThan*>(object.release()));
}

// "number 2.5", "text Hello", "null" or the class name of what the operand holds.
std::string DescribeProperty(const CExpression* operand)
{
    if (!operand)
        return "null";
    // The class is compared exactly rather than with IsKindOf, so an expression derived from the
    // number class would be shown by its own class name.
    if (operand->GetClassInfo() == CExpressionNumber::SGetClassInfo()) {
        CJString text;
        // "%g" keeps six significant digits, which is enough for the short values expected here. A
        // test that needs the exact value compares m_Value itself.
        text.Format("number %g", static_cast<double>(static_cast<const CExpressionNumber*>(operand)->m_Value));
        return text.GetText();
    }
    if (operand->GetClassInfo() == CExpressionScriptingText::SGetClassInfo())
        return std::string("text ") + static_cast<const CExpressionScriptingText*>(operand)->m_Text.GetText();
    return operand->GetClassInfo()->GetName();
}

// The line of the property in the object's text form, or the empty text.
std::string LineOf(const std::string& text, const std::string& name)
{
    // Takes the first "name=" anywhere in the text, so a longer property name ending in `name`
    // would match as well if it came earlier.
    const size_t start = text.find(name + "=");
    if (start == std::string::npos)
        return "";
    // Stopping at either character keeps a carriage return out of the result. On a last line
    // without an ending, `end` is npos and substr takes the rest of the text.
    const size_t end = text.find_first_of("\r\n", start);
    return text.substr(start, end - start);
}

} // namespace

// A bare value becomes a number only if all of it is one in decimal form: leading blanks and a
// sign are accepted, but the trailing blank of "12 " or the missing exponent of "1e" makes it a
// text. The words "inf" and "nan" and hexadecimal stay texts too. An empty value means no
// expression at all, which differs from a missing line.
TEST(ExpressionProperty, ReadsBareNumbersAndWordsAndFullBlocks)
{
    struct Case {
        const char* value;
        const char* expected;
    } const cases[] = {
        {"2.5", "number 2.5"},
        {"1e3", "number 1000"},
        {"-.5", "number -0.5"},
        {"  12", "number 12"},
        {"+7.", "number 7"},
        {"Hello", "text Hello"},
        {"Hello World", "text Hello World"},
        {"12 ", "text 12 "},
        {"12abc", "text 12abc"},
        {"inf", "text inf"},
        {"nan", "text nan"},
        {"0x10", "text 0x10"},
        {"1e", "text 1e"},
        {".", "text ."},
        {"-", "text -"},
        {"", "null"},
    };
    for (const Case& c : cases) {
        const auto comparison = ReadComparison(std::string("Operand A=") + c.value + "\n");
        ASSERT_NE(comparison, nullptr) << c.value;
        EXPECT_EQ(DescribeProperty(comparison->m_pOperandA), c.expected) << "'" << c.value << "'";
        // The line that is not there keeps the default.
        EXPECT_EQ(DescribeProperty(comparison->m_pOperandB), "number 0") << c.value;
    }

    // A block names its class, so "12" inside it stays a text although a bare 12 would be a
    // number. Operand B names its class without the leading C and is still found.
    const auto blocks = ReadComparison("Operand A=CExpressionScriptingText\n{\nText=12\n}\n"
                                       "Operand B=ExpressionRandomInteger\n{\nMaximum (inclusive)=6\n}\n");
    ASSERT_NE(blocks, nullptr);
    EXPECT_EQ(DescribeProperty(blocks->m_pOperandA), "text 12");
    // Has to stop the test on a mismatch, because the next line casts on the strength of this
    // name.
    ASSERT_EQ(DescribeProperty(blocks->m_pOperandB), "CExpressionRandomInteger");
    EXPECT_EQ(static_cast<CExpressionRandomInteger*>(blocks->m_pOperandB)->m_Maximum, 6);
}

TEST(ExpressionProperty, AWordThatNamesAClassIsReadAsThatClass)
{
    // "Object" finds CObject, which no expression property may hold: content that does so is bad data.
    EXPECT_EXIT(ReadComparison("Operand A=Object\n"), testing::ExitedWithCode(255), "Invalid class type");
}

// A number is written as its value on the property's own line, while any other expression puts its
// class name there and its properties in a block below. Each text is read back as well, so the
// short form must not lose anything that IsEqual looks at.
TEST(ExpressionProperty, WritesNumbersShortAndEverythingElseAsBlocks)
{
    struct Case {
        CExpression* operand;
        const char* line;
    } const cases[] = {
        {Number(2.5f), "Operand A=2.5"},
        {Number(1000.0f), "Operand A=1000"},
        {Number(0.1f), "Operand A=0.1"},
        {Number(-3.0f), "Operand A=-3"},
        // Seven significant digits would not survive "%g": the number keeps the digits it needs.
        {Number(1234567.0f), "Operand A=1234567"},
        {Word("Hello"), "Operand A=CExpressionScriptingText"},
        {nullptr, "Operand A="},
    };
    for (const Case& c : cases) {
        CExpressionIfGreaterThan comparison;
        // The reset creates a number 0 for both operands; the one for A has to be deleted before
        // the case's operand takes its place, and the one for B is expected in the text as
        // "Operand B=0".
        comparison.ResetToDefaults();
        delete comparison.m_pOperandA;
        // From here the comparison holds the operand, so an entry of the table can serve for one
        // pass only.
        comparison.m_pOperandA = c.operand;
        const std::string text = WriteObjectText(comparison);
        EXPECT_EQ(LineOf(text, "Operand A"), c.line);
        EXPECT_EQ(LineOf(text, "Operand B"), "Operand B=0");
        // Searches the whole text, nested blocks included, so the operator label may not appear
        // anywhere in what is saved.
        EXPECT_EQ(text.find("Operator"), std::string::npos);

        const std::unique_ptr<CObject> back = ReadObjectText(text);
        ASSERT_NE(back, nullptr) << c.line;
        // For the null operand this shows that "Operand A=" comes back as null and does not fall
        // back to the default number 0.
        EXPECT_TRUE(back->IsEqual(comparison)) << c.line << "\n" << text;
    }
}

TEST(ExpressionProperty, EveryNumberSurvivesASave)
{
    // Covers both zeros, a value with more digits than a float holds, the largest odd integer
    // below 2^24, and values near the upper and lower ends of the float range, the last of them
    // denormal. The check below uses ==, under which -0 and 0 are equal.
    const float numbers[] = {0.0f, -0.0f, 1e-7f, 0.123456789f, 16777215.0f, 3.4e38f, -1.17549435e-38f, 2.5e-41f};
    for (const float number : numbers) {
        CExpressionIfGreaterThan comparison;
        comparison.m_pOperandA = Number(number);
        const std::unique_ptr<CObject> back = ReadObjectText(WriteObjectText(comparison));
        ASSERT_NE(back, nullptr);
        const CExpression* const operand = static_cast<CExpressionIfGreaterThan*>(back.get())->m_pOperandA;
        // With the position fixed at 0, rfind tests for a prefix. It must hold before the cast
        // below, since a number written in a form the reader rejects would come back as a text.
        ASSERT_EQ(DescribeProperty(operand).rfind("number", 0), 0u) << number;
        EXPECT_EQ(static_cast<const CExpressionNumber*>(operand)->m_Value, number);
    }
}

TEST(ExpressionProperty, ResetsToItsDefaultNumberAndKnowsWhenItHoldsIt)
{
    CExpressionScale scale;
    scale.ResetToDefaults();
    // Input Value has no default number, so the reset leaves it null, while the other three
    // operands each get a number with the default of their own property.
    EXPECT_EQ(DescribeProperty(scale.m_pInputValue), "null");
    EXPECT_EQ(DescribeProperty(scale.m_pMinimumInput), "number 0");
    EXPECT_EQ(DescribeProperty(scale.m_pMaximumInput), "number 100");
    EXPECT_EQ(DescribeProperty(scale.m_pMaximumOutput), "number 100");

    const auto* const property =
        static_cast<const CExpressionProperty*>(scale.GetClassInfo()->FindProperty("Maximum Input Value"));
    ASSERT_NE(property, nullptr);
    EXPECT_TRUE(property->HasDefaultNumber());
    EXPECT_TRUE(property->IsDefault(&scale));
    // Changes the number in place: IsDefault looks at the value, so 99 instead of 100 is enough to
    // make it false.
    static_cast<CExpressionNumber*>(scale.m_pMaximumInput)->m_Value = 99.0f;
    EXPECT_FALSE(property->IsDefault(&scale));
    // With a default number, a null operand is a change from the default and not the default
    // itself.
    delete scale.m_pMaximumInput;
    scale.m_pMaximumInput = nullptr;
    EXPECT_FALSE(property->IsDefault(&scale));
    // The kind of expression counts as well: a text "100" is not the number 100.
    scale.m_pMaximumInput = Word("100");
    EXPECT_FALSE(property->IsDefault(&scale));

    const auto* const input =
        static_cast<const CExpressionProperty*>(scale.GetClassInfo()->FindProperty("Input Value"));
    // Without a default number the rule turns round, and null is what counts as the default.
    EXPECT_FALSE(input->HasDefaultNumber());
    EXPECT_TRUE(input->IsDefault(&scale));

    // Clones of the property (as inherited by derived classes) keep the default and the units.
    CExpressionProperty seconds("Time", 0, static_cast<int32_t>(sizeof(CExpression*)), kPropertyListed, 2.0f,
                                "Seconds");
    // Clone gives a raw pointer that the caller has to delete, here through the base class.
    const std::unique_ptr<CProperty> clone(seconds.Clone());
    const auto* const copy = static_cast<const CExpressionProperty*>(clone.get());
    EXPECT_TRUE(copy->HasDefaultNumber());
    EXPECT_FLOAT_EQ(copy->GetDefaultNumber(), 2.0f);
    EXPECT_STREQ(copy->GetUnits().GetText(), "Seconds");
}

// The clipboard form is the value alone, without the property's name, and FromText decides between
// number, class and text by the same rules as a content line. Each FromText replaces the operand
// left by the one before.
TEST(ExpressionProperty, ClipboardTextUsesTheShortFormsToo)
{
    CExpressionIfGreaterThan comparison;
    comparison.ResetToDefaults();
    const CProperty* const property = comparison.GetClassInfo()->FindProperty("Operand A");
    CJString text;
    property->ToText(&comparison, text);
    EXPECT_STREQ(text.GetText(), "0");

    property->FromText(&comparison, "42.5", nullptr);
    EXPECT_EQ(DescribeProperty(comparison.m_pOperandA), "number 42.5");
    property->FromText(&comparison, "Hello", nullptr);
    EXPECT_EQ(DescribeProperty(comparison.m_pOperandA), "text Hello");
    // For anything but a number only the class name comes out, so the word "Hello" is not part of
    // this text.
    property->ToText(&comparison, text);
    EXPECT_STREQ(text.GetText(), "CExpressionScriptingText");
    // This word names a class and becomes a new object of it, whereas "Hello" above names none and
    // becomes a text.
    property->FromText(&comparison, "CExpressionRandomFloat", nullptr);
    EXPECT_EQ(DescribeProperty(comparison.m_pOperandA), "CExpressionRandomFloat");
    // Empty text clears the operand to null; it does not bring back the default 0.
    property->FromText(&comparison, "", nullptr);
    EXPECT_EQ(DescribeProperty(comparison.m_pOperandA), "null");
}

TEST(ExpressionProperty, TheOperatorLabelIsNeitherReadNorSavedNorCompared)
{
    // The label's line stands between the operands, so it must be skipped as a whole for Operand B
    // to be read after it.
    const auto labelled = ReadComparison("Operand A=1\nOperator=anything at all\nOperand B=2\n");
    ASSERT_NE(labelled, nullptr);
    EXPECT_EQ(DescribeProperty(labelled->m_pOperandA), "number 1");
    EXPECT_EQ(DescribeProperty(labelled->m_pOperandB), "number 2");
    const std::unique_ptr<CObject> copy(labelled->Clone());
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->IsEqual(*labelled));

    // The binary form carries the operands around the label.
    delete labelled->m_pOperandA;
    // A text in A and a number in B make the stream carry two different classes of operand.
    labelled->m_pOperandA = Word("Hello");
    CObjectStream out;
    ASSERT_TRUE(out.OpenMemory(std::make_unique<CMemFileBuf>(), kOpenCreate | kOpenWrite, true));
    labelled->WriteBin(out);
    // Comes after the last object is written and before the buffer is taken away from the stream.
    out.FinishReferences();
    uint32_t size = 0;
    const std::unique_ptr<uint8_t[]> bytes = out.DetachBuffer()->DetachData(&size);
    CObjectStream in;
    // `bytes` is declared before `in` and therefore outlives it, whether or not the file buffer
    // makes its own copy.
    EXPECT_TRUE(in.OpenMemory(std::make_unique<CMemFileBuf>(bytes.get(), size), kOpenRead, true));
    CExpressionIfGreaterThan back;
    ASSERT_TRUE(back.ReadBin(in));
    EXPECT_EQ(DescribeProperty(back.m_pOperandA), "text Hello");
    // B follows the label, so it comes out right only if writing and reading agree on what the
    // label takes up in the stream.
    EXPECT_EQ(DescribeProperty(back.m_pOperandB), "number 2");
}
