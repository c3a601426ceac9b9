#pragma once

#include "game/framework/script/Expression.h"

// True when "Value" lies between "Minimum" and "Maximum", both included (CExpressionValue::Compare). With any of
// the three absent the value is left as it was.
class CExpressionIfBetweenInclusive : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionIfBetweenInclusive)

public:
    CExpressionIfBetweenInclusive() { ConstructMembers(); }
    ~CExpressionIfBetweenInclusive() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pValue = nullptr;
    CExpression* m_pMinimum = nullptr;
    CExpression* m_pMaximum = nullptr;
};

// The condition's value, replaced by the chosen branch's when that branch is present; only the chosen branch is
// evaluated. Without a condition the value is left as it was.
class CExpressionIfThen : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionIfThen)

public:
    CExpressionIfThen() { ConstructMembers(); }
    ~CExpressionIfThen() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;

    CExpression* m_pCondition = nullptr;
    CExpression* m_pIfTrue = nullptr;
    CExpression* m_pIfFalse = nullptr;
};
