#pragma once

#include <cstdint>

class CFrameInterface;
class CSprite;
class CSpriteAI;

// At most one sprite is being dragged: it hears mouse messages first and the game draws it at the cursor above the
// windows. The record keeps the sprite and the grab offset (sprite position minus the point where it was taken).

CSprite* GetDraggedSprite();
// The dragged sprite's head AI, or null.
CSpriteAI* GetDraggedSpriteAI();
// Null clears the record.
void SetDraggedSprite(CSprite* sprite, float x, float y);
void ClearDraggedSprite();
// Clears the record when it names the sprite; answers the sprite the record held before.
CSprite* ReleaseDraggedSprite(CSprite* sprite);
float GetDraggedSpriteGrabOffsetX();
float GetDraggedSpriteGrabOffsetY();
// Draws the dragged sprite's four passes with the sprite moved, for the time of the call, to the point plus the
// grab offset (each offset truncated to whole pixels).
void DrawDraggedSpriteAt(CFrameInterface& frame, int32_t x, int32_t y);
