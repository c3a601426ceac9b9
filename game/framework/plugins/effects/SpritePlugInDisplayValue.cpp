/*
 * Prints the current value of an expression at its sprite's position when the sprite's drawing
 * ends. The work is split between two owned objects: the expression supplies the text, and the
 * display decides how it is drawn.
 */
#include "game/framework/plugins/effects/SpritePlugInDisplayValue.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "game/framework/display/PrintPlugIn.h"
#include "game/framework/display/PrintPlugInPrintFont.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSpritePlugInDisplayValue(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CExpressionProperty("Value", TATTERLY_MEMBER(CSpritePlugInDisplayValue, m_Value)));
    // Any print plug-in may be chosen here; the print font class is the default.
    auto* const display = new CPObjectProperty("Display", TATTERLY_MEMBER(CSpritePlugInDisplayValue, m_Display),
                                               CPrintPlugIn::SGetClassInfo(), kPropertyListed,
                                               CPrintPlugInPrintFont::SGetClassInfo(), nullptr);
    display->SetExpanded(true);
    classInfo->AddProperty(display);
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInDisplayValue, CSpritePlugIn, 1.0f, &RegisterSpritePlugInDisplayValue)

void CSpritePlugInDisplayValue::OnDrawEnd(const CPlugInDrawInfo& info)
{
    CSprite* const owner = GetSprite();
    // A missing display, sprite or expression means nothing is printed.
    if (!m_Display || !owner || !m_Value)
        return;
    const CFPoint position = owner->GetPosition();
    // The expression is evaluated again at each draw, so the text follows its value.
    m_Display->Print(CPrintRecord{EvaluateText(m_Value), info.m_TargetFrame, position.m_X, position.m_Y, owner});
}
