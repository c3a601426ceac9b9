#pragma once

#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

class CExpression;

// Sets a variable of the sprite the reference finds on the current playfield (the name "this" is a name like any
// other here) to the value of an expression, and finishes in the same update, found or not.
class CSetForeignVariable : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSetForeignVariable)

public:
    CSetForeignVariable() { ConstructMembers(); }
    ~CSetForeignVariable() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;
    // "@Cashier.$'Lives'=3".
    void GetDescription(CJString& out, const char* remove) override;

    CScriptReferenceToTarget m_Sprite;     // "Sprite"
    CExpression* m_VariableName = nullptr; // "Variable Name", owned
    CExpression* m_Value = nullptr;        // "Value", owned
};
