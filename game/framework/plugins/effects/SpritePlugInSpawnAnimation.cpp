/*
 * Places a one-off animation at its sprite and finishes in the same update. The position comes
 * from GetSpawnPoint, which adds the offset and maps the sum through the sprite's layer, and the
 * new animation is then put on the layer named by the property.
 */
#include "game/framework/plugins/effects/SpritePlugInSpawnAnimation.h"

#include "object/classes/ClassInfo.h"
#include "object/properties/FPointProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/ListProperty.h"
#include "graphics/frames/sequences/SequenceList.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/plugins/effects/SpawnPoint.h"
#include "game/framework/sprites/Sprite.h"

namespace {

void RegisterSpritePlugInSpawnAnimation(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CListProperty("Sequence", TATTERLY_MEMBER(CSpritePlugInSpawnAnimation, m_Sequence),
                                             &GetSequenceList(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CFPointProperty("Posiiton Offset",
                                               TATTERLY_MEMBER(CSpritePlugInSpawnAnimation, m_PositionOffset),
                                               kPropertyListed, 0.0f, 0.0f, nullptr));
    // The default layer name appears here and in the constructor; change both together.
    classInfo->AddProperty(new CJStringProperty("Layer Name", TATTERLY_MEMBER(CSpritePlugInSpawnAnimation, m_LayerName),
                                                kPropertyListed, "Effects", nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInSpawnAnimation, CSpritePlugIn, 1.0f, &RegisterSpritePlugInSpawnAnimation)

CSpritePlugInSpawnAnimation::CSpritePlugInSpawnAnimation() : m_LayerName("Effects")
{
    ConstructMembers();
}

void CSpritePlugInSpawnAnimation::Update(CPlugInUpdateInfo& info)
{
    // Set before the early return, so a plug-in without a sprite still finishes instead of holding
    // up a sequence.
    info.m_Done = true;
    if (!GetSprite())
        return;
    const CFPoint point = GetSpawnPoint(*GetSprite(), m_PositionOffset);
    // The temporary made by GetEightBitForm lives until this whole call ends, so its text pointer
    // is valid throughout the call.
    SpawnAnimationSprite(m_Sequence, point.m_X, point.m_Y, m_LayerName.GetEightBitForm().GetText(), false);
}
