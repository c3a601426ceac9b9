#pragma once

#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// Moves the coordinates: a point (X, Y) drawn on the proxy lands at (X - x, Y - y) on the target.
class COffsetProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(COffsetProxyFrame)

public:
    COffsetProxyFrame() { ConstructMembers(); }
    COffsetProxyFrame(CFrameInterface* target, int32_t x, int32_t y) : CProxyFrame(target), m_X(x), m_Y(y)
    {
        ConstructMembers();
    }
    ~COffsetProxyFrame() override { DestroyMembers(); }

    void SetOffset(int32_t x, int32_t y)
    {
        m_X = x;
        m_Y = y;
    }
    virtual void ProxyClearRect(const CRect& rect);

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
    int32_t GetLeft() const override { return m_X; }
    int32_t GetTop() const override { return m_Y; }

private:
    CRect Moved(const CRect& rect) const;

    int32_t m_X = 0;
    int32_t m_Y = 0;
};
