#pragma once

#include "game/framework/script/ExpressionBinaryOperator.h"

// Truth of both operands; both are always evaluated.
class CExpressionAnd : public CExpressionBinaryOperator {
    TATTERLY_DECLARE_CLASS(CExpressionAnd)

public:
    CExpressionAnd() { ConstructMembers(); }
    ~CExpressionAnd() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // "Both A and B", "-" standing for an absent operand.
    void GetDescription(CJString& out, const char* remove) override;
};

// Truth of either operand; both are always evaluated.
class CExpressionOr : public CExpressionBinaryOperator {
    TATTERLY_DECLARE_CLASS(CExpressionOr)

public:
    CExpressionOr() { ConstructMembers(); }
    ~CExpressionOr() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // "Either A or B", "-" standing for an absent operand.
    void GetDescription(CJString& out, const char* remove) override;
};

// The opposite of the operand's truth; true without an operand.
class CExpressionNot : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionNot)

public:
    CExpressionNot() { ConstructMembers(); }
    ~CExpressionNot() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pOperand = nullptr;
};
