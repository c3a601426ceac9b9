/*
 * Writes a variable on the plug-in's own sprite in a single update. The value expression is
 * evaluated for that sprite and passed to SetLocalVariable, which makes the store on a first
 * write.
 */
#include "game/framework/script/variables/SetLocalVariable.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/script/variables/VariableDescriptions.h"
#include "game/framework/script/variables/VariableNameProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSetLocalVariable(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Variable Name", TATTERLY_MEMBER(CSetLocalVariable, m_VariableName),
                                                kPropertyListed, nullptr, nullptr, 1));
    classInfo->AddProperty(NewVariableValueExpression(TATTERLY_MEMBER(CSetLocalVariable, m_Value)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSetLocalVariable, CSpritePlugIn, 1.0f, &RegisterSetLocalVariable)

void CSetLocalVariable::Update(CPlugInUpdateInfo& info)
{
    if (CSprite* const owner = GetSprite()) {
        CExpressionValue value;
        // The empty text stands if the expression writes nothing.
        value.SetText(CJString());
        // Evaluation comes before the write, so an expression that reads this same variable sees
        // its old value.
        CExpression::EvaluateForOwner(m_Value, owner, value);
        SetLocalVariable(owner, m_VariableName, value);
    }
    // Outside the test for a sprite, so the step also finishes when there is none and nothing was
    // written.
    info.m_Done = true;
}

void CSetLocalVariable::GetDescription(CJString& out, const char* remove)
{
    if (m_VariableName.IsEmpty()) {
        CSpritePlugIn::GetDescription(out, remove);
        return;
    }
    out = DescribeAssignment(DescribeVariable(m_VariableName), m_Value);
}
