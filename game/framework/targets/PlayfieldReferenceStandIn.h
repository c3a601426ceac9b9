#pragma once

// Stand-in for the playfield's lookups by script reference, which belong with the playfield: they walk its layers
// and sprites in the playfield's order. Delete this file when CPlayfield offers FindSpriteByReference,
// FindSpritesByReference and ResolvePosition itself, and call those instead.

#include "game/framework/sprites/FPoint.h"

class CPlayfield;
class CScriptReferenceToTarget;
class CSprite;
class CSpriteList;

// The first sprite the reference matches, layers from the first to the last and each layer's sprites from index 0;
// null for an empty name.
CSprite* FindSpriteByReferenceIn(const CPlayfield& playfield, const CScriptReferenceToTarget& reference);
// Every match appended to `out` in the same order; nothing for an empty name.
void FindSpritesByReferenceIn(const CPlayfield& playfield, const CScriptReferenceToTarget& reference,
                              CSpriteList& out);
// The first match's position; when nothing matches and the name is "this" (any case), the context sprite's
// position when one is given. False, with the point untouched, otherwise.
bool ResolvePositionIn(const CPlayfield& playfield, const CScriptReferenceToTarget& reference, CFPoint& point,
                       const CSprite* contextSprite);
