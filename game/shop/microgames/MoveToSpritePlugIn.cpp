/*
 * Moves a sprite in a straight line towards a fixed destination, by speed times elapsed time on
 * each update. The remaining vector is worked out afresh from the sprite's current position, so a
 * sprite that is pushed away simply heads back.
 */
#include "game/shop/microgames/MoveToSpritePlugIn.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/TemplateValueProperty.h"
#include "game/framework/sprites/Sprite.h"

#include <cmath>

namespace {

void RegisterMoveToSpritePlugIn(CClassInfo* classInfo)
{
    using Move = CMoveToSpritePlugIn;
    classInfo->AddProperty(
        new CFPointProperty("Destination", TATTERLY_MEMBER(Move, m_Destination), kPropertyListed, 0.0f, 0.0f, nullptr));
    classInfo->AddProperty(new CFloatProperty("Pixels Per Second", TATTERLY_MEMBER(Move, m_PixelsPerSecond),
                                              kPropertyListed, 10.0f, nullptr, 0.0f, 0.0f, 1.0f));
    classInfo->AddProperty(new CFloatProperty("Scale To Set When Moving", TATTERLY_MEMBER(Move, m_ScaleToSetWhenMoving),
                                              kPropertyListed, 0.0f, nullptr, 0.0f, 0.0f, 1.0f));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CMoveToSpritePlugIn, CSpritePlugIn, 1.0f, &RegisterMoveToSpritePlugIn)

void CMoveToSpritePlugIn::Update(CPlugInUpdateInfo& info)
{
    CSprite* const sprite = GetSprite();
    if (!sprite)
        return;
    // Zero means that the scale is left alone; clearing the field afterwards makes this happen
    // once.
    if (m_ScaleToSetWhenMoving != 0.0f) {
        sprite->SetUniformScale(m_ScaleToSetWhenMoving);
        m_ScaleToSetWhenMoving = 0.0f;
    }
    const float step = m_PixelsPerSecond * info.m_Dt;
    CFPoint v{m_Destination.m_X - sprite->GetPosition().m_X, m_Destination.m_Y - sprite->GetPosition().m_Y};
    const float length = std::sqrt(v.m_X * v.m_X + v.m_Y * v.m_Y);
    // Within a tenth of a pixel the sprite counts as arrived, which also keeps the division below
    // away from a zero length.
    if (length <= 0.1f)
        return;
    // Only a step shorter than the way left is scaled: with (6, 8) to go, length 10 and step 5,
    // the sprite moves by (3, 4). A longer step keeps the whole vector and lands exactly on the
    // destination without overshooting.
    if (step < length)
        v = {v.m_X * step / length, v.m_Y * step / length};
    sprite->SetPosition(sprite->GetPosition().m_X + v.m_X, sprite->GetPosition().m_Y + v.m_Y);
}
