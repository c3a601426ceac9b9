#pragma once

#include "ui/MenuWindow.h"

#include <cstdint>

class CFrame;

// A menu window that shows one picture and nothing of a skin; it neither moves nor resizes.
class CJPictureWindow : public CMenuWindow {
public:
    // The picture is not owned and may be null; with one the window takes its size.
    CJPictureWindow(CJWindow* parent, CFrame* picture, int32_t x, int32_t y);

    void Draw(CFrameInterface* frame) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;

private:
    CFrame* m_Picture;
    int32_t m_PictureX;
    int32_t m_PictureY;
};
