/*
 * Writes a variable on another sprite as a one-shot plug-in step. Update finds the target first,
 * then evaluates value and name for the plug-in's own sprite, and last writes into the target's
 * store, which is made if needed.
 */
#include "game/framework/script/variables/SetForeignVariable.h"

#include "object/classes/ClassInfo.h"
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

void RegisterSetForeignVariable(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CObjectProperty("Sprite", TATTERLY_MEMBER(CSetForeignVariable, m_Sprite), kPropertyListed));
    classInfo->AddProperty(NewVariableNameExpression(TATTERLY_MEMBER(CSetForeignVariable, m_VariableName)));
    classInfo->AddProperty(NewVariableValueExpression(TATTERLY_MEMBER(CSetForeignVariable, m_Value)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSetForeignVariable, CSpritePlugIn, 1.0f, &RegisterSetForeignVariable)

void CSetForeignVariable::Update(CPlugInUpdateInfo& info)
{
    // Set before the early return, so a missing playfield or sprite ends the step instead of
    // making it wait.
    info.m_Done = true;
    const CPlayfield* const playfield = GetCurrentPlayfield();
    CSprite* const target = playfield ? playfield->FindSpriteByReference(m_Sprite) : nullptr;
    if (!target)
        return;
    CExpressionValue value;
    // If the expression writes nothing, the empty text is what gets stored.
    value.SetText(CJString());
    CExpression::EvaluateForOwner(m_Value, GetSprite(), value);
    CExpressionValue name;
    CExpression::EvaluateForOwner(m_VariableName, GetSprite(), name);
    // The result needs no null check: the target is not null, and with create set
    // GetLocalVariables then returns a store.
    GetLocalVariables(target, true)->Set(name.GetText(), value);
}

void CSetForeignVariable::GetDescription(CJString& out, const char* remove)
{
    const CJString name = DescribeExpression(m_VariableName);
    // The test is on the description, so a name expression that describes itself as nothing is
    // treated like an absent one.
    if (name.IsEmpty()) {
        CSpritePlugIn::GetDescription(out, remove);
        return;
    }
    out = DescribeAssignment(DescribeForeignVariable(m_Sprite, name), m_Value);
}
