/*
 * Tests the expressions that count, encode, join, cut and translate texts. Operands are mostly
 * fixed values, so each case controls the type that comes in, and ShowText gives type and text in
 * one string, such as "3:20.5" for a text and "1:4" for an integer. Where an evaluation starts
 * from the text "x", the test shows that an expression lacking its operands replaces the old value
 * with integer 0.
 */
#include "game/framework/script/ExpressionText.h"

#include "ExpressionTestSupport.h"

#include "core/localisation/LocalizationTable.h"
#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

std::string ShowText(const CExpressionValue& value)
{
    return std::to_string(value.GetType()) + ":" + value.GetText().GetText();
}

CExpressionValue WideText(const char16_t* text)
{
    // Both character types are 16 bits wide here, so the cast changes only the pointer's type.
    CJString wide(reinterpret_cast<const unsigned short*>(text));
    wide.MakeWide();
    CExpressionValue value;
    value.SetText(wide);
    return value;
}

} // namespace

// Numbers are measured by their text form: 0.5 is "0.5", which has 3 characters and starts with
// the code of '0'. The byte E9 must give 233 and not a negative number, and a wide character gives
// its full 16-bit code. Texts without characters give 0 for both.
TEST(ExpressionText, CountsAndCodesTheTextFormOfTheOperand)
{
    struct Case {
        const char* label;
        CExpressionValue operand;
        int32_t count;
        int32_t code;
    } const cases[] = {
        {"integer", MakeInt(1234), 4, '1'},
        {"float", MakeFloat(0.5f), 3, '0'},
        {"empty text", MakeText(""), 0, 0},
        {"unknown", CExpressionValue(), 0, 0},
        {"high byte", MakeText("\xE9t\xE9"), 3, 233},
        {"wide text", WideText(u"\u263Aab"), 3, 0x263A},
    };
    for (const Case& c : cases) {
        CExpressionCountTextCharacters count;
        // Each expression gets a fixed operand of its own, because two of them must not hold the
        // same pointer.
        count.m_pOperand = Fixed(c.operand);
        EXPECT_EQ(ShowText(EvaluateFrom(count)), "1:" + std::to_string(c.count)) << c.label;
        CExpressionAsciiValue code;
        code.m_pText = Fixed(c.operand);
        EXPECT_EQ(ShowText(EvaluateFrom(code)), "1:" + std::to_string(c.code)) << c.label;
    }
    CExpressionCountTextCharacters emptyCount;
    EXPECT_EQ(ShowText(EvaluateFrom(emptyCount, MakeText("x"))), "1:0");
    CExpressionAsciiValue emptyCode;
    EXPECT_EQ(ShowText(EvaluateFrom(emptyCode, MakeText("x"))), "1:0");
}

TEST(ExpressionText, AppendsTextFormsAndIsFalseWithoutBothOperands)
{
    CExpressionAppendText append;
    // One operand is not enough: the result is integer 0, not the text of the operand that is
    // there.
    append.m_pOperandA = Fixed(MakeInt(2));
    EXPECT_EQ(ShowText(EvaluateFrom(append, MakeText("x"))), "1:0");
    append.m_pOperandB = Fixed(MakeFloat(0.5f));
    // The operands are joined as texts even when both are numbers: "2" and "0.5" give "20.5", not
    // 2.5.
    EXPECT_EQ(ShowText(EvaluateFrom(append)), "3:20.5");
    static_cast<CFixedExpression*>(append.m_pOperandB)->m_Value = MakeText(" apples");
    EXPECT_EQ(ShowText(EvaluateFrom(append)), "3:2 apples");
}

// A negative skip counts as 0, so -3 with 2 included gives "ab", and a negative include takes
// nothing. Skipping to or past the end gives an empty text, which is still of the text type.
TEST(ExpressionText, TakesPartOfATextWithinItsBounds)
{
    struct Case {
        const char* text;
        int32_t skip;
        int32_t include;
        const char* expected;
    } const cases[] = {
        {"abcde", 2, 999, "cde"}, {"abcde", 7, 999, ""}, {"abcde", -3, 2, "ab"}, {"abcde", 0, -1, ""},
        {"abcde", 1, 0, ""},      {"abcde", 1, 2, "bc"}, {"abcde", 5, 1, ""},    {"", 0, 3, ""},
    };
    for (const Case& c : cases) {
        CExpressionPartOfText part;
        part.m_pText = Word(c.text);
        part.m_pSkip = Fixed(MakeInt(c.skip));
        part.m_pInclude = Fixed(MakeInt(c.include));
        EXPECT_EQ(ShowText(EvaluateFrom(part)), std::string("3:") + c.expected)
            << c.text << " skip " << c.skip << " include " << c.include;
    }

    CExpressionPartOfText part;
    // The defaults supply both counts but no text, hence integer 0 at first; once a text is there
    // they let all of it through.
    part.ResetToDefaults();
    EXPECT_EQ(ShowText(EvaluateFrom(part, MakeText("x"))), "1:0");
    part.m_pText = Fixed(MakeInt(12345));
    EXPECT_EQ(ShowText(EvaluateFrom(part)), "3:12345");
    // Without counts nothing is skipped and everything is included.
    delete part.m_pSkip;
    part.m_pSkip = nullptr;
    delete part.m_pInclude;
    part.m_pInclude = nullptr;
    EXPECT_EQ(ShowText(EvaluateFrom(part)), "3:12345");
    // A count is read as an integer, so the text "3.9" skips 3 characters and "12345" leaves "45".
    part.m_pSkip = Word("3.9");
    EXPECT_EQ(ShowText(EvaluateFrom(part)), "3:45");
}

TEST(ExpressionText, DisplayableTextsGiveTheirTranslationAndKeepTheirSource)
{
    // The hook belongs to the one global table, so it is set only while the two objects are read.
    GetLocalizationTable().SetStringHook([](CJString& text) {
        if (text.Compare("Hello") == 0)
            text = "Hallo";
    });
    const std::unique_ptr<CObject> greeting =
        ReadObjectText("CExpressionDisplayableText\n{\nText=Hello\n}\n");
    const std::unique_ptr<CObject> farewell = ReadObjectText("CExpressionDisplayableText\n{\nText=Bye\n}\n");
    // Removed before the first assertion, so a failure cannot leave it behind for other tests. The
    // evaluations below run without it, so "Hallo" must have been stored while the object was
    // read.
    GetLocalizationTable().SetStringHook(nullptr);

    ASSERT_NE(greeting, nullptr);
    ASSERT_NE(farewell, nullptr);
    auto& translated = static_cast<CExpressionDisplayableText&>(*greeting);
    EXPECT_EQ(ShowText(EvaluateFrom(translated)), "3:Hallo");
    EXPECT_EQ(ShowText(EvaluateFrom(static_cast<CExpression&>(*farewell))), "3:Bye");
    CJString description;
    // Description and saved text both use the source "Hello"; if the translation were saved, the
    // next load would look up the wrong text.
    translated.GetDescription(description, nullptr);
    EXPECT_STREQ(description.GetText(), "\"Hello\"");
    EXPECT_NE(WriteObjectText(translated).find("Text=Hello"), std::string::npos);
}
