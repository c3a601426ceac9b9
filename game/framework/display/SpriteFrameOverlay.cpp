/*
 * Lets a sprite serve as an element of an overlay layout. Drawing goes to the sprite's passes and
 * moving goes to its position, so the overlay keeps no position of its own. Without a sprite both
 * calls do nothing.
 */
#include "game/framework/display/SpriteFrameOverlay.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/PObjectProperty.h"
#include "text/overlays/FrameOverlayDrawParams.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSpriteFrameOverlay(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPObjectProperty("Sprite", TATTERLY_MEMBER(CSpriteFrameOverlay, m_Sprite),
                                                CSprite::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpriteFrameOverlay, CFrameOverlay, 1.0f, &RegisterSpriteFrameOverlay)

void CSpriteFrameOverlay::Draw(CFrameOverlayDrawParams& params)
{
    // The substitutions and the time in the params are not used.
    if (m_Sprite && params.m_pTarget)
        m_Sprite->DrawAllPasses(*params.m_pTarget);
}

void CSpriteFrameOverlay::Offset(int32_t dx, int32_t dy)
{
    if (!m_Sprite)
        return;
    // The shift is added to the present position, so repeated calls add up.
    const CFPoint position = m_Sprite->GetPosition();
    m_Sprite->SetPosition(position.m_X + static_cast<float>(dx), position.m_Y + static_cast<float>(dy));
}
