/*
 * Shifts a sprite's variable by an amount over a number of seconds. SetSprite records the start
 * value, and each Update adds its time step, works out the share of the time that has passed and
 * writes start plus that share of the amount. The elapsed time is not reset here.
 */
#include "game/framework/script/variables/SpritePlugInLocalVariableOverTime.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>

namespace {

void RegisterLocalVariableOverTime(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CJStringProperty("Variable Name",
                                                TATTERLY_MEMBER(CSpritePlugInLocalVariableOverTime, m_VariableName),
                                                kPropertyListed, nullptr, nullptr, 1));
    classInfo->AddProperty(new CExpressionProperty(
        "Amount To Increment", TATTERLY_MEMBER(CSpritePlugInLocalVariableOverTime, m_AmountToIncrement)));
    classInfo->AddProperty(new CFloatProperty("Seconds To Shift",
                                              TATTERLY_MEMBER(CSpritePlugInLocalVariableOverTime, m_SecondsToShift),
                                              kPropertyListed, 1.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Debug/Seconds Shifting",
                                              TATTERLY_MEMBER(CSpritePlugInLocalVariableOverTime, m_SecondsShifting),
                                              kPropertyHidden, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInLocalVariableOverTime, CSpritePlugIn, 1.0f, &RegisterLocalVariableOverTime)

void CSpritePlugInLocalVariableOverTime::SetSprite(CSprite* sprite)
{
    // Containers hand their children the sprite again before every message; reading the start again then would make
    // a shift under way jump, so only a new sprite gives a new start.
    const bool newSprite = sprite != GetSprite();
    // The comparison above must come first, because it needs the sprite held before this call.
    CSpritePlugIn::SetSprite(sprite);
    if (newSprite)
        ReadLocalVariable(sprite, m_VariableName, m_StartValue);
}

void CSpritePlugInLocalVariableOverTime::Update(CPlugInUpdateInfo& info)
{
    CSprite* const owner = GetSprite();
    // Without a sprite no time is counted and the plug-in does not finish.
    if (!owner)
        return;
    m_SecondsShifting += info.m_Dt;
    CExpressionValue amount;
    amount.SetFloat(0.0f);
    // Evaluated again on each update, so an amount that changes during the shift alters the whole
    // distance, including the part already covered.
    CExpression::EvaluateForOwner(m_AmountToIncrement, owner, amount);
    // A shift of no time has arrived at once.
    const float fraction =
        m_SecondsToShift > 0.0f ? std::clamp(m_SecondsShifting / m_SecondsToShift, 0.0f, 1.0f) : 1.0f;
    CExpressionValue value;
    // Computed from the start, not from the current value, so rounding does not build up and other
    // writes to the variable in the meantime are overwritten. With start 10, amount 5 and 0.5 of 2
    // seconds gone, the share is 0.25 and the value 11.25.
    value.SetFloat(amount.AsFloat() * fraction + m_StartValue.AsFloat());
    SetLocalVariable(owner, m_VariableName, value);
    // Tested after the write, so the last update, with the share clamped to 1, leaves the full
    // amount in the variable.
    if (m_SecondsToShift <= m_SecondsShifting)
        info.m_Done = true;
}
