#pragma once

#include "core/strings/JString.h"
#include "game/framework/script/Expression.h"

// The value of a variable of the object the expression is evaluated for; the empty text when it has none.
class CExpressionLocalVariable : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionLocalVariable)

public:
    CExpressionLocalVariable() { ConstructMembers(); }
    ~CExpressionLocalVariable() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // "$Lives".
    void GetDescription(CJString& out, const char* remove) override;

    CJString m_VariableName; // "Variable Name"
};
