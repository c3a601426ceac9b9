/*
 * Sizes and paints a button with a background texture and a drawn bevel. The pushed state is
 * worked out once per draw and shifts texture and caption by the same pixel, so they move
 * together. The bevel comes last and only when neither an image nor an overlay takes its place.
 */
#include "ui/themes/JWindowClassicButtonSkin.h"

#include "graphics/frames/frame/Rect.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/themes/Bevel.h"
#include "ui/themes/ButtonSkinSteps.h"
#include "ui/themes/SkinDrawing.h"

CJWindowClassicButtonSkin::CJWindowClassicButtonSkin(CJButton& button, CJWindowClassicTheme& theme)
    : CButtonSkin(button), m_Theme(&theme)
{
}

CJButton& CJWindowClassicButtonSkin::GetButton() const
{
    // The cast holds because the constructor accepts only a CJButton.
    return static_cast<CJButton&>(GetWindow());
}

void CJWindowClassicButtonSkin::FitSize()
{
    CJButton& button = GetButton();
    CFont* const font = button.GetFont();
    if (!font)
        return;
    const CJString& caption = button.GetText();
    // An empty caption is measured as three letters, so the button does not shrink to its bevels.
    const int32_t width = font->GetStringWidth(caption.IsEmpty() ? CJString("XXX") : caption);
    const int32_t bevels = 2 * button.GetBevelWidth() + 2;
    button.SetSize(width + bevels, font->GetLineHeight() + bevels);
}

void CJWindowClassicButtonSkin::Draw(CFrameInterface& frame)
{
    CJButton& button = GetButton();
    const bool pushed = IsButtonPushed(button);
    const int32_t push = pushed ? 1 : 0;
    const bool hasImage = button.GetImage() || button.GetPressedImage();
    const CRect whole{0, 0, button.GetWidth(), button.GetHeight()};
    // No texture goes behind an image on a button without a bevel, nor into a transparent button.
    if (!(hasImage && button.GetBevelWidth() == 0) && !button.IsTransparent()) {
        if (const CFrame* const texture = button.GetBackgroundTexture()) {
            CRect area = whole;
            area.Offset(push, push);
            // Area and tiling origin move together, so a push shifts the whole pattern by one
            // pixel.
            TileTexture(frame, *texture, area, push, push);
        }
    }
    DrawButtonImages(button, frame, pushed);
    DrawButtonCaption(button, frame, push);
    // Passing false draws the overlay whether or not the mouse is over the button.
    if (DrawButtonOverlay(button, frame, false))
        return;
    // Sunken while pushed, raised otherwise.
    if (!button.GetPressedImage() && !button.GetImage())
        DrawBevel(button.GetFont(), frame, whole, !pushed, BevelAllSides, false);
}
