#pragma once

#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// Moves and scales every drawing about a centre: a point p lands at centre + (p - centre - offset) * scale. Frame
// blits become transformed blits, so a scaled target still receives whole frames.
class CScaledOffsetProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(CScaledOffsetProxyFrame)

public:
    CScaledOffsetProxyFrame() { ConstructMembers(); }
    // The centre starts at the middle of the target.
    explicit CScaledOffsetProxyFrame(CFrameInterface* target);
    ~CScaledOffsetProxyFrame() override { DestroyMembers(); }

    void SetTarget(CFrameInterface* target) override;
    void SetScaleAndOffset(float scale, float offsetX, float offsetY);
    void SetCenter(float x, float y);
    CFloatPoint MapPoint(const CFloatPoint& point) const;
    // Covers every pixel the mapped rectangle touches.
    CRect MapRect(const CRect& rect) const;

    // The source rectangle only places the frame: the whole source is drawn, clipped to the target.
    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;

private:
    float m_OffsetX = 0.0f;
    float m_OffsetY = 0.0f;
    float m_CenterX = 0.0f;
    float m_CenterY = 0.0f;
    float m_Scale = 1.0f;
};
