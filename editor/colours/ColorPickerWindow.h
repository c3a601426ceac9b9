#pragma once

#include "graphics/frames/colours/Color.h"
#include "ui/JFrameWindow.h"

#include <cstdint>
#include <memory>

class CCommand;
class CFrame;
class CJSlider;
class CJStatic;

// The hue and saturation field of the colour picker: hue across, saturation down, at one lightness.
class CHueGradientControl : public CJWindow {
public:
    static constexpr int32_t kWidth = 256;
    static constexpr int32_t kHeight = 128;

    explicit CHueGradientControl(CJWindow* parent);
    ~CHueGradientControl() override;

    void Draw(CFrameInterface* frame) override;
    bool OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor) override;
    int32_t GetCursor(const CPoint& point) const override;

    // Rebuilds the picture when the lightness changes.
    void SetLightness(float lightness);
    float GetHue() const { return m_Hue; }
    float GetSaturation() const { return m_Saturation; }
    float GetLightness() const { return m_Lightness; }
    const CFrame& GetImage() const { return *m_Image; }

private:
    void BuildImage();

    std::unique_ptr<CFrame> m_Image;
    float m_Hue = 0.0f;
    float m_Saturation = 0.0f;
    float m_Lightness = 0.5f;
    uint8_t m_DrawImage = 1;
};

// The swatch of the chosen colour.
class CSelectedColorControl : public CJWindow {
public:
    explicit CSelectedColorControl(CJWindow* parent);
    ~CSelectedColorControl() override;
    void Draw(CFrameInterface* frame) override;
    CColor m_Color;
};

// A small window "Color" that picks a colour by hue, saturation and lightness. Its owner's command runs after every
// change and reads the colour.
class CColorPickerWindow : public CJFrameWindow {
public:
    explicit CColorPickerWindow(CJWindow* parent);
    ~CColorPickerWindow() override;

    int32_t OnChildCommand(CJWindow* child, int32_t code) override;

    // Replaces (and deletes) the command run after every change.
    void SetCommand(CCommand* command);
    // 0xAARRGGBB of the current hue, saturation and lightness, opaque.
    uint32_t GetColor() const;

    CHueGradientControl* GetGradient() const { return m_Gradient; }
    CJSlider* GetSlider() const { return m_Slider; }
    CSelectedColorControl* GetSwatch() const { return m_Swatch; }

private:
    CJStatic* m_HueText = nullptr;
    CJStatic* m_SaturationText = nullptr;
    CJStatic* m_LightnessText = nullptr;
    CJSlider* m_Slider = nullptr;
    CHueGradientControl* m_Gradient = nullptr;
    CSelectedColorControl* m_Swatch = nullptr;
    std::unique_ptr<CCommand> m_Command;
};
