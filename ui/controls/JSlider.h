#pragma once

#include "ui/JWindow.h"

#include <cstdint>

class CFrame;

// A horizontal slider over a fixed number of positions, drawn from the theme's bevels or from a track and a knob
// image. Every change that is not quiet tells the parent code 1.
class CJSlider : public CJWindow {
public:
    // A key step of 0 picks about a twentieth of the positions.
    CJSlider(CJWindow* parent, int32_t positions, int32_t keyStep);
    ~CJSlider() override;

    void Draw(CFrameInterface* frame) override;
    bool IsDimmed() const override;
    void DrawFocusFrame(CFrameInterface* frame, const CColor& color) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    bool OnMouseWheel(int32_t notches, const CPoint& point) override;
    bool OnKey(int32_t key) override;
    int32_t GetCursor(const CPoint& point) const override;

    // Operations sliders add, in their fixed order. The value is kept within the positions.
    virtual void SetValue(int32_t value, bool quiet);
    virtual int32_t GetValue();

    // Each sizes the slider to the track image (or keeps its size) and at least the knob image's height.
    void SetKnobFrame(CFrame* frame);
    void SetTrackFrame(CFrame* frame);
    void SetDimmed(bool dimmed) { m_Dimmed = dimmed; }
    int32_t GetPositions() const { return m_Positions; }
    int32_t GetKeyStep() const { return m_KeyStep; }
    // In the slider's own coordinates.
    CRect GetTrackRect() const;
    CRect GetKnobRect() const;

private:
    void SizeToImages();
    int32_t GetLineHeight() const;

    bool m_Dimmed = false;
    int32_t m_Value = 0;
    int32_t m_Positions = 0;
    int32_t m_KeyStep = 1;
    CFrame* m_TrackFrame = nullptr;
    CFrame* m_KnobFrame = nullptr;
};
