/*
 * Fades the sprite out. Start sets the clock from the expression, and Update leaves both the
 * stepping and the sprite's changes to StepSpriteFade.
 */
#include "game/framework/plugins/hide/HideSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/plugins/hide/SpriteFade.h"

namespace {

void RegisterHideSpritePlugIn(CClassInfo* classInfo)
{
    classInfo->SetCategory("Hide");
    classInfo->AddProperty(new CExpressionProperty("Fade out time", TATTERLY_MEMBER(CHideSpritePlugIn, m_FadeOutTime),
                                                   kPropertyListed, 0.5f, "Seconds"));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHideSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterHideSpritePlugIn)

void CHideSpritePlugIn::Start(const CPlugInStartContext&)
{
    m_Fade.Start(EvaluateFloat(m_FadeOutTime));
}

void CHideSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    // The step answers whether the fade goes on, so done is its opposite. A time of 0 finishes in
    // the first update.
    info.m_Done = !StepSpriteFade(m_Fade, info.m_Dt, GetSprite(), EFadeDirection::Out);
}
