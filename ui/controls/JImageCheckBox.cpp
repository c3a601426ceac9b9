/*
 * Draws a check box from pictures, state by state, and falls back to CJCheckBox's drawing where a
 * picture is not set. The picture setters and SetText both end in UpdateSize, so the control's
 * size follows its pictures and caption. The pictures are plain pointers that this class does not
 * delete, so they must outlive the control.
 */
#include "ui/controls/JImageCheckBox.h"

#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/frame/Frame.h"
#include "text/fonts/Font.h"

#include <algorithm>
#include <cmath>

namespace {

void DrawBoxImage(CFrameInterface& frame, const CFrame& image, int32_t x, int32_t y)
{
    frame.BlitAt(image, x, y, GetBlitTrans());
}

} // namespace

void CJImageCheckBox::SetText(const CJString& text)
{
    // The base stores the text first, because UpdateSize measures the caption.
    CJCheckBox::SetText(text);
    UpdateSize();
}

// Pictures of 16 by 16 and 20 by 18 with a caption 50 wide give a box of 20 and a control of 71 by
// 18. The label backgrounds do not count.
void CJImageCheckBox::UpdateSize()
{
    int32_t widest = 0;
    int32_t tallest = 0;
    for (const CFrame* image : {m_PressedImage, m_HoverImage, m_SpareImage, m_NormalImage, m_CheckedImage}) {
        if (!image)
            continue;
        widest = std::max(widest, image->GetWidth());
        tallest = std::max(tallest, image->GetHeight());
    }
    SetBoxSize(widest);
    SetSize(GetCaptionWidth() + widest + 1, tallest);
}

void CJImageCheckBox::SetImage(CFrame* pressedBox)
{
    m_PressedImage = pressedBox;
    UpdateSize();
}

void CJImageCheckBox::SetFallbackImage(CFrame* normalBox)
{
    m_NormalImage = normalBox;
    UpdateSize();
}

void CJImageCheckBox::SetCheckedImage(CFrame* checkedBox)
{
    m_CheckedImage = checkedBox;
    UpdateSize();
}

// A checked box keeps its checked picture while pressed, so the pressed picture shows only on an
// unchecked box or when no checked picture is set.
void CJImageCheckBox::DrawPressedBox(CFrameInterface& frame, int32_t x, int32_t y)
{
    if (IsChecked() && m_CheckedImage)
        DrawBoxImage(frame, *m_CheckedImage, x, y);
    else if (m_PressedImage)
        DrawBoxImage(frame, *m_PressedImage, x, y);
    else
        CJCheckBox::DrawPressedBox(frame, x, y);
}

// Falls back to this class's normal box, so the resting picture stays under the pointer.
void CJImageCheckBox::DrawHoverBox(CFrameInterface& frame, int32_t x, int32_t y)
{
    if (m_HoverImage)
        DrawBoxImage(frame, *m_HoverImage, x, y);
    else
        DrawNormalBox(frame, x, y);
}

void CJImageCheckBox::DrawNormalBox(CFrameInterface& frame, int32_t x, int32_t y)
{
    if (m_NormalImage)
        DrawBoxImage(frame, *m_NormalImage, x, y);
    else
        CJCheckBox::DrawNormalBox(frame, x, y);
}

void CJImageCheckBox::DrawCheckMark(CFrameInterface& frame, int32_t x, int32_t y)
{
    if (m_CheckedImage)
        DrawBoxImage(frame, *m_CheckedImage, x, y);
    else
        CJCheckBox::DrawCheckMark(frame, x, y);
}

void CJImageCheckBox::DrawLabel(CFrameInterface& frame)
{
    // Drawn before the caption so that the text lies on top.
    if (CFrame* const background = IsChecked() ? m_CheckedBackgroundImage : m_BackgroundImage)
        DrawBoxImage(frame, *background, 0, 0);
    CFont* const font = GetFont();
    const float checkedHeight = m_CheckedImage ? static_cast<float>(m_CheckedImage->GetHeight()) : 0.0f;
    const float pointSize = font ? font->GetPointSize() : 0.0f;
    // Centres the caption on the checked picture's height: 18 against a point size of 12 gives 3.
    const int32_t y = static_cast<int32_t>(std::lrintf((checkedHeight - pointSize) / 2.0f));
    DrawCaption(&frame, IsBoxOnRight() ? -1 : GetBoxSize(), y, JustifyLeft);
}
