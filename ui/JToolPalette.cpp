/*
 * Lays out a palette by replacing the frame window's title bar inset with a grip strip on one
 * side, and draws the two ridges of that strip over the frame's back before the children.
 */
#include "ui/JToolPalette.h"

#include "graphics/frames/frame/Rect.h"
#include "ui/themes/Bevel.h"

#include <algorithm>

namespace {

constexpr int32_t kGripUnits = 8;

} // namespace

CJToolPalette::CJToolPalette(CJWindow* parent, int32_t gripSide) : CJFrameWindow(parent), m_GripSide(gripSide)
{
    const int32_t unit = GetUnit();
    // Stops at 254 because CJWindow::Construct reads a margin of 255 as unset.
    SetMargin(static_cast<uint8_t>(std::clamp(2 * unit, 0, 254)));
    SetHorizontalSpacing(unit);
    SetVerticalSpacing(unit);
}

void CJToolPalette::Draw(CFrameInterface* frame)
{
    DrawFrameBack(frame);
    CJWindow::Draw(frame);
}

int32_t CJToolPalette::GetTopInset() const
{
    return m_GripSide == GripTop ? kGripUnits * GetUnit() : 0;
}

int32_t CJToolPalette::GetLeftInset() const
{
    return m_GripSide == GripLeft ? kGripUnits * GetUnit() : 0;
}

void CJToolPalette::DrawFrameBack(CFrameInterface* frame)
{
    CJFrameWindow::DrawFrameBack(frame);
    if (!frame)
        return;
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    const bool top = m_GripSide == GripTop;
    // The ridges are fixed in pixels and end at 16, which is the strip's full width when the unit
    // is 2 (8 * 2).
    const CRect ridges[] = {
        top ? CRect{1, 3, width - 1, 9} : CRect{3, 1, 9, height - 1},
        top ? CRect{1, 10, width - 1, 16} : CRect{10, 1, 16, height - 1},
    };
    for (const CRect& ridge : ridges)
        DrawBevel(GetFont(), *frame, ridge, true, BevelAllSides, false);
}
