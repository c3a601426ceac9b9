#pragma once

#include "game/framework/sprites/FPoint.h"

class CSprite;

// Where a sprite spawned by another appears: the spawning sprite's position plus an offset, in screen coordinates
// when the spawning sprite stands on a layer of the current playfield (mapped by that layer).
CFPoint GetSpawnPoint(const CSprite& spawner, const CFPoint& offset);
