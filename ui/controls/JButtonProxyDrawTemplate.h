#pragma once

#include "ui/controls/JWindowControlProxyDrawMixIn.h"
#include "ui/JWindow.h"

#include <cstdint>

// A button, check box or image check box drawn by its owner: the tree gives it input only while the owner has it
// on, and draws nothing of it (neither the control nor its outline); DrawProxied draws it.
template <class TControl>
class CJButtonProxyDrawTemplate : public TControl, public CJWindowControlProxyDrawMixIn {
public:
    using CPoint = CJWindow::CPoint;
    using TControl::TControl;

    void Draw(CFrameInterface*) override {}
    void DrawFocusFrame(CFrameInterface* frame, const CColor& color) override
    {
        if (IsDrawingFrame())
            TControl::DrawFocusFrame(frame, color);
    }
    bool OnMouseDown(int32_t button, const CPoint& point) override
    {
        return IsInputEnabled() && TControl::OnMouseDown(button, point);
    }
    bool OnMouseUp(int32_t button, const CPoint& point) override
    {
        return IsInputEnabled() && TControl::OnMouseUp(button, point);
    }
    bool OnMouseRepeat(int32_t button, const CPoint& point) override
    {
        return IsInputEnabled() && TControl::OnMouseRepeat(button, point);
    }
    bool OnDoubleClick(int32_t button, const CPoint& point, bool& handled) override
    {
        return IsInputEnabled() && TControl::OnDoubleClick(button, point, handled);
    }
    // A control whose input is off still swallows Enter, so it does not reach the window behind.
    bool OnKey(int32_t key) override { return IsInputEnabled() ? TControl::OnKey(key) : key == 13; }

    void DrawProxied(CFrameInterface* frame) override
    {
        DrawControl(*this, frame, [this](CFrameInterface* target) { TControl::Draw(target); });
    }
    void GetCentre(CFrameInterface::CFloatPoint& centre) override
    {
        const CRect& rect = this->GetRect();
        centre.m_X = static_cast<float>(rect.m_Left + rect.m_Right) * 0.5f;
        centre.m_Y = static_cast<float>(rect.m_Top + rect.m_Bottom) * 0.5f;
    }
};
