#pragma once

#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/proxies/OffsetProxyFrame.h"

#include <cstdint>

// An offset and a clip in one object: the clip is given in the proxy's coordinates and drawing is limited to it
// within the target's rectangle.
class COffsetClippedProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(COffsetClippedProxyFrame)

public:
    COffsetClippedProxyFrame() { ConstructMembers(); }
    explicit COffsetClippedProxyFrame(CFrameInterface* target);
    ~COffsetClippedProxyFrame() override { DestroyMembers(); }
    COffsetClippedProxyFrame(const COffsetClippedProxyFrame&) = delete;
    COffsetClippedProxyFrame& operator=(const COffsetClippedProxyFrame&) = delete;

    void SetTarget(CFrameInterface* target) override;
    virtual void ProxyClearRect(const CRect& rect);
    void SetOffset(int32_t x, int32_t y);
    // In the proxy's coordinates; call after SetOffset.
    void SetClipRect(const CRect& clip);
    int32_t GetOffsetX() const { return m_X; }
    int32_t GetOffsetY() const { return m_Y; }
    // In the proxy's coordinates, as SetClipRect took it.
    CRect GetClipRect() const;

    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void RemapRect(const CRect& rect, const CPaletteRemap& remap) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;
    uint32_t GetPixel(int32_t x, int32_t y) const override;
    bool IsOpaqueAt(int32_t x, int32_t y) const override;
    bool GetPixelColor(int32_t x, int32_t y, CColor& color) const override;
    void GetRect(CRect& rect) const override;
    int32_t GetLeft() const override { return CProxyFrame::GetLeft() + m_X; }
    int32_t GetTop() const override { return CProxyFrame::GetTop() + m_Y; }
    int32_t GetWidth() const override { return m_ClipPart.GetWidth(); }
    int32_t GetHeight() const override { return m_ClipPart.GetHeight(); }

private:
    // The clip within the target's rectangle, in target coordinates.
    CRect GetLimit() const;
    // The rectangle moved into target coordinates and clipped to the limit; false when nothing is left.
    bool ToTarget(const CRect& rect, CRect& limited) const;
    bool LimitContains(int32_t x, int32_t y) const { return GetLimit().Contains(x - m_X, y - m_Y); }

    COffsetProxyFrame m_OffsetPart;
    CClippedProxyFrame m_ClipPart;
    int32_t m_X = 0;
    int32_t m_Y = 0;
};
