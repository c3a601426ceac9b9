#pragma once

#include "core/strings/JString.h"
#include "game/framework/script/Action.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

class CExpression;

// Sets a variable of the sprite the reference finds on the current playfield to the value of an expression,
// evaluated for the acting sprite; handled when it found one.
class CSetForeignVariableAction : public CAction {
    TATTERLY_DECLARE_CLASS(CSetForeignVariableAction)

public:
    CSetForeignVariableAction() { ConstructMembers(); }
    ~CSetForeignVariableAction() override { DestroyMembers(); }

    void DoExecute(CActionContext& context) override;
    // "@Cashier.$Lives=3".
    void GetDescription(CJString& out, const char* remove) override;

    CScriptReferenceToTarget m_Sprite; // "Sprite"
    CJString m_VariableName;           // "Variable Name"
    CExpression* m_Value = nullptr;    // "Value", owned
};
