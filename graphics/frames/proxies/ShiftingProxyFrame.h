#pragma once

#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// The drawing of the proxies that move coordinates and clip: a point (X, Y) drawn on the proxy lands at (X - x, Y - y)
// on the target, and where the kind has a limit only what falls inside it is passed on. The offset and clip proxies
// and the one that does both are this one piece with their own offset, clip and rectangle.
class CShiftingProxyFrame : public CProxyFrame {
public:
    // The kind's own clearing of a rectangle, moved and limited as drawing is.
    virtual void ProxyClearRect(const CRect& rect);

    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    // The renderable's position moves for the call. With a clip the renderable's own clip is replaced by it, not
    // intersected with it; without one, a clip the renderable has moves with the position, or whatever is drawn
    // through a clip and an offset lands outside its own clip.
    bool Render(CRenderableObject& renderable) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void RemapRect(const CRect& rect, const CPaletteRemap& remap) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;
    // Outside the limit the queries answer 0 or false.
    uint32_t GetPixel(int32_t x, int32_t y) const override;
    bool IsOpaqueAt(int32_t x, int32_t y) const override;
    bool GetPixelColor(int32_t x, int32_t y, CColor& color) const override;

protected:
    CShiftingProxyFrame() = default;
    explicit CShiftingProxyFrame(CFrameInterface* target) : CProxyFrame(target) {}
    CShiftingProxyFrame(CFrameInterface* target, int32_t x, int32_t y) : CProxyFrame(target), m_X(x), m_Y(y) {}

    // The clip a renderable takes, in the target's coordinates; false for a kind that does not clip.
    virtual bool GetClip(CRect&) const { return false; }
    // What drawing is kept inside, in the target's coordinates: the clip, unless the kind narrows it.
    virtual bool GetLimit(CRect& limit) const { return GetClip(limit); }

    // The offset (x, y).
    int32_t m_X = 0;
    int32_t m_Y = 0;

private:
    // The rectangle moved into target coordinates and kept inside the limit; false when the limit leaves nothing.
    bool ToTarget(const CRect& rect, CRect& moved) const;
    // Whether the target's point lies inside the limit (always, without one).
    bool Reaches(int32_t x, int32_t y) const;
};
