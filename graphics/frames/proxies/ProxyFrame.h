#pragma once

#include "graphics/frames/frame/FrameInterface.h"

#include <cstdint>

// A drawing surface that owns no pixels: it passes every call on to its target, and each kind changes some calls on
// the way (offsets, clips, opacity, recording). Callers build one around the frame they draw into and hand it to
// code that only knows a frame. The target is never owned. Without a target drawing does nothing and queries answer
// zero, so a proxy that was never given one cannot crash its caller.
class CProxyFrame : public CFrameInterface {
    TATTERLY_DECLARE_CLASS(CProxyFrame)

public:
    CProxyFrame() { ConstructMembers(); }
    explicit CProxyFrame(CFrameInterface* target) : m_Target(target) { ConstructMembers(); }
    ~CProxyFrame() override { DestroyMembers(); }

    virtual void SetTarget(CFrameInterface* target) { m_Target = target; }
    CFrameInterface* GetTarget() const { return m_Target; }

    int32_t GetObjectSize() override;

    // CFrameInterface
    bool Blit(const CFrameInterface& source, const CRect& sourceRect, const CRect& destinationRect,
              CBlitType& blitType) override;
    bool Render(CRenderableObject& renderable) override;
    void ClearRect(const CRect& rect) override;
    void Clear() override;
    void Fill(const CColor& color) override;
    void FillBytes(uint8_t value) override;
    void FillRect(const CRect& rect, const CColor& color) override;
    int32_t GetBitDepth() const override;
    int32_t GetBytesPerPixel() const override;
    uint8_t* GetPixels() const override;
    uint8_t* GetWritablePixels(int32_t reserved) const override;
    uint8_t* GetPlane1() const override;
    uint8_t* GetPlane2() const override;
    uint8_t* GetPlane3() const override;
    uint8_t* GetPlane4() const override;
    void GetRect(CRect& rect) const override;
    CFrameInterface* GetFrame() override;
    uint32_t GetFlags() const override;
    int32_t GetHeight() const override;
    int32_t GetPitch() const override;
    int32_t GetLog2Width() const override;
    int32_t GetLog2Height() const override;
    int32_t GetLeft() const override;
    int32_t GetTop() const override;
    int32_t GetWidth() const override;
    const int32_t* GetRowOffsets() const override;
    const int32_t* GetPlane1Rows() const override;
    const int32_t* GetPlane2Rows() const override;
    const int32_t* GetPlane3Rows() const override;
    const int32_t* GetPlane4Rows() const override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2, const CColor& color) override;
    void DrawLineFloat(float x1, float y1, float x2, float y2, const uint32_t* colorWord, float width) override;
    bool GetPixelColor(int32_t x, int32_t y, CColor& color) const override;
    uint32_t GetPixel(int32_t x, int32_t y) const override;
    void SetPixel(int32_t x, int32_t y, const CColor& color) override;
    bool IsOpaqueAt(int32_t x, int32_t y) const override;
    void RemapRect(const CRect& rect, const CPaletteRemap& remap) override;

protected:
    CFrameInterface* m_Target = nullptr;
};
