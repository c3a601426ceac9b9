/*
 * Checks the expression classes through their class information, not mainly through their results.
 * Each test walks a table: one compares every listed class with its registered name, parent,
 * category and own properties, one compares the one-line descriptions, and one runs the
 * translators that turn a binary operator into a comparison. The helpers create operators through
 * class info and search the global translator list, so the tests depend on the classes being
 * registered by the time they run.
 */
#include "game/framework/script/ExpressionArithmetic.h"
#include "game/framework/script/ExpressionBoolean.h"
#include "game/framework/script/ExpressionComparisons.h"
#include "game/framework/script/ExpressionConditional.h"
#include "game/framework/script/ExpressionMath.h"
#include "game/framework/script/ExpressionNumber.h"
#include "game/framework/script/ExpressionScriptingText.h"
#include "game/framework/script/ExpressionText.h"

#include "ExpressionTestSupport.h"

#include "core/strings/JString.h"
#include "object/classes/ClassInfo.h"
#include "object/classes/ClassInfoList.h"
#include "object/classes/Translator.h"
#include "object/properties/Property.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

// The text is copied into a std::string because the CJString that receives the description dies
// when the function returns.
std::string Describe(CObject& object)
{
    CJString text;
    object.GetDescription(text, nullptr);
    return text.GetText();
}

// Either operand may be null, which the description cases use to show a gap. The operands come in
// as raw pointers that no caller keeps an owner for; the operator simply holds them.
std::unique_ptr<CExpressionBinaryOperator> MakeBinary(CClassInfo* classInfo, CExpression* a, CExpression* b)
{
    // Create returns a general object pointer, and the static_cast does not check it, so classInfo
    // must belong to a class derived from CExpressionBinaryOperator.
    auto* const op = static_cast<CExpressionBinaryOperator*>(classInfo->Create(0, -1));
    op->m_pOperandA = a;
    op->m_pOperandB = b;
    return std::unique_ptr<CExpressionBinaryOperator>(op);
}

// A translator gives its name only as the answer to CanTranslate, so the search needs an object to
// offer it. An Add serves as the probe because it is a binary operator and not one of the six
// comparisons, which refuse an object already of their own class. Both name and target must match;
// otherwise the result is null.
CTranslator* FindTranslator(const char* name, CClassInfo* target)
{
    for (CTranslator* translator = GetTranslatorList(); translator; translator = translator->GetNext()) {
        CExpressionAdd probe;
        const char* const offered = translator->CanTranslate(&probe, nullptr);
        // The null test on offered has to come before the std::string is built, since constructing
        // one from a null pointer is undefined.
        if (translator->GetTargetClass() == target && offered && std::string(offered) == name)
            return translator;
    }
    return nullptr;
}

} // namespace

// The class names, parents, categories and property names are the content format: a table keeps them exact,
// misspellings included.
TEST(ExpressionClasses, RegisterTheirNamesCategoriesAndPropertiesInOrder)
{
    // An empty displayName skips that check for the class, while an empty properties string is
    // still compared and so demands that the class adds no property of its own.
    struct Case {
        CClassInfo* classInfo;
        const char* parent;
        const char* category; // classes that set none get the engine's default
        const char* displayName;
        const char* properties; // the class's own, "|" between them
    } const cases[] = {
        {CExpression::SGetClassInfo(), "CObject", "Miscellaneous", "Expression", ""},
        {CExpressionNumber::SGetClassInfo(), "CExpression", "Miscellaneous", "Expression Number", "Value"},
        {CExpressionScriptingText::SGetClassInfo(), "CExpression", "Text", "Expression Scripting Text", "Text"},
        {CExpressionBinaryOperator::SGetClassInfo(), "CExpression", "Miscellaneous", "Expression Binary Operator",
         "Operand A|Operator|Operand B"},
        {CExpressionIfLessThan::SGetClassInfo(), "CExpressionBinaryOperator", "Conditional", "< Less Than", ""},
        {CExpressionIfLessThanOrEqualTo::SGetClassInfo(), "CExpressionBinaryOperator", "Conditional",
         "<= Less Than or Equal to", ""},
        {CExpressionIfGreaterThan::SGetClassInfo(), "CExpressionBinaryOperator", "Conditional", "> Greater Than", ""},
        {CExpressionIfGreaterThanOrEqualTo::SGetClassInfo(), "CExpressionBinaryOperator", "Conditional",
         ">= Greater Than Or Equal To", ""},
        {CExpressionIfEqualTo::SGetClassInfo(), "CExpressionBinaryOperator", "Conditional", "== Equal To", ""},
        {CExpressionIfNotEqualTo::SGetClassInfo(), "CExpressionBinaryOperator", "Conditional", "!= Not Equal To", ""},
        {CExpressionAdd::SGetClassInfo(), "CExpressionBinaryOperator", "Math", "Expression Add", ""},
        {CExpressionDivide::SGetClassInfo(), "CExpressionBinaryOperator", "Math", "Expression Divide", ""},
        {CExpressionConcatenate::SGetClassInfo(), "CExpressionBinaryOperator", "Miscellaneous", "Expression Concatenate", ""},
        {CExpressionAnd::SGetClassInfo(), "CExpressionBinaryOperator", "Boolean", "Expression And", ""},
        {CExpressionNot::SGetClassInfo(), "CExpression", "Boolean", "Expression Not", "Operand"},
        {CExpressionIfBetweenInclusive::SGetClassInfo(), "CExpression", "Conditional", "<Between Values<",
         "Value|Minimum|Maximum"},
        {CExpressionIfThen::SGetClassInfo(), "CExpression", "Miscellaneous", "Expression If Then", "Condition|If True|If False"},
        {CExpressionAsRomanNumerals::SGetClassInfo(), "CExpression", "Miscellaneous", "Expression As Roman Numerals",
         "Value to Convert"},
        {CExpressionRandomInteger::SGetClassInfo(), "CExpression", "Math", "Expression Random Integer",
         "Minumum (inclusive)|Maximum (inclusive)"},
        {CExpressionRandomFloat::SGetClassInfo(), "CExpression", "Math", "Expression Random Float",
         "Minumum (inclusive)|Maximum (inclusive)"},
        {CExpressionAsOffsetAngle0to360::SGetClassInfo(), "CExpression", "Math", "", "Input Angle|Offset"},
        {CExpressionScale::SGetClassInfo(), "CExpression", "Miscellaneous", "Expression Scale",
         "Input Value|Minumum Input Value|Maximum Input Value|Minumum Output Value|Maximum Output Value|"
         "Clamp Output"},
        {CExpressionGetInteger::SGetClassInfo(), "CExpression", "Miscellaneous", "Expression Get Integer", "Expression"},
        {CExpressionMin::SGetClassInfo(), "CExpression", "Math", "Expression Min", "Values List"},
        {CExpressionMax::SGetClassInfo(), "CExpression", "Math", "Expression Max", "Values List"},
        {CExpressionCountTextCharacters::SGetClassInfo(), "CExpression", "Text", "", "Operand"},
        {CExpressionAsciiValue::SGetClassInfo(), "CExpression", "Text", "", "Text"},
        {CExpressionAppendText::SGetClassInfo(), "CExpressionBinaryOperator", "Text", "Append Text", ""},
        {CExpressionPartOfText::SGetClassInfo(), "CExpression", "Miscellaneous", "",
         "Text|Number Of Characters To Skip|Number Of Characters To Include"},
        {CExpressionDisplayableText::SGetClassInfo(), "CExpression", "Text", "", "Text"},
    };
    for (const Case& c : cases) {
        const CClassInfo& info = *c.classInfo;
        // Looking the class up by its own name must lead back to the same object, which fails if
        // it is not in the list or if another class is found under that name.
        EXPECT_EQ(GetClassInfoList().Find(info.GetName()), c.classInfo) << info.GetName();
        // This is an ASSERT because the next line dereferences the parent.
        ASSERT_NE(info.GetParent(), nullptr);
        EXPECT_STREQ(info.GetParent()->GetName(), c.parent) << info.GetName();
        EXPECT_STREQ(info.GetCategory().GetText(), c.category) << info.GetName();
        if (*c.displayName) {
            CJString displayName;
            info.GetDisplayName(displayName, nullptr);
            EXPECT_STREQ(displayName.GetText(), c.displayName) << info.GetName();
        }
        std::string own;
        // Inherited properties take the lowest indexes, so starting at the inherited count leaves
        // the class's own, in registration order. CExpressionAdd gives an empty string although
        // its parent has three, and CExpressionIfThen grows from "Condition" to "Condition|If
        // True" to "Condition|If True|If False".
        for (int32_t i = info.GetInheritedCount(); i < info.GetPropertyCount(); ++i)
            own += std::string(own.empty() ? "" : "|") + info.GetProperty(i)->GetName();
        EXPECT_EQ(own, c.properties) << info.GetName();
    }
    EXPECT_TRUE(CExpression::SGetClassInfo()->IsAbstract());
    EXPECT_TRUE(CExpressionBinaryOperator::SGetClassInfo()->IsAbstract());
    EXPECT_STREQ(CExpressionAsciiValue::SGetClassInfo()->GetDescription().GetText(),
                 "Returns the ASCII value for the first character in the text");
    CExpressionMin min;
    // The lookup uses the displayed property name; the member name checked below is a separate
    // string held by the same property.
    const CProperty* const list = min.GetClassInfo()->FindProperty("Values List");
    EXPECT_STREQ(list->GetMemberName().GetText(), "m_pValues");
}

// Symbol operators print as (a op b) and leave a missing operand blank, as in "(<(1+'x'))",
// whereas And and Or print "-" for it. Scripting texts stand in single quotes.
TEST(ExpressionClasses, DescribeThemselvesOnOneLine)
{
    // The table owns its expressions, so each is freed with the array. The nested case calls
    // release() because an operand is passed as a raw pointer.
    struct Case {
        const char* expected;
        std::unique_ptr<CExpression> expression;
    };
    // Numbers show five significant digits without trailing zeros: 1234567 becomes 1.2346e+06 and
    // 2 stays "2". The random float prints its limits with six decimals instead. Both random
    // classes are described just as constructed, so these two rows also fix their initial limits,
    // 1 to 100 and 0 to 1.
    Case cases[] = {
        {"2.5", std::unique_ptr<CExpression>(Number(2.5f))},
        {"1.2346e+06", std::unique_ptr<CExpression>(Number(1234567.0f))},
        {"'abc'", std::unique_ptr<CExpression>(Word("abc"))},
        {"(2<3)", MakeBinary(CExpressionIfLessThan::SGetClassInfo(), Number(2), Number(3))},
        {"(2<=3)", MakeBinary(CExpressionIfLessThanOrEqualTo::SGetClassInfo(), Number(2), Number(3))},
        {"(2>3)", MakeBinary(CExpressionIfGreaterThan::SGetClassInfo(), Number(2), Number(3))},
        {"(2>=3)", MakeBinary(CExpressionIfGreaterThanOrEqualTo::SGetClassInfo(), Number(2), Number(3))},
        {"(2==3)", MakeBinary(CExpressionIfEqualTo::SGetClassInfo(), Number(2), Number(3))},
        {"(2!=3)", MakeBinary(CExpressionIfNotEqualTo::SGetClassInfo(), Number(2), Number(3))},
        {"(2+3)", MakeBinary(CExpressionAdd::SGetClassInfo(), Number(2), Number(3))},
        {"(2-3)", MakeBinary(CExpressionSubtract::SGetClassInfo(), Number(2), Number(3))},
        {"(2X3)", MakeBinary(CExpressionMultiply::SGetClassInfo(), Number(2), Number(3))},
        {"(2/3)", MakeBinary(CExpressionDivide::SGetClassInfo(), Number(2), Number(3))},
        {"(2%3)", MakeBinary(CExpressionModulo::SGetClassInfo(), Number(2), Number(3))},
        {"('a'+'b')", MakeBinary(CExpressionConcatenate::SGetClassInfo(), Word("a"), Word("b"))},
        {"(<(1+'x'))", MakeBinary(CExpressionIfLessThan::SGetClassInfo(), nullptr,
                                  MakeBinary(CExpressionAdd::SGetClassInfo(), Number(1), Word("x")).release())},
        {"('a'Append'b')", MakeBinary(CExpressionAppendText::SGetClassInfo(), Word("a"), Word("b"))},
        {"Both 2 and -", MakeBinary(CExpressionAnd::SGetClassInfo(), Number(2), nullptr)},
        {"Either - or 'a'", MakeBinary(CExpressionOr::SGetClassInfo(), nullptr, Word("a"))},
        {"Random 1 to 100 inclusive", std::make_unique<CExpressionRandomInteger>()},
        {"Random 0.000000 to 1.000000 inclusive", std::make_unique<CExpressionRandomFloat>()},
    };
    for (Case& c : cases)
        EXPECT_EQ(Describe(*c.expression), c.expected);

    // Displayable text needs its source set and registered in separate steps, so it is built
    // outside the table. Its description uses double quotes, not the single quotes of a scripting
    // text.
    CExpressionDisplayableText displayable;
    displayable.m_Text.SetSource("Hello");
    displayable.m_Text.Register();
    EXPECT_EQ(Describe(displayable), "\"Hello\"");
}

TEST(ExpressionClasses, TranslatorsTurnAnyBinaryOperatorIntoEachComparisonKeepingTheOperands)
{
    // The names offered by translators are not the display names of the classes: here it is "==
    // Equal", while the class displays "== Equal To". The two tables therefore have to be kept
    // separately.
    struct Case {
        const char* name;
        CClassInfo* target;
        const char* result; // of the operands 2 and 3
    } const cases[] = {
        {"< Less Than", CExpressionIfLessThan::SGetClassInfo(), "1"},
        {"<= Less Than or Equal to", CExpressionIfLessThanOrEqualTo::SGetClassInfo(), "1"},
        {"> Greater Than", CExpressionIfGreaterThan::SGetClassInfo(), "0"},
        {">= Greater Than or Equal to", CExpressionIfGreaterThanOrEqualTo::SGetClassInfo(), "0"},
        {"== Equal", CExpressionIfEqualTo::SGetClassInfo(), "0"},
        {"!= Not Equal", CExpressionIfNotEqualTo::SGetClassInfo(), "1"},
    };
    for (const Case& c : cases) {
        CTranslator* const translator = FindTranslator(c.name, c.target);
        ASSERT_NE(translator, nullptr) << c.name;

        // Two refusals are checked first: an expression that is not a binary operator, and an
        // object that already has the target class. Both must give null instead of a name.
        CExpressionNot notBinary;
        EXPECT_EQ(translator->CanTranslate(&notBinary, nullptr), nullptr) << c.name;
        const std::unique_ptr<CObject> already(c.target->Create(0, -1));
        EXPECT_EQ(translator->CanTranslate(already.get(), nullptr), nullptr) << c.name;

        // Divide differs from the Add used as a probe in FindTranslator, so the offer is seen for
        // a second source class.
        auto source = MakeBinary(CExpressionDivide::SGetClassInfo(), Number(2), Number(3));
        CClassInfo* offeredTarget = nullptr;
        EXPECT_STREQ(translator->CanTranslate(source.get(), &offeredTarget), c.name);
        EXPECT_EQ(offeredTarget, c.target);
        // release() gives up the source before the call, so the test neither deletes nor uses it
        // afterwards and owns only the object that comes back.
        const std::unique_ptr<CObject> translated(translator->Translate(source.release()));
        ASSERT_NE(translated, nullptr);
        // The exact class is asserted before the unchecked cast below relies on it.
        ASSERT_EQ(translated->GetClassInfo(), c.target);
        auto& comparison = static_cast<CExpressionBinaryOperator&>(*translated);
        // Only "(2" is compared, which shows that operand A was carried over without repeating
        // each operator's symbol. For <, <= and != the result 1 also shows that operand B
        // survived, because a comparison lacking an operand gives 0.
        EXPECT_EQ(Describe(comparison).substr(0, 2), "(2") << c.name;
        EXPECT_STREQ(EvaluateFrom(comparison).GetText().GetText(), c.result) << c.name;
    }
}
