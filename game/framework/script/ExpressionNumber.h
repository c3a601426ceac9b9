#pragma once

#include "game/framework/script/Expression.h"

// A constant number; what a bare number in an object file becomes. Its value is a Float.
class CExpressionNumber : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionNumber)

public:
    CExpressionNumber() { ConstructMembers(); }
    explicit CExpressionNumber(float value) : CExpressionNumber() { m_Value = value; }
    ~CExpressionNumber() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // The number in "%.5g" form.
    void GetDescription(CJString& out, const char* remove) override;

    float m_Value = 0.0f;
};
