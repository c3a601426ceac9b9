/*
 * Looks up sprites by script reference with one shared walk over the playfield's layers. The
 * callers differ only in what their callback does with a match: the single lookup stops at the
 * first, the list lookup collects them all. Position lookup builds on the single one and adds a
 * fallback to the asking sprite.
 */
#include "game/framework/targets/PlayfieldReferenceStandIn.h"

#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/Sprite.h"
#include "game/framework/sprites/SpriteList.h"
#include "game/framework/targets/ScriptReferenceToTarget.h"

namespace {

// Calls `found` with each match in playfield order until it answers false.
template <class Found>
void ForEachMatch(const CPlayfield& playfield, const CScriptReferenceToTarget& reference, Found found)
{
    if (reference.IsEmpty())
        return;
    for (int32_t l = 0; l < playfield.GetLayerCount(); ++l) {
        const CPlayfieldLayer* const layer = playfield.GetLayer(l);
        if (!layer)
            continue;
        const CSpriteList& sprites = layer->GetSprites();
        // The callback runs only for a matching sprite, and its false answer leaves both loops at
        // once.
        for (int32_t s = 0; s < sprites.GetCount(); ++s)
            if (reference.Matches(sprites.At(s)) && !found(sprites.At(s)))
                return;
    }
}

} // namespace

CSprite* FindSpriteByReferenceIn(const CPlayfield& playfield, const CScriptReferenceToTarget& reference)
{
    CSprite* first = nullptr;
    ForEachMatch(playfield, reference, [&first](CSprite* sprite) {
        first = sprite;
        return false;
    });
    return first;
}

void FindSpritesByReferenceIn(const CPlayfield& playfield, const CScriptReferenceToTarget& reference,
                              CSpriteList& out)
{
    // Matches are added behind whatever the list already holds; it is not cleared first.
    ForEachMatch(playfield, reference, [&out](CSprite* sprite) {
        out.Append(sprite);
        return true;
    });
}

bool ResolvePositionIn(const CPlayfield& playfield, const CScriptReferenceToTarget& reference, CFPoint& point,
                       const CSprite* contextSprite)
{
    if (const CSprite* const sprite = FindSpriteByReferenceIn(playfield, reference)) {
        point = sprite->GetPosition();
        return true;
    }
    // Tried only after the lookup has failed, so a sprite that matches the reference wins over the
    // context sprite even when the name is "this".
    if (contextSprite && reference.IsThisInAnyCase()) {
        point = contextSprite->GetPosition();
        return true;
    }
    return false;
}
