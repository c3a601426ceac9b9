/*
 * Supplies the neutral defaults of a sprite plug-in's hooks and the helpers that evaluate script
 * expressions for it. Evaluation uses the sprite that SetSprite stored last, so the owner has to
 * be set before a plug-in evaluates anything that depends on it.
 */
#include "game/framework/plugins/SpritePlugIn.h"

#include "core/strings/JString.h"
#include "game/framework/script/Expression.h"
#include "game/framework/script/ExpressionValue.h"
#include "game/framework/sprites/Sprite.h"

TATTERLY_IMPLEMENT_ABSTRACT_CLASS(CSpritePlugIn, CObject, 1.0f, nullptr)

void CSpritePlugIn::OnMessage(CMessage&) {}

void CSpritePlugIn::SetSprite(CSprite* sprite)
{
    m_Sprite = sprite;
}

// Leaves m_Done as it came: a container that clears the flag before the call sees such a plug-in
// as still running, however often it is updated.
void CSpritePlugIn::Update(CPlugInUpdateInfo&) {}

void CSpritePlugIn::Start(const CPlugInStartContext&) {}

void CSpritePlugIn::OnEvent(CPlugInEvent&) {}

void CSpritePlugIn::OnPreDraw(const CPlugInDrawInfo&) {}

void CSpritePlugIn::OnDrawBegin(const CPlugInDrawInfo&) {}

void CSpritePlugIn::OnDrawEnd(const CPlugInDrawInfo&) {}

void CSpritePlugIn::OnPostDraw(const CPlugInDrawInfo&) {}

void CSpritePlugIn::OnDrawDeferred(const CPlugInDrawInfo&) {}

float CSpritePlugIn::FilterValue(float value, int32_t)
{
    return value;
}

namespace {

// The owner sprite is the context's owner and this plug-in the asking scope.
void EvaluateFor(CSpritePlugIn& plugIn, CExpression& expression, CExpressionValue& value)
{
    // The context is built anew for each evaluation, so no scope from an earlier one remains in
    // it.
    CExpressionContext context(plugIn.GetSprite());
    context.m_Scope.Add(&plugIn);
    expression.Evaluate(context, value);
}

} // namespace

float CSpritePlugIn::EvaluateFloat(CExpression* expression)
{
    if (!expression)
        return 0.0f;
    CExpressionValue value;
    EvaluateFor(*this, *expression, value);
    return value.AsFloat();
}

CJString CSpritePlugIn::EvaluateText(CExpression* expression)
{
    if (!expression)
        return CJString();
    CExpressionValue value;
    EvaluateFor(*this, *expression, value);
    return value.GetText();
}
