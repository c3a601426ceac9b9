#pragma once

#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// Collects the rectangle that everything drawn through it covers. Without a target it only measures: it draws
// nothing and answers as a surface of unbounded size.
class CGetBoundsProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(CGetBoundsProxyFrame)

public:
    CGetBoundsProxyFrame() { ConstructMembers(); }
    explicit CGetBoundsProxyFrame(CFrameInterface* target) : CProxyFrame(target) { ConstructMembers(); }
    ~CGetBoundsProxyFrame() override { DestroyMembers(); }

    const CRect& GetBounds() const { return m_Bounds; }

    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;

    uint8_t* GetPixels() const override;
    int32_t GetBytesPerPixel() const override;
    int32_t GetPitch() const override;
    int32_t GetWidth() const override;
    int32_t GetHeight() const override;
    int32_t GetLeft() const override;
    int32_t GetTop() const override;
    bool GetPixelColor(int32_t x, int32_t y, CColor& color) const override;
    void GetRect(CRect& rect) const override;

private:
    // All-zero rectangles add nothing; all-zero bounds take the rectangle as it is.
    void Grow(const CRect& rect);

    CRect m_Bounds;
};
