/*
 * Turns the order of two operand values into true or false for six comparisons.
 * CExpressionComparison::Evaluate does the shared work: it requires both operands, refreshes their
 * cached values, compares them and hands the order to the derived class's Holds, which only tests
 * its sign. Registration gives each class its display name and operator label, and
 * RegisterComparisonTranslators separately offers conversions from binary operators.
 */
#include "game/framework/script/ExpressionComparisons.h"

#include "object/classes/ClassInfo.h"
#include "object/classes/Translator.h"

namespace {

// The label must begin with the operator symbol followed by a blank, since GetOperatorWord cuts
// there: "<= Is Less Than or Equal to" becomes "<=" in a description. The display name plays no
// part in that.
void RegisterComparison(CClassInfo* classInfo, const char* displayName, const char* label)
{
    classInfo->SetCategory("Conditional");
    classInfo->SetDisplayName(displayName);
    CExpressionBinaryOperator::SetOperatorLabel(classInfo, label);
}

void RegisterIfLessThan(CClassInfo* classInfo)
{
    RegisterComparison(classInfo, "< Less Than", "< Is Less Than");
}

void RegisterIfLessThanOrEqualTo(CClassInfo* classInfo)
{
    RegisterComparison(classInfo, "<= Less Than or Equal to", "<= Is Less Than or Equal to");
}

void RegisterIfGreaterThan(CClassInfo* classInfo)
{
    RegisterComparison(classInfo, "> Greater Than", "> Is Greater Than");
}

void RegisterIfGreaterThanOrEqualTo(CClassInfo* classInfo)
{
    RegisterComparison(classInfo, ">= Greater Than Or Equal To", ">= Is Greater Than or Equal to");
}

void RegisterIfEqualTo(CClassInfo* classInfo)
{
    RegisterComparison(classInfo, "== Equal To", "== Is Equal to");
}

void RegisterIfNotEqualTo(CClassInfo* classInfo)
{
    RegisterComparison(classInfo, "!= Not Equal To", "!= Is Not Equal to");
}

} // namespace

// The registered parent is CExpressionBinaryOperator, although the C++ base is
// CExpressionComparison: that intermediate class declares no class info of its own, so it cannot
// be named here.
TATTERLY_IMPLEMENT_CLASS(CExpressionIfLessThan, CExpressionBinaryOperator, 1.0f, &RegisterIfLessThan)
TATTERLY_IMPLEMENT_CLASS(CExpressionIfLessThanOrEqualTo, CExpressionBinaryOperator, 1.0f,
                         &RegisterIfLessThanOrEqualTo)
TATTERLY_IMPLEMENT_CLASS(CExpressionIfGreaterThan, CExpressionBinaryOperator, 1.0f, &RegisterIfGreaterThan)
TATTERLY_IMPLEMENT_CLASS(CExpressionIfGreaterThanOrEqualTo, CExpressionBinaryOperator, 1.0f,
                         &RegisterIfGreaterThanOrEqualTo)
TATTERLY_IMPLEMENT_CLASS(CExpressionIfEqualTo, CExpressionBinaryOperator, 1.0f, &RegisterIfEqualTo)
TATTERLY_IMPLEMENT_CLASS(CExpressionIfNotEqualTo, CExpressionBinaryOperator, 1.0f, &RegisterIfNotEqualTo)

void RegisterComparisonTranslators()
{
    // The operands travel through CopyFrom.
    static CTranslator toLessThan("< Less Than", &CExpressionBinaryOperator::SGetClassInfo,
                                  &CExpressionIfLessThan::SGetClassInfo);
    static CTranslator toLessThanOrEqualTo("<= Less Than or Equal to", &CExpressionBinaryOperator::SGetClassInfo,
                                           &CExpressionIfLessThanOrEqualTo::SGetClassInfo);
    static CTranslator toGreaterThan("> Greater Than", &CExpressionBinaryOperator::SGetClassInfo,
                                     &CExpressionIfGreaterThan::SGetClassInfo);
    static CTranslator toGreaterThanOrEqualTo(">= Greater Than or Equal to",
                                              &CExpressionBinaryOperator::SGetClassInfo,
                                              &CExpressionIfGreaterThanOrEqualTo::SGetClassInfo);
    static CTranslator toEqualTo("== Equal", &CExpressionBinaryOperator::SGetClassInfo,
                                 &CExpressionIfEqualTo::SGetClassInfo);
    static CTranslator toNotEqualTo("!= Not Equal", &CExpressionBinaryOperator::SGetClassInfo,
                                    &CExpressionIfNotEqualTo::SGetClassInfo);
    // The translators are static, so they are built on the first call and outlive it; the loop,
    // however, runs on each call and would pass the same six objects to RegisterTranslator again.
    for (CTranslator* const translator :
         {&toLessThan, &toLessThanOrEqualTo, &toGreaterThan, &toGreaterThanOrEqualTo, &toEqualTo, &toNotEqualTo})
        RegisterTranslator(*translator);
}

void CExpressionComparison::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    // Decided before anything is evaluated, so a lone operand is not run and its cache keeps its
    // old value. The result is false for != as well: a missing operand does not count as
    // different.
    if (!HasBothOperands()) {
        value.SetBool(false);
        return;
    }
    EvaluateOperands(context);
    // With 2 and 3 the order is -1, so <, <= and != hold while >, >= and == do not; with 3 and 3
    // it is 0, and only <=, >= and == hold.
    value.SetBool(Holds(m_ValueA.Compare(m_ValueB)));
}

bool CExpressionIfLessThan::Holds(int32_t order) const
{
    return order < 0;
}

bool CExpressionIfLessThanOrEqualTo::Holds(int32_t order) const
{
    return order <= 0;
}

bool CExpressionIfGreaterThan::Holds(int32_t order) const
{
    return order > 0;
}

bool CExpressionIfGreaterThanOrEqualTo::Holds(int32_t order) const
{
    return order >= 0;
}

bool CExpressionIfEqualTo::Holds(int32_t order) const
{
    return order == 0;
}

bool CExpressionIfNotEqualTo::Holds(int32_t order) const
{
    return order != 0;
}
