#include "game/framework/sprites/SpriteList.h"

#include "core/memory/SmallBlockPool.h"
#include "game/framework/services/LevelEditorService.h"
#include "game/framework/sprites/Sprite.h"

#include <algorithm>
#include <cstring>

namespace {

// The array's storage comes from the same pool as the owning array property's, so either side may free what the
// other allocated.
CSprite** AllocSlots(int32_t capacity)
{
    return static_cast<CSprite**>(GetSmallBlockPool().Alloc(static_cast<size_t>(capacity) * sizeof(CSprite*)));
}

void FreeSlots(CSprite** slots, int32_t capacity)
{
    if (slots)
        GetSmallBlockPool().Free(slots, static_cast<size_t>(capacity) * sizeof(CSprite*));
}

} // namespace

CSpriteList::CSpriteList()
{
    m_Array.m_Items = nullptr;
    m_Array.m_Count = 0;
    m_Array.m_Capacity = 0;
}

CSpriteList::~CSpriteList()
{
    FreeSlots(m_Array.m_Items, m_Array.m_Capacity);
}

void CSpriteList::BroadcastMessage(CMessage& message)
{
    // A sprite may add, remove or move sprites while it hears the message (a click that spawns an effect in front
    // of everything); each sprite that stood in the list still hears it once.
    for (int32_t i = 0; i < m_Array.m_Count; ++i) {
        CSprite* const sprite = At(i);
        sprite->OnMessage(message);
        i = IndexAfterCall(i, sprite);
    }
}

int32_t CSpriteList::IndexAfterCall(int32_t index, const CSprite* sprite) const
{
    if (index < m_Array.m_Count && At(index) == sprite)
        return index;
    // The call moved the list under us: go on after wherever the sprite stands now.
    if (index + 1 < m_Array.m_Count && At(index + 1) == sprite)
        return index + 1;
    if (const int32_t found = IndexOf(sprite); found >= 0)
        return found;
    // The sprite left the list: the one that took its place has not been called yet.
    return index - 1;
}

void CSpriteList::Draw(CFrameInterface& frame)
{
    for (int32_t i = m_Array.m_Count - 1; i >= 0; --i)
        At(i)->PreDraw(frame);
    // While the level editor is open it draws each sprite's main pass itself.
    CLevelEditorService& editor = GetLevelEditorService().Get();
    const bool editorDraws = editor.IsOpen();
    for (int32_t i = m_Array.m_Count - 1; i >= 0; --i) {
        if (editorDraws)
            editor.DrawSprite(frame, *At(i));
        else
            At(i)->Draw(frame);
    }
    for (int32_t i = m_Array.m_Count - 1; i >= 0; --i)
        At(i)->PostDraw(frame);
}

void CSpriteList::DrawDeferred(CFrameInterface& frame)
{
    for (int32_t i = m_Array.m_Count - 1; i >= 0; --i)
        At(i)->DrawDeferred(frame);
}

void CSpriteList::UpdateAll()
{
    for (int32_t i = 0; i < m_Array.m_Count; ++i) {
        CSprite* const sprite = At(i);
        sprite->Update();
        i = IndexAfterCall(i, sprite);
    }
    int32_t j = m_Array.m_Count - 1;
    while (j >= 0) {
        if (j >= m_Array.m_Count) {
            j = m_Array.m_Count - 1;
            continue;
        }
        CSprite* const sprite = At(j);
        if (sprite->HasFlags(SpriteDeleted)) {
            RemoveAt(j);
            delete sprite;
            --j;
        } else if (sprite->HasFlags(SpriteBringToFront)) {
            sprite->CancelBringToFront();
            RemoveAt(j);
            InsertFront(sprite);
            // The sprite that stood before it now stands at j and has not been looked at yet.
        } else {
            --j;
        }
    }
}

CSprite* CSpriteList::GetFirst() const
{
    return m_Array.m_Count > 0 ? m_Array.m_Items[0] : nullptr;
}

void CSpriteList::InsertFront(CSprite* sprite)
{
    Insert(0, sprite);
}

void CSpriteList::Append(CSprite* sprite)
{
    Insert(m_Array.m_Count, sprite);
}

void CSpriteList::Insert(int32_t index, CSprite* sprite)
{
    const int32_t count = m_Array.m_Count;
    index = std::clamp(index, 0, count);
    if (count == m_Array.m_Capacity) {
        const int32_t capacity = std::max(4, count * 2);
        CSprite** const slots = AllocSlots(capacity);
        if (count > 0)
            std::memcpy(slots, m_Array.m_Items, static_cast<size_t>(count) * sizeof(CSprite*));
        FreeSlots(m_Array.m_Items, m_Array.m_Capacity);
        m_Array.m_Items = slots;
        m_Array.m_Capacity = capacity;
    }
    CSprite** const items = m_Array.m_Items;
    std::memmove(items + index + 1, items + index, static_cast<size_t>(count - index) * sizeof(CSprite*));
    items[index] = sprite;
    m_Array.m_Count = count + 1;
}

void CSpriteList::RemoveAt(int32_t index)
{
    const int32_t count = m_Array.m_Count;
    if (index < 0 || index >= count)
        return;
    CSprite** const items = m_Array.m_Items;
    std::memmove(items + index, items + index + 1, static_cast<size_t>(count - index - 1) * sizeof(CSprite*));
    m_Array.m_Count = count - 1;
}

int32_t CSpriteList::IndexOf(const CSprite* sprite) const
{
    for (int32_t i = 0; i < m_Array.m_Count; ++i)
        if (m_Array.m_Items[i] == sprite)
            return i;
    return -1;
}
