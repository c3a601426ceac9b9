#pragma once

#include "object/properties/PropertyArrayProperty.h"

#include <cstdint>

class CFrameInterface;
class CMessage;
class CSprite;

// An ordered array of sprites. Index 0 is drawn last, so it is on top, and hears messages first. The list itself
// owns nothing but its array: a playfield layer owns the sprites through its "Sprites List" property, and UpdateAll
// destroys the sprites flagged deleted.
class CSpriteList {
public:
    CSpriteList();
    // Frees the array only.
    virtual ~CSpriteList();
    CSpriteList(const CSpriteList&) = delete;
    CSpriteList& operator=(const CSpriteList&) = delete;

    // Each sprite's OnMessage, index 0 first, whether or not a sprite handles it.
    virtual void BroadcastMessage(CMessage& message);

    // Three sweeps from the last index to 0: PreDraw, Draw (or the level editor's sprite hook), PostDraw.
    void Draw(CFrameInterface& frame);
    void DrawDeferred(CFrameInterface& frame);
    // Updates every sprite, tolerating sprites that updates add, remove or reorder; then destroys the sprites
    // flagged deleted and moves those asking for it to the front.
    void UpdateAll();

    int32_t GetCount() const { return m_Array.m_Count; }
    // Unchecked.
    CSprite* At(int32_t index) const { return m_Array.m_Items[index]; }
    // Null when empty.
    CSprite* GetFirst() const;
    void InsertFront(CSprite* sprite);
    void Append(CSprite* sprite);
    void Insert(int32_t index, CSprite* sprite);
    // Shifts the tail down; an index out of range does nothing.
    void RemoveAt(int32_t index);
    // -1 when absent.
    int32_t IndexOf(const CSprite* sprite) const;
    bool Contains(const CSprite* sprite) const { return IndexOf(sprite) >= 0; }

    // The array in the layout array properties describe; its storage comes from the small-block pool, as the owning
    // property expects.
    CPropertyArray<CSprite*> m_Array;

private:
    // Where a walk from the front goes on after calling the sprite that stood at the index: the index the sprite
    // stands at now, or the one before the index when the sprite left the list.
    int32_t IndexAfterCall(int32_t index, const CSprite* sprite) const;
};
