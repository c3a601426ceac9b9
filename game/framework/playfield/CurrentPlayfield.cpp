/*
 * Decides which playfield the rest of the game works on, from an override pointer and an editor
 * index that the setters change and GetCurrentPlayfield reads afresh on each call. The two spawn
 * functions put a one-shot animation sprite into whatever playfield that lookup gives at the
 * moment, so a spawn inside an override scope lands in the overriding playfield.
 */
#include "game/framework/playfield/CurrentPlayfield.h"

#include "graphics/frames/sequences/Sequence.h"
#include "game/framework/playfield/Playfield.h"
#include "game/framework/playfield/PlayfieldLibrary.h"
#include "game/framework/services/ShopService.h"
#include "game/framework/sprites/PlayAnimationOnceSpriteAI.h"
#include "game/framework/sprites/Sprite.h"

namespace {

// Not owned: whoever sets it must take it back before the playfield is deleted.
CPlayfield* g_PlayfieldOverride = nullptr;
int32_t g_EditorPlayfieldIndex = -1;

} // namespace

CPlayfield* GetCurrentPlayfield()
{
    if (g_PlayfieldOverride)
        return g_PlayfieldOverride;
    if (g_EditorPlayfieldIndex == -1)
        return GetShopService().Get().GetLevelPlayfield();
    CObjectArrayTemplate<CPlayfield>* const library = GetPlayfieldLibrary();
    // A stale choice past the end of the library reads as no playfield rather than as the first one.
    if (g_EditorPlayfieldIndex < 0 || static_cast<uint32_t>(g_EditorPlayfieldIndex) >= library->GetCount())
        return nullptr;
    return library->GetAt(g_EditorPlayfieldIndex);
}

CPlayfield* SetPlayfieldOverride(CPlayfield* playfield)
{
    // Answering the earlier value lets overrides nest: with A set and then B, the end of B's scope
    // restores A, not null.
    CPlayfield* const previous = g_PlayfieldOverride;
    g_PlayfieldOverride = playfield;
    return previous;
}

CPlayfield* GetPlayfieldOverride()
{
    return g_PlayfieldOverride;
}

void SetEditorPlayfieldIndex(int32_t index)
{
    g_EditorPlayfieldIndex = index;
}

void ClearEditorPlayfieldIndex()
{
    g_EditorPlayfieldIndex = -1;
}

int32_t GetEditorPlayfieldIndex()
{
    return g_EditorPlayfieldIndex;
}

CSprite* SpawnAnimationSprite(int32_t sequenceId, float x, float y, const char* layerName, bool deferred)
{
    CPlayfield* const playfield = GetCurrentPlayfield();
    // Checked before the sprite is made, so a null answer leaves nothing to delete.
    if (!playfield)
        return nullptr;
    auto* const sprite = new CSprite;
    sprite->SetPosition(x, y);
    sprite->SetSequence(sequenceId);
    sprite->SetFrame(0.0f);
    sprite->SetDeferredImage(deferred);
    // Needs the sequence set above; without one the sprite keeps the blit type it has.
    if (const CSequence* const sequence = sprite->GetSequence())
        sprite->SetImageBlitType(&GetBlitTypeFromIndex(*sequence));
    sprite->AddAI(new CPlayAnimationOnceSpriteAI);
    playfield->AddSpriteToLayerFront(sprite, layerName);
    return sprite;
}

CSprite* SpawnEffectSprite(int32_t sequenceId, float x, float y, const char* layerName)
{
    return SpawnAnimationSprite(sequenceId, x, y, layerName, true);
}
