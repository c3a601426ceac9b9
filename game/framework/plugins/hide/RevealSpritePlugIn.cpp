/*
 * Fades the sprite in. Start sets only the clock; the sprite is first shown by the first Update,
 * through StepSpriteFade.
 */
#include "game/framework/plugins/hide/RevealSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/plugins/hide/SpriteFade.h"

namespace {

void RegisterRevealSpritePlugIn(CClassInfo* classInfo)
{
    classInfo->SetCategory("Hide");
    classInfo->AddProperty(new CExpressionProperty("Fade in time", TATTERLY_MEMBER(CRevealSpritePlugIn, m_FadeInTime),
                                                   kPropertyListed, 0.5f, "Seconds"));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CRevealSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterRevealSpritePlugIn)

void CRevealSpritePlugIn::Start(const CPlugInStartContext&)
{
    m_Fade.Start(EvaluateFloat(m_FadeInTime));
}

void CRevealSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    // Done is the opposite of the step's answer. With 0.5 seconds and a dt of 0.1, the first
    // update gives an opacity of about 0.2.
    info.m_Done = !StepSpriteFade(m_Fade, info.m_Dt, GetSprite(), EFadeDirection::In);
}
