#pragma once

#include "game/framework/script/Expression.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

// The value of a variable of a sprite found by name on the current playfield (the evaluating sprite itself for an
// empty name or "this" in any capitals); the empty text when there is no such sprite or variable. The variable's
// name is itself an expression.
class CExpressionForeignVariable : public CExpression {
    TATTERLY_DECLARE_CLASS(CExpressionForeignVariable)

public:
    CExpressionForeignVariable() { ConstructMembers(); }
    ~CExpressionForeignVariable() override { DestroyMembers(); }

    void Evaluate(const CExpressionContext& context, CExpressionValue& value) override;
    // "@Cashier.$'Lives'".
    void GetDescription(CJString& out, const char* remove) override;

    CScriptReferenceToTarget m_Sprite;      // "Sprite"
    CExpression* m_VariableName = nullptr;  // "Variable Name", owned
};
