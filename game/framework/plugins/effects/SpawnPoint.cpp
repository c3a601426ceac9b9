/*
 * Works out the starting point shared by the spawning plug-ins.
 */
#include "game/framework/plugins/effects/SpawnPoint.h"

#include "game/framework/playfield/CurrentPlayfield.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/sprites/Sprite.h"

CFPoint GetSpawnPoint(const CSprite& spawner, const CFPoint& offset)
{
    const CFPoint position = spawner.GetPosition();
    // The offset is added before the layer maps the point, so it counts in the layer's
    // coordinates: (100, 50) plus (10, -5) maps (110, 45).
    CFPoint point{position.m_X + offset.m_X, position.m_Y + offset.m_Y};
    const CPlayfield* const playfield = GetCurrentPlayfield();
    if (const CPlayfieldLayer* const layer = playfield ? playfield->FindLayerOfSprite(&spawner) : nullptr) {
        CFPoint onScreen;
        layer->LayerToScreen(onScreen, point);
        point = onScreen;
    }
    return point;
}
