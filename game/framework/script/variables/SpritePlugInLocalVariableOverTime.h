#pragma once

#include "core/strings/JString.h"
#include "game/framework/plugins/SpritePlugIn.h"
#include "game/framework/script/ExpressionValue.h"

class CExpression;

// Moves a variable of its sprite from the value it held when the plug-in got its sprite by an amount, evenly over
// a time, writing Floats; finishes when the time is up. It has no start of its own: once finished, starting it
// again sets the final value and finishes at once.
class CSpritePlugInLocalVariableOverTime : public CSpritePlugIn {
    TATTERLY_DECLARE_CLASS(CSpritePlugInLocalVariableOverTime)

public:
    CSpritePlugInLocalVariableOverTime() { ConstructMembers(); }
    ~CSpritePlugInLocalVariableOverTime() override { DestroyMembers(); }

    // Reads the variable's value as the start when the plug-in gets a new sprite.
    void SetSprite(CSprite* sprite) override;
    void Update(CPlugInUpdateInfo& info) override;

    CJString m_VariableName;                   // "Variable Name"
    CExpression* m_AmountToIncrement = nullptr; // "Amount To Increment", owned
    float m_SecondsToShift = 1.0f;             // "Seconds To Shift"
    float m_SecondsShifting = 0.0f;            // "Debug/Seconds Shifting"
    // Not saved.
    CExpressionValue m_StartValue;
};
