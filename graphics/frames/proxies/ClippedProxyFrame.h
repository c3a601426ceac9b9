#pragma once

#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/ProxyFrame.h"

#include <cstdint>

// Keeps drawing inside a clip rectangle of the target's coordinates; pixel queries outside it answer 0.
class CClippedProxyFrame : public CProxyFrame {
    TATTERLY_DECLARE_CLASS(CClippedProxyFrame)

public:
    CClippedProxyFrame() { ConstructMembers(); }
    // The clip starts as the target's rectangle.
    explicit CClippedProxyFrame(CFrameInterface* target);
    ~CClippedProxyFrame() override { DestroyMembers(); }

    void SetTarget(CFrameInterface* target) override;
    virtual void ProxyClearRect(const CRect& rect);
    void SetClipRect(const CRect& clip) { m_Clip = clip; }
    const CRect& GetClipRect() const { return m_Clip; }

    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    // The renderable's own clip is replaced by the proxy's for the call, not intersected with it.
    bool Render(CRenderableObject& renderable) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    void RemapRect(const CRect& rect, const CPaletteRemap& remap) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;
    uint32_t GetPixel(int32_t x, int32_t y) const override;
    bool IsOpaqueAt(int32_t x, int32_t y) const override;
    bool GetPixelColor(int32_t x, int32_t y, CColor& color) const override;
    // The clip within the target's rectangle; collapsed to its top-left corner when they do not meet.
    void GetRect(CRect& rect) const override;
    int32_t GetWidth() const override { return m_Clip.GetWidth(); }
    int32_t GetHeight() const override { return m_Clip.GetHeight(); }

private:
    CRect m_Clip;
};
