/*
 * Writes a variable on another sprite as an action, with a fixed name and a computed value.
 * DoExecute looks up the target, evaluates the value for the acting sprite and stores it, then
 * reports the action as handled.
 */
#include "game/framework/script/variables/SetForeignVariableAction.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ObjectProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/script/variables/VariableDescriptions.h"
#include "game/framework/script/variables/VariableNameProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSetForeignVariableAction(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CObjectProperty("Sprite", TATTERLY_MEMBER(CSetForeignVariableAction, m_Sprite), kPropertyListed));
    classInfo->AddProperty(new CJStringProperty("Variable Name",
                                                TATTERLY_MEMBER(CSetForeignVariableAction, m_VariableName),
                                                kPropertyListed, nullptr, nullptr, 1));
    classInfo->AddProperty(NewVariableValueExpression(TATTERLY_MEMBER(CSetForeignVariableAction, m_Value)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSetForeignVariableAction, CAction, 1.0f, &RegisterSetForeignVariableAction)

void CSetForeignVariableAction::DoExecute(CActionContext& context)
{
    const CPlayfield* const playfield = GetCurrentPlayfield();
    CSprite* const target = playfield ? playfield->FindSpriteByReference(m_Sprite) : nullptr;
    // Leaves before m_Handled is touched, so the context keeps whatever it said before, and the
    // value expression is not evaluated at all.
    if (!target)
        return;
    CExpressionValue value;
    value.SetText(CJString());
    // The acting sprite is the owner here, so a local variable read in the expression comes from
    // it and not from the target.
    CExpression::EvaluateForOwner(m_Value, context.m_Sprite, value);
    // The name is passed as typed; if the target already has the variable in other capitals, that
    // one is updated and no second one is added.
    GetLocalVariables(target, true)->Set(m_VariableName, value);
    context.m_Handled = true;
}

void CSetForeignVariableAction::GetDescription(CJString& out, const char* remove)
{
    // An unnamed action has no assignment to show and falls back to the base description.
    if (m_VariableName.IsEmpty()) {
        CAction::GetDescription(out, remove);
        return;
    }
    out = DescribeAssignment(DescribeForeignVariable(m_Sprite, m_VariableName), m_Value);
}
