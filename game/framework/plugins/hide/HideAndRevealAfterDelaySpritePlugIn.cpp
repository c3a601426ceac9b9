/*
 * Hides the sprite for a set time. Start loads the countdown and hides the sprite at once, then
 * Update runs the time down by the frame's dt and sets the visibility to match.
 */
#include "game/framework/plugins/hide/HideAndRevealAfterDelaySpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterHideAndRevealAfterDelay(CClassInfo* classInfo)
{
    classInfo->SetCategory("Hide");
    classInfo->AddProperty(new CFloatProperty(
        "Time To Remain Hidden", "Seconds", TATTERLY_MEMBER(CHideAndRevealAfterDelaySpritePlugIn, m_TimeToRemainHidden),
        kPropertyListed, 1.0f, nullptr, 0.0f, 999999.0f, 0.1f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CHideAndRevealAfterDelaySpritePlugIn, CSpritePlugIn, 1.0f, &RegisterHideAndRevealAfterDelay)

void CHideAndRevealAfterDelaySpritePlugIn::Start(const CPlugInStartContext&)
{
    m_SecondsLeft = m_TimeToRemainHidden;
    // Hidden here already, so the sprite is not left showing until the first update.
    if (CSprite* const sprite = GetSprite())
        sprite->SetVisible(false);
}

void CHideAndRevealAfterDelaySpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    m_SecondsLeft -= info.m_Dt;
    // With a time of 0 the sprite is hidden by Start and shown again by the first update.
    const bool over = m_SecondsLeft <= 0.0f;
    if (over) {
        info.m_Done = true;
        m_SecondsLeft = 0.0f;
    }
    if (CSprite* const sprite = GetSprite())
        sprite->SetVisible(over);
}
