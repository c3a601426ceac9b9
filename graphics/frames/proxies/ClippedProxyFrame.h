#pragma once

#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/ShiftingProxyFrame.h"

#include <cstdint>

// Keeps drawing inside a clip rectangle of the target's coordinates; pixel queries outside it answer 0.
class CClippedProxyFrame : public CShiftingProxyFrame {
    TATTERLY_DECLARE_CLASS(CClippedProxyFrame)

public:
    CClippedProxyFrame() { ConstructMembers(); }
    // The clip starts as the target's rectangle.
    explicit CClippedProxyFrame(CFrameInterface* target);
    ~CClippedProxyFrame() override { DestroyMembers(); }

    void SetTarget(CFrameInterface* target) override;
    void SetClipRect(const CRect& clip) { m_Clip = clip; }
    const CRect& GetClipRect() const { return m_Clip; }

    // The clip within the target's rectangle; collapsed to its top-left corner when they do not meet.
    void GetRect(CRect& rect) const override;
    int32_t GetWidth() const override { return m_Clip.GetWidth(); }
    int32_t GetHeight() const override { return m_Clip.GetHeight(); }

protected:
    bool GetClip(CRect& clip) const override;

private:
    CRect m_Clip;
};
