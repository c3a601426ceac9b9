#pragma once

#include "core/strings/JString.h"
#include "game/framework/plugins/SpritePlugIn.h"

class CExpression;

// Sets a variable of its sprite to the value of an expression and finishes in the same update.
class CSetLocalVariable : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSetLocalVariable)

public:
    CSetLocalVariable() { ConstructMembers(); }
    ~CSetLocalVariable() override { DestroyMembers(); }

    void Update(CPlugInUpdateInfo& info) override;
    // "$Lives=3".
    void GetDescription(CJString& out, const char* remove) override;

    CJString m_VariableName;        // "Variable Name"
    CExpression* m_Value = nullptr; // "Value", owned; the number 1 by default
};
