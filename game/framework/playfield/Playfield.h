#pragma once

#include "object/classes/NormalClassInfo.h"
#include "object/classes/Object.h"
#include "object/libraries/ObjectArrayTemplate.h"
#include "object/properties/PropertyArrayProperty.h"
#include "game/framework/paths/MapGrid.h"
#include "game/framework/playfield/PlayfieldLayer.h"
#include "game/framework/sprites/FPoint.h"

#include <memory>
#include <vector>

class CBlitXParams;
class CEditHistory;
class CFrameInterface;
class CJString;
class CMessage;
class CScriptReferenceToTarget;
class CSprite;

// The scene of a level: named layers drawn from index 0 (bottom) up, each with its sprites, and a queue of
// transformed blits drawn after every layer. Playfields are object files of the playfield library; a level plays on
// a clone of its playfield.
class CPlayfield : public CObject {
    TATTERLY_DECLARE_CLASS(CPlayfield)

public:
    CPlayfield();
    ~CPlayfield() override;

    void AfterRead(CGenericTypedCObjectPointer* handle) override;

    // Each layer bottom to top, then the illegal-move message (its time runs with the playfield steps).
    void Update(float dt);
    // Visible layers bottom to top, then their deferred passes, then the queued blits (which are deleted).
    void Draw(CFrameInterface& frame);
    // Visible layers top to bottom; a handled message is still passed on.
    void BroadcastMessage(CMessage& message);

    int32_t GetLayerCount() const { return m_Layers.GetCount(); }
    // Null when out of range.
    CPlayfieldLayer* GetLayer(int32_t index) const;
    // The first layer of that name, without case; null when none.
    CPlayfieldLayer* FindLayer(const char* name) const;
    // FindLayer, else a new layer of that name appended on top.
    CPlayfieldLayer* GetOrCreateLayer(const char* name);
    // Takes a layer (the playfield owns it from now on) on top of the others.
    void AppendLayer(CPlayfieldLayer* layer);
    // The last layer that is visible and selectable, or null.
    CPlayfieldLayer* GetTopEditableLayer() const;
    CPlayfieldLayer* FindLayerOfSprite(const CSprite* sprite) const;
    // At the end of the layer (drawn first, under the others); the layer is created when missing.
    void AddSpriteToLayer(CSprite* sprite, const char* layerName);
    // At index 0 of the layer (drawn last, on top).
    void AddSpriteToLayerFront(CSprite* sprite, const char* layerName);
    // The same for a sprite its maker held: the layer owns it from here on.
    void AdoptSpriteAtFront(std::unique_ptr<CSprite> sprite, const char* layerName);
    // The first sprite, layers and sprites from index 0, whose "Scripting Name" equals the text without case; null
    // for an empty text. The found sprite's head AI gets the sprite as its owner.
    CSprite* FindSpriteByName(const char* name) const;
    // The first sprite, in the same order, that the reference matches; null for an empty name.
    CSprite* FindSpriteByReference(const CScriptReferenceToTarget& reference) const;
    // Which of the sprites a reference matches a lookup appends.
    enum class EMatch { kEvery, kFirst };
    // The sprites the reference matches (every one, or the first only) appended to the list in the same order;
    // nothing for an empty name.
    void FindSpritesByReference(const CScriptReferenceToTarget& reference, CSpriteList& out,
                                EMatch match = EMatch::kEvery) const;
    // The position of the first match; when nothing matches and the name is "this" in any case, the context
    // sprite's position when there is one. False, with the point untouched, otherwise.
    bool ResolvePosition(const CScriptReferenceToTarget& reference, CFPoint& point, const CSprite* contextSprite) const;
    // The first sprite, layers and sprites from index 0, for which match(sprite) is true; null when none.
    template <class Match>
    CSprite* FindSpriteIf(Match&& match) const;

    // The playfield owns the blit from now on.
    void QueueDeferredBlit(CBlitXParams* blit);
    // Renders the queued blits in queue order and empties the queue.
    void DrawDeferredBlits(CFrameInterface& frame);
    int32_t GetDeferredBlitCount() const { return static_cast<int32_t>(m_DeferredBlits.size()); }

    // The layers' editor flags to the editor settings file ("Editor Visible Layers", "Editor Selectable Layers",
    // keyed by layer name), after which every layer is visible and selectable; and back.
    void SaveEditorLayerFlags();
    void LoadEditorLayerFlags();

    CMapGrid& GetMapGrid() { return m_MapGrid; }

    // The editors' undo history of this playfield, made on the first request; it is no property, so clones and
    // copies of the playfield leave it behind.
    CEditHistory& GetEditHistory();

    CPropertyArray<CPlayfieldLayer*> m_Layers; // "Layers List", owned
    CMapGrid m_MapGrid;                        // "MapGrid", the floor's path grid

private:
    std::vector<std::unique_ptr<CBlitXParams>> m_DeferredBlits;
    std::unique_ptr<CEditHistory> m_EditHistory;
};

template <class Match>
CSprite* CPlayfield::FindSpriteIf(Match&& match) const
{
    for (int32_t i = 0; i < m_Layers.GetCount(); ++i) {
        const CPlayfieldLayer* const layer = m_Layers[i];
        if (!layer)
            continue;
        const CSpriteList& sprites = layer->GetSprites();
        for (int32_t j = 0; j < sprites.GetCount(); ++j)
            if (CSprite* const sprite = sprites.At(j); sprite && match(*sprite))
                return sprite;
    }
    return nullptr;
}

template <>
struct CObjectFileTraits<CPlayfield> {
    static constexpr CObjectFileKind kKind{"Playfield.txt"};
};
