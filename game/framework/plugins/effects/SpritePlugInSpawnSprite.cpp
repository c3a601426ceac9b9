/*
 * Creates a sprite from a template AI and adds it to a named layer in one update. The template
 * stays with the plug-in and a clone drives the new sprite, so the plug-in can run again. The
 * configured position is either absolute or added to the spawning sprite's point.
 */
#include "game/framework/plugins/effects/SpritePlugInSpawnSprite.h"

#include "core/math/MathTables.h"
#include "object/classes/ClassInfo.h"
#include "object/properties/BoolProperty.h"
#include "object/properties/JStringProperty.h"
#include "object/properties/PObjectProperty.h"
#include "object/properties/PointProperty.h"
#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/plugins/effects/SpawnPoint.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteAI.h"

namespace {

void RegisterSpritePlugInSpawnSprite(CClassInfo* classInfo)
{
    classInfo->AddProperty(new CPObjectProperty("Sprite AI", TATTERLY_MEMBER(CSpritePlugInSpawnSprite, m_SpriteAI),
                                                CSpriteAI::SGetClassInfo(), kPropertyListed, nullptr, nullptr));
    classInfo->AddProperty(new CPointProperty("Position", TATTERLY_MEMBER(CSpritePlugInSpawnSprite, m_Position),
                                              kPropertyListed, 0, 0, nullptr));
    classInfo->AddProperty(new CBoolProperty("Sprite Centric Position",
                                             TATTERLY_MEMBER(CSpritePlugInSpawnSprite, m_SpriteCentricPosition),
                                             kPropertyListed, true, nullptr));
    classInfo->AddProperty(new CJStringProperty("Layer Name", TATTERLY_MEMBER(CSpritePlugInSpawnSprite, m_LayerName),
                                                kPropertyListed, nullptr, nullptr, 1));
}

} // namespace

TATTERLY_IMPLEMENT_CLASS(CSpritePlugInSpawnSprite, CSpritePlugIn, 1.0f, &RegisterSpritePlugInSpawnSprite)

void CSpritePlugInSpawnSprite::Update(CPlugInUpdateInfo& info)
{
    info.m_Done = true;
    CPlayfield* const playfield = GetCurrentPlayfield();
    // Done is already set, so a missing AI or playfield ends the step without a spawn.
    if (!m_SpriteAI || !playfield)
        return;
    // Cloning comes before the sprite is made, so a failed clone leaves nothing to free.
    CObject* const copy = m_SpriteAI->Clone();
    if (!copy)
        return;
    auto* const sprite = new CSprite;
    sprite->AddAI(static_cast<CSpriteAI*>(copy));
    CFPoint point{static_cast<float>(m_Position[0]), static_cast<float>(m_Position[1])};
    if (m_SpriteCentricPosition && GetSprite()) {
        // The zero offset keeps m_Position out of the layer's mapping; it is added afterwards to
        // the mapped point. With m_Position (10, -20) and a mapped point of (100.7, 50.2), the
        // fractions are dropped and the sprite lands at (110, 30).
        const CFPoint spawner = GetSpawnPoint(*GetSprite(), CFPoint{});
        point.m_X += static_cast<float>(TruncateToInt(spawner.m_X));
        point.m_Y += static_cast<float>(TruncateToInt(spawner.m_Y));
    }
    sprite->StartPlugIns();
    // Setting the position after the plug-ins start makes this point win over one set during their
    // start.
    sprite->SetPosition(point.m_X, point.m_Y);
    playfield->GetOrCreateLayer(m_LayerName.GetEightBitForm().GetText())->GetSprites().Append(sprite);
}
