/*
 * Turns the state of a button into its images, caption and overlay. A skin first asks whether the
 * button is pushed, then hands that answer, or an offset made from it, to the image and caption
 * steps, so both show the same state. Nothing is kept between calls: each step reads the button
 * afresh.
 */
#include "ui/themes/ButtonSkinSteps.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "text/fonts/Font.h"
#include "ui/controls/JButton.h"
#include "ui/DimmedDrawingScope.h"

namespace {

// Images keep their hot spot at the drawing point.
void DrawImageAt(CFrameInterface& frame, const CFrame& image, int32_t x, int32_t y)
{
    frame.BlitAt(image, x, y, GetBlitTrans());
}

} // namespace

bool IsButtonPushed(CJButton& button)
{
    // A held button shows released while the mouse is off it. A checked button or a click flash
    // shows pushed wherever the mouse is.
    return (button.IsPressed() && button.IsHovered()) || button.IsChecked() != 0 || button.HasClickFlash();
}

void DrawButtonImages(CJButton& button, CFrameInterface& frame, bool pushed)
{
    const int32_t bevel = button.GetBevelWidth();
    const bool disabled = !button.IsEnabled();
    if (disabled && button.GetDisabledImage())
        DrawImageAt(frame, *button.GetDisabledImage(), bevel, bevel);
    // Begins after the disabled image, which is therefore drawn outside it, and lasts until the
    // function returns, so it covers both ways of drawing below.
    const CDimmedDrawingScope dimming(disabled);
    CFrame* image = button.GetImage();
    if (button.GetPressedImage() && pushed)
        image = button.GetPressedImage();
    if (!image)
        return;
    if (button.IsImageCentred()) {
        DrawImageAt(frame, *image, button.GetWidth() / 2, button.GetHeight() / 2);
        return;
    }
    // A pressed image shows the push by itself and stays in place. Without one the normal image
    // moves a pixel: a bevel of 2 gives 2 at rest and 3 while pushed.
    const int32_t offset = button.GetPressedImage() ? bevel : bevel + (pushed ? 1 : 0);
    DrawImageAt(frame, *image, offset, offset);
}

void DrawButtonCaption(CJButton& button, CFrameInterface& frame, int32_t pushOffset)
{
    if ((button.GetImage() || button.GetPressedImage()) && !button.HasCaptionOverImage())
        return;
    CFont* const font = button.GetFont();
    // A caption of several lines is centred as a block, as the skin sizes the button to hold the block.
    const int32_t blockHeight = font ? font->GetMultilineHeight(button.GetText(), 0) : 0;
    const int32_t bevel = button.GetBevelWidth();
    // A height of 30 with a block of 20 gives 5, or 6 with a push offset of 1. A block taller than
    // the button gives a negative start and spills over at both ends.
    const int32_t y = (button.GetHeight() - blockHeight) / 2 + pushOffset;
    switch (button.GetTextAlignment()) {
    case 0:
        button.DrawCaption(&frame, bevel + pushOffset + 1, y, JustifyLeft);
        break;
    case 2:
        // The push moves the text right by giving up the one-pixel gap: width 80 and bevel 2 give
        // 77 at rest and 78 while pushed.
        button.DrawCaption(&frame, button.GetWidth() - bevel - (pushOffset ? 0 : 1), y, JustifyRight);
        break;
    default:
        button.DrawCaption(&frame, button.GetWidth() / 2 + pushOffset, y, JustifyCenter);
        break;
    }
}

bool DrawButtonOverlay(CJButton& button, CFrameInterface& frame, bool onlyWhileHovered)
{
    CFrame* const overlay = button.GetOverlayImage();
    if (!overlay || button.GetPressedImage())
        return false;
    if (!onlyWhileHovered || (button.IsHovered() && !button.IsDimmed()))
        DrawImageAt(frame, *overlay, button.GetBevelWidth(), button.GetBevelWidth());
    // Also true when the overlay was held back for want of hovering, so a caller that swaps its
    // bevel for the overlay does not get the bevel back.
    return true;
}
