#pragma once

#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/ClippedProxyFrame.h"
#include "graphics/frames/proxies/ShiftingProxyFrame.h"

#include <cstdint>

// An offset and a clip in one object: the clip is given in the proxy's coordinates and drawing is limited to it
// within the target's rectangle.
class COffsetClippedProxyFrame : public CShiftingProxyFrame {
    TATTERLY_DECLARE_CLASS(COffsetClippedProxyFrame)

public:
    COffsetClippedProxyFrame() { ConstructMembers(); }
    explicit COffsetClippedProxyFrame(CFrameInterface* target);
    ~COffsetClippedProxyFrame() override { DestroyMembers(); }
    COffsetClippedProxyFrame(const COffsetClippedProxyFrame&) = delete;
    COffsetClippedProxyFrame& operator=(const COffsetClippedProxyFrame&) = delete;

    void SetTarget(CFrameInterface* target) override;
    void SetOffset(int32_t x, int32_t y);
    // In the proxy's coordinates; call after SetOffset.
    void SetClipRect(const CRect& clip);
    int32_t GetOffsetX() const { return m_X; }
    int32_t GetOffsetY() const { return m_Y; }
    // In the proxy's coordinates, as SetClipRect took it.
    CRect GetClipRect() const;

    void GetRect(CRect& rect) const override;
    int32_t GetLeft() const override { return CProxyFrame::GetLeft() + m_X; }
    int32_t GetTop() const override { return CProxyFrame::GetTop() + m_Y; }
    int32_t GetWidth() const override { return m_ClipPart.GetWidth(); }
    int32_t GetHeight() const override { return m_ClipPart.GetHeight(); }

protected:
    // The clip in the target's coordinates.
    bool GetClip(CRect& clip) const override;
    // The clip within the target's rectangle.
    bool GetLimit(CRect& limit) const override;

private:
    // Holds the clip in the target's coordinates and measures it against the target.
    CClippedProxyFrame m_ClipPart;
};
