#pragma once

#include "graphics/frames/frame/Rect.h"

#include <cstdint>

class CFrame;
class CFrameInterface;
struct CFrameOverlayDrawParams;

// The pictures of an array overlay, by entry.
class CArrayCrossFadePictures {
public:
    virtual ~CArrayCrossFadePictures() = default;
    virtual int32_t GetCount() const = 0;
    // The entry drawn whole, as it draws itself.
    virtual void DrawWhole(CFrameInterface& target, int32_t entry, int32_t x, int32_t y) = 0;
    // The entry's picture as the fade draws it; null for none.
    virtual CFrame* GetFadingFrame(int32_t entry) = 0;
};

// How the array kinds show a number v (0 or more): nothing below 1, entry floor(v) - 1 (the last one past the end)
// whole, and entry floor(v) fading in over it by v's fractional part. The record's transform turns about the
// position, unless the level editor is open.
void DrawArrayCrossFade(CFrameOverlayDrawParams& params, const CRect::CPoint& position, float value,
                        CArrayCrossFadePictures& pictures);
