#pragma once

#include <cstdint>

class CPlayfield;
class CSprite;

// The playfield in use: the override while one is set (a running micro-game's playfield is served), else, when the
// level editor has chosen no playfield, the current level's playfield (through the shop service), else the library
// entry the editor chose. Null when there is none.
CPlayfield* GetCurrentPlayfield();

// Serves another playfield as the current one until cleared with null; answers the override set before.
CPlayfield* SetPlayfieldOverride(CPlayfield* playfield);
CPlayfield* GetPlayfieldOverride();

// The level editor's playfield choice: an index of the playfield library, or -1 for none.
void SetEditorPlayfieldIndex(int32_t index);
void ClearEditorPlayfieldIndex();
int32_t GetEditorPlayfieldIndex();

// A new sprite that plays the sequence once from frame 0 at (x, y) in the deferred pass, with the sequence's own
// blit type, on top of the named layer of the current playfield (made when missing), and deletes itself at the
// end. Null when there is no current playfield.
CSprite* SpawnEffectSprite(int32_t sequenceId, float x, float y, const char* layerName);
