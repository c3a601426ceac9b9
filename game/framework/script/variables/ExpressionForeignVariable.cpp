/*
 * Reads a variable from a sprite that may not be the one the expression runs for. Evaluate settles
 * on a target, works out the variable's name in the caller's own context, then leaves the lookup
 * to ReadLocalVariable. The registration function exposes both operands as properties.
 */
#include "game/framework/script/variables/ExpressionForeignVariable.h"

#include "core/timing/PerformanceMonitor.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/ObjectProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/script/variables/LocalVariables.h"
#include "game/framework/script/variables/VariableDescriptions.h"
#include "game/framework/script/variables/VariableNameProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

CPerformanceMonitor& GetForeignVariableMonitor()
{
    // A function static is built on first call, so an evaluation during static initialisation
    // still finds a finished monitor.
    static CPerformanceMonitor monitor("ExpressionGetPropForeignVariable", 0, 0.0f);
    return monitor;
}

[[maybe_unused]] CPerformanceMonitor& g_ForeignVariableMonitor = GetForeignVariableMonitor();

void RegisterExpressionForeignVariable(CClassInfo* classInfo)
{
    classInfo->AddProperty(
        new CObjectProperty("Sprite", TATTERLY_MEMBER(CExpressionForeignVariable, m_Sprite), kPropertyListed));
    classInfo->AddProperty(NewVariableNameExpression(TATTERLY_MEMBER(CExpressionForeignVariable, m_VariableName)));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CExpressionForeignVariable, CExpression, 1.0f, &RegisterExpressionForeignVariable)

void CExpressionForeignVariable::Evaluate(const CExpressionContext& context, CExpressionValue& value)
{
    const CPerformanceMonitorScope measure(GetForeignVariableMonitor());
    // An owner that is not a sprite counts as no target here, even if it carries variables.
    CObject* target = context.m_Owner && context.m_Owner->IsKindOf(CSprite::SGetClassInfo()) ? context.m_Owner : nullptr;
    if (!m_Sprite.IsEmpty() && !m_Sprite.IsThisInAnyCase()) {
        const CPlayfield* const playfield = GetCurrentPlayfield();
        // A failed lookup clears the target and does not fall back to the owner.
        target = playfield ? playfield->FindSpriteByReference(m_Sprite) : nullptr;
    }
    if (!target) {
        value.SetText(CJString());
        return;
    }
    CExpressionValue name;
    // The name is evaluated for the original owner, not for the target, so variables used inside
    // it are the owner's.
    if (m_VariableName)
        m_VariableName->Evaluate(context, name);
    ReadLocalVariable(target, name.GetText(), value);
}

void CExpressionForeignVariable::GetDescription(CJString& out, const char* remove)
{
    if (!m_VariableName)
        CExpression::GetDescription(out, remove);
    else
        out = DescribeForeignVariable(m_Sprite, DescribeExpression(m_VariableName));
}
