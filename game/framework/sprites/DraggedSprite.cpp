/*
 * Keeps one record, shared by all these functions, of the dragged sprite and its grab offset. The
 * sprite is held by a plain pointer that owns nothing, so the record must be released before that
 * sprite is destroyed.
 */
#include "game/framework/sprites/DraggedSprite.h"

#include "game/framework/sprites/Sprite.h"

namespace {

struct CDraggedSpriteRecord {
    CSprite* m_Sprite = nullptr;
    float m_GrabOffsetX = 0.0f;
    float m_GrabOffsetY = 0.0f;
};

CDraggedSpriteRecord g_Dragged;

} // namespace

CSprite* GetDraggedSprite()
{
    return g_Dragged.m_Sprite;
}

CSpriteAI* GetDraggedSpriteAI()
{
    return g_Dragged.m_Sprite ? g_Dragged.m_Sprite->GetAI() : nullptr;
}

void SetDraggedSprite(CSprite* sprite, float x, float y)
{
    if (!sprite) {
        ClearDraggedSprite();
        return;
    }
    const CFPoint position = sprite->GetPosition();
    // A sprite at x 100 taken at x 110 gives an offset of -10, so with the cursor at 200 it is
    // drawn at 190.
    g_Dragged = {sprite, position.m_X - x, position.m_Y - y};
}

void ClearDraggedSprite()
{
    g_Dragged = {};
}

CSprite* ReleaseDraggedSprite(CSprite* sprite)
{
    // Read before the clear, which would lose the answer; another sprite's drag is left running.
    CSprite* const previous = g_Dragged.m_Sprite;
    if (previous == sprite)
        ClearDraggedSprite();
    return previous;
}

float GetDraggedSpriteGrabOffsetX()
{
    return g_Dragged.m_GrabOffsetX;
}

float GetDraggedSpriteGrabOffsetY()
{
    return g_Dragged.m_GrabOffsetY;
}

void DrawDraggedSpriteAt(CFrameInterface& frame, int32_t x, int32_t y)
{
    CSprite* const sprite = g_Dragged.m_Sprite;
    if (!sprite)
        return;
    const CFPoint kept = sprite->GetPosition();
    // The casts cut toward zero: an offset of -3.7 counts as -3.
    sprite->SetPosition(static_cast<float>(x + static_cast<int32_t>(g_Dragged.m_GrabOffsetX)),
                        static_cast<float>(y + static_cast<int32_t>(g_Dragged.m_GrabOffsetY)));
    sprite->DrawAllPasses(frame);
    sprite->SetPosition(kept.m_X, kept.m_Y);
}
