#pragma once

#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// Fades everything drawn through it by one factor; nothing is drawn unless the factor is above 0.
class COpacityProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(COpacityProxyFrame)

public:
    COpacityProxyFrame() { ConstructMembers(); }
    COpacityProxyFrame(CFrameInterface* target, float opacity) : CProxyFrame(target), m_Opacity(opacity)
    {
        ConstructMembers();
    }
    ~COpacityProxyFrame() override { DestroyMembers(); }

    void SetOpacity(float opacity) { m_Opacity = opacity; }
    float GetOpacity() const { return m_Opacity; }

    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    // The renderable's alpha is truncated; the colours of fills, lines and pixels are rounded to the nearest.
    bool Render(CRenderableObject& renderable) override;
    void Fill(const CColor& color) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;

private:
    bool IsVisible() const { return m_Opacity > 0.0f; }
    CColor Faded(const CColor& color) const;

    float m_Opacity = 1.0f;
};
