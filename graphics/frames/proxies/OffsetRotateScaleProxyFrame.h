#pragma once

#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// Rotates, scales, moves and tints every drawing: a point p lands at rotate(p - centre) * (scale x, scale y) +
// centre + offset. Frame blits become transformed blits; transformed blits turn and grow with the proxy; shapes
// are moved and scaled (by scale x) but not turned; other renderables are only moved.
class COffsetRotateScaleProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(COffsetRotateScaleProxyFrame)

public:
    COffsetRotateScaleProxyFrame();
    ~COffsetRotateScaleProxyFrame() override { DestroyMembers(); }

    void SetRotation(float degrees);
    void SetScale(float scale);
    void SetScaleXY(const CFloatPoint& scale);
    void SetOffset(const CFloatPoint& offset);
    void SetCenter(const CFloatPoint& center);
    // The colour becomes active: drawings are tinted by it.
    void SetColor(const CColor& color);
    // The colour becomes active with its alpha set to opacity x 255, truncated.
    void SetOpacity(float opacity);
    void TransformPoint(CFloatPoint& out, const CFloatPoint& point) const;

    float GetRotation() const { return m_Rotation; }
    bool IsColorActive() const { return m_ColorActive != 0; }
    const CColor& GetColor() const { return m_Color; }

    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;

private:
    CFloatPoint Transform(float x, float y) const;
    // The colour modulated by the proxy's while it is active.
    CColor Tinted(const CColor& color) const;

    // Radians.
    float m_Rotation = 0.0f;
    float m_OffsetX = 0.0f;
    float m_OffsetY = 0.0f;
    float m_ScaleX = 1.0f;
    float m_ScaleY = 1.0f;
    float m_CenterX = 0.0f;
    float m_CenterY = 0.0f;
    uint8_t m_ColorActive = 0;
    CColor m_Color;
};
