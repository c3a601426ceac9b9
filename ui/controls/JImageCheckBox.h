#pragma once

#include "ui/controls/JCheckBox.h"

class CFrame;

// A check box drawn with pictures in place of the plain box and cross, where it has them; the option screens' mute
// switches. The box is as large as its largest picture.
class CJImageCheckBox : public CJCheckBox {
public:
    using CJCheckBox::CJCheckBox;
    using CJButton::SetImage;

    void SetText(const CJString& text) override;
    void DrawPressedBox(CFrameInterface& frame, int32_t x, int32_t y) override;
    void DrawHoverBox(CFrameInterface& frame, int32_t x, int32_t y) override;
    void DrawNormalBox(CFrameInterface& frame, int32_t x, int32_t y) override;
    void DrawCheckMark(CFrameInterface& frame, int32_t x, int32_t y) override;
    void DrawLabel(CFrameInterface& frame) override;
    // The box takes the widest picture's width; the control the caption beside it and the tallest picture's height.
    virtual void UpdateSize();

    // The box while pressed.
    void SetImage(CFrame* pressedBox);
    // The box at rest.
    void SetFallbackImage(CFrame* normalBox);
    void SetCheckedImage(CFrame* checkedBox);

private:
    CFrame* m_PressedImage = nullptr;
    CFrame* m_HoverImage = nullptr;
    CFrame* m_SpareImage = nullptr;
    CFrame* m_NormalImage = nullptr;
    CFrame* m_CheckedImage = nullptr;
    CFrame* m_BackgroundImage = nullptr;
    CFrame* m_CheckedBackgroundImage = nullptr;
};
