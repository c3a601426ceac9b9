#pragma once

#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionValue.h"

#include <cstdint>

class CClassInfo;

// The base of every expression with two operands ("Operand A" and "Operand B", each a CExpressionNumber of 0 by
// default). Between them its class shows an "Operator" label, whose first word is the operator in descriptions:
// two numbers under a less-than describe as "(2<3)".
class CExpressionBinaryOperator : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionBinaryOperator)

public:
    CExpressionBinaryOperator() { ConstructMembers(); }
    ~CExpressionBinaryOperator() override { DestroyMembers(); }

    void GetDescription(CJString& out, const char* remove) override;

    // Owned; either may be null.
    CExpression* m_pOperandA = nullptr;
    CExpression* m_pOperandB = nullptr;

    // Registrars of derived classes give the inherited "Operator" label their own text.
    static void SetOperatorLabel(CClassInfo* classInfo, const char* label);

protected:
    // Evaluates each present operand into its cached value; an absent one leaves its cache as it was.
    void EvaluateOperands(const CExpressionContext& context);
    bool HasBothOperands() const { return m_pOperandA && m_pOperandB; }
    // The label up to its first blank (the whole label when it has none or starts with one).
    CJString GetOperatorWord() const;
    // "(" + A's description + word + B's description + ")"; an absent operand adds nothing.
    void DescribeWithWord(CJString& out, const CJString& word);

    // The operands' latest values; overwritten by every evaluation, never saved.
    CExpressionValue m_ValueA;
    CExpressionValue m_ValueB;
};
