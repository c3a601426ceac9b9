/*
 * Lets the user pick a colour by hue, saturation and lightness. The gradient control holds all
 * three values: dragging in it sets hue and saturation, and the slider sets its lightness through
 * the window. Each change reaches CColorPickerWindow::OnChildCommand, which updates the number
 * texts and the swatch and then runs the owner's command. GetColor computes its answer from the
 * gradient, so the command can call it for the new colour.
 */
#include "editor/colours/ColorPickerWindow.h"

#include "core/strings/JString.h"
#include "object/commands/Command.h"
#include "graphics/blit/BlitNormal.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameSettings.h"
#include "ui/controls/JSlider.h"
#include "ui/controls/JStatic.h"
#include "editor/colours/HlsColor.h"

#include <algorithm>

namespace {

// Indices of the cursor table.
constexpr int32_t kGradientCursor = 4;
constexpr int32_t kGradientDragCursor = 6;
// The lightness slider: 129 positions, starting half-way.
constexpr int32_t kSliderPositions = 129;
constexpr int32_t kSliderStart = 64;
// Position 127 already gives full lightness; 128 would give about 1.008 and is cut to 1.
constexpr float kSliderFull = 127.0f;
// Where the picker opens before its stored placement: the top of the screen, its right edge at x 640.
constexpr int32_t kDefaultRight = 640;
constexpr int32_t kSwatchSize = 20;

void SetNumber(CJStatic& text, int32_t value)
{
    CJString shown;
    shown.Format("%d", value);
    text.SetText(shown);
}

} // namespace

CHueGradientControl::CHueGradientControl(CJWindow* parent)
    : CJWindow(parent, CJString("~CHueGradientControl")), m_Image(std::make_unique<CFrame>())
{
    // A frame this small at the screen's depth gets its storage; one without draws and shows nothing, harmlessly.
    (void)m_Image->Create(kWidth, kHeight, GetDefaultBitDepth());
    SetSize(kWidth, kHeight);
    BuildImage();
}

CHueGradientControl::~CHueGradientControl() = default;

void CHueGradientControl::BuildImage()
{
    for (int32_t y = 0; y < kHeight; ++y) {
        // Hue runs from left to right and saturation from top to bottom. Dividing by the size less
        // one makes the last column exactly 360 degrees and the last row exactly 1.
        const float saturation = static_cast<float>(y) / static_cast<float>(kHeight - 1);
        for (int32_t x = 0; x < kWidth; ++x) {
            const float hue = static_cast<float>(x) / static_cast<float>(kWidth - 1) * 360.0f;
            m_Image->SetPixel(x, y, HlsToColor(hue, m_Lightness, saturation));
        }
    }
}

void CHueGradientControl::SetLightness(float lightness)
{
    // A rebuild computes every pixel, so an unchanged lightness skips it.
    if (lightness == m_Lightness)
        return;
    m_Lightness = lightness;
    BuildImage();
}

void CHueGradientControl::Draw(CFrameInterface* frame)
{
    if (m_DrawImage)
        frame->BlitAt(*m_Image, 0, 0, GetBlitNormal());
    frame->DrawRectOutlineCoords(0, 0, GetWidth(), GetHeight(), GetOutlineColor());
}

bool CHueGradientControl::OnMouse(const CPoint& point, const CPoint& delta, uint32_t buttons, int32_t& cursor)
{
    const CRect& rect = GetRect();
    // A drag that holds the mouse goes on outside the control; without the capture the point must
    // lie in the visible part. Other input goes to the base window. The size test also keeps the
    // divisions and clamps below valid.
    if (!(buttons & 1u) || GetWidth() <= 0 || GetHeight() <= 0 ||
        !(GetCapturedButtons() || GetScreenClipRect().Contains(point)))
        return CJWindow::OnMouse(point, delta, buttons, cursor);
    const CPoint inside = ToContentPoint(point);
    // Outside points count as the nearest edge, so a drag past the border still reaches the end
    // values.
    const int32_t x = std::clamp(inside.m_X - GetScrollX(), 0, rect.GetWidth() - 1);
    const int32_t y = std::clamp(inside.m_Y - GetScrollY(), 0, rect.GetHeight() - 1);
    // The position stays below the width, so the hue stays below 360: at a width of 200 the last
    // column gives 358.2.
    m_Hue = static_cast<float>(x) / static_cast<float>(GetWidth()) * 360.0f;
    m_Saturation = static_cast<float>(y) / static_cast<float>(GetHeight());
    // Hue and saturation are both stored before this, because the parent reads them while it
    // handles the notice.
    NotifyParent(ChildChanged);
    cursor = kGradientDragCursor;
    return true;
}

int32_t CHueGradientControl::GetCursor(const CPoint&) const
{
    return kGradientCursor;
}

CSelectedColorControl::CSelectedColorControl(CJWindow* parent) : CJWindow(parent, CJString("~CSelectedColorControl"))
{
    m_Color.SetRGBA(255, 255, 255, 255);
    SetSize(kSwatchSize, kSwatchSize);
}

CSelectedColorControl::~CSelectedColorControl() = default;

void CSelectedColorControl::Draw(CFrameInterface* frame)
{
    frame->FillRect(CRect{0, 0, GetWidth(), GetHeight()}, m_Color);
    frame->DrawRectOutlineCoords(0, 0, GetWidth(), GetHeight(), GetOutlineColor());
}

CColorPickerWindow::CColorPickerWindow(CJWindow* parent) : CJFrameWindow(parent, CJString("Color"))
{
    CreateCloseButton();
    CJStatic* valueTexts[3] = {};
    const char* const names[3] = {"H:", "S:", "V:"};
    for (int32_t i = 0; i < 3; ++i) {
        AddChild(new CJStatic(this, CJString(names[i])), i == 0 ? PlaceTopLeft : PlaceRightOfPrevious);
        // The question marks stay until the first change of the value they stand for, since the
        // constructor fills in no numbers.
        valueTexts[i] = new CJStatic(this, CJString("??"));
        AddChild(valueTexts[i], PlaceRightOfPrevious, nullptr, 0);
    }
    m_HueText = valueTexts[0];
    m_SaturationText = valueTexts[1];
    m_LightnessText = valueTexts[2];
    m_Gradient = new CHueGradientControl(this);
    AddChild(m_Gradient, PlaceBelow, m_HueText);
    m_Slider = new CJSlider(this, kSliderPositions, 0);
    m_Slider->SetValue(kSliderStart, true);
    m_Slider->SetWidth(m_Gradient->GetWidth());
    AddChild(m_Slider, PlaceBelow, m_Gradient);
    m_Swatch = new CSelectedColorControl(this);
    AddChild(m_Swatch, PlaceRightOf, m_Gradient);
    AddChild(new CJStatic(this, CJString("Drag ")), PlaceBelow, m_Slider);
    // No change has been reported yet, so the swatch gets its first colour here.
    m_Swatch->m_Color = HlsToColor(m_Gradient->GetHue(), m_Gradient->GetLightness(), m_Gradient->GetSaturation());
    // The width is final only after the last child is added, so the default position is set here.
    // The stored placement is loaded after it and can replace it.
    SetPosition(kDefaultRight - GetWidth(), 0);
    LoadPlacement("ColorPickerWindow", false);
}

CColorPickerWindow::~CColorPickerWindow() = default;

void CColorPickerWindow::SetCommand(CCommand* command)
{
    // The window owns the command: setting another one deletes the one before, and null leaves the
    // picker without one.
    m_Command.reset(command);
}

uint32_t CColorPickerWindow::GetColor() const
{
    return HlsToColor(m_Gradient->GetHue(), m_Gradient->GetLightness(), m_Gradient->GetSaturation()).GetWord();
}

int32_t CColorPickerWindow::OnChildCommand(CJWindow* child, int32_t code)
{
    if (code == ChildChanged && child && (child == m_Gradient || child == m_Slider)) {
        if (child == m_Gradient) {
            SetNumber(*m_HueText, static_cast<int32_t>(m_Gradient->GetHue()));
            // The fraction is shown on a scale of 0 to 255 and cut to a whole number, so 0.5 reads
            // 127.
            SetNumber(*m_SaturationText, static_cast<int32_t>(m_Gradient->GetSaturation() * 255.0f));
        } else {
            const float lightness = std::min(1.0f, static_cast<float>(m_Slider->GetValue()) / kSliderFull);
            // The gradient must have the new lightness before the swatch colour is computed from
            // it below.
            m_Gradient->SetLightness(lightness);
            SetNumber(*m_LightnessText, static_cast<int32_t>(lightness * 255.0f));
        }
        m_Swatch->m_Color =
            HlsToColor(m_Gradient->GetHue(), m_Gradient->GetLightness(), m_Gradient->GetSaturation());
        if (m_Command)
            m_Command->Execute();
    }
    // The base window also gets the changes handled above, and its answer is the one returned.
    return CJFrameWindow::OnChildCommand(child, code);
}
