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

// Serves a playfield as the current one for the life of the scope and puts the one before back when the scope ends,
// however it ends: a micro-game's update, drawing or input must never leave its playfield standing in for the level.
class CPlayfieldOverrideScope {
public:
    explicit CPlayfieldOverrideScope(CPlayfield* playfield) : m_Previous(SetPlayfieldOverride(playfield)) {}
    ~CPlayfieldOverrideScope() { SetPlayfieldOverride(m_Previous); }
    CPlayfieldOverrideScope(const CPlayfieldOverrideScope&) = delete;
    CPlayfieldOverrideScope& operator=(const CPlayfieldOverrideScope&) = delete;

private:
    CPlayfield* const m_Previous;
};

// The level editor's playfield choice: an index of the playfield library, or -1 for none.
void SetEditorPlayfieldIndex(int32_t index);
void ClearEditorPlayfieldIndex();
int32_t GetEditorPlayfieldIndex();

// A new sprite that plays the sequence once from frame 0 at (x, y), with the sequence's own blit type, on top of the
// named layer of the current playfield (made when missing), and deletes itself at the end; `deferred` draws its
// image in the deferred pass. Null when there is no current playfield.
CSprite* SpawnAnimationSprite(int32_t sequenceId, float x, float y, const char* layerName, bool deferred);
// The same in the deferred pass: the effects the game spawns over everything else on their layer.
CSprite* SpawnEffectSprite(int32_t sequenceId, float x, float y, const char* layerName);
