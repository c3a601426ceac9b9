#include "game/framework/plugins/hide/HideSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "game/framework/script/ExpressionProperty.h"
#include "game/framework/sprites/Sprite.h"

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
    float toGo = 0.0f;
    const bool fading = m_Fade.Step(info.m_Dt, toGo);
    info.m_Done = !fading;
    CSprite* const sprite = GetSprite();
    if (!sprite)
        return;
    if (fading) {
        sprite->SetOpacity(toGo);
    } else {
        sprite->SetOpacity(1.0f);
        sprite->SetVisible(false);
    }
}
