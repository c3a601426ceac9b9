#pragma once

#include "ui/JFrameWindow.h"

#include <cstdint>

// The editor's tool palettes: a close-packed frame window with a grip strip of two raised ridges along its left or
// top edge instead of a title bar.
class CJToolPalette : public CJFrameWindow {
public:
    enum : int32_t {
        GripLeft = 0,
        GripTop = 1,
    };

    CJToolPalette(CJWindow* parent, int32_t gripSide);

    // The back and the children; nothing lies over them.
    void Draw(CFrameInterface* frame) override;
    // The grip strip's width on its side, 0 on the others.
    int32_t GetTopInset() const override;
    int32_t GetLeftInset() const override;
    void DrawFrameBack(CFrameInterface* frame) override;

    int32_t GetGripSide() const { return m_GripSide; }

private:
    int32_t m_GripSide;
};
