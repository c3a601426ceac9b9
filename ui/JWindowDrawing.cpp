/*
 * Paints a window and, through it, the tree below: the background picture first, then the children
 * in two passes, then the corner between the scroll bars. DrawChildren moves one shared
 * offset-and-clip proxy to each child in turn and puts it back afterwards, so a child's Draw works
 * in its own content coordinates. Captions are drawn separately, either as small pixel glyphs or
 * as font text with a hot key underline.
 */
#include "ui/JWindow.h"

#include "graphics/blit/BlitNormalWrap.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/colours/Color.h"
#include "graphics/frames/frame/Frame.h"
#include "graphics/frames/frame/FrameInterface.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "graphics/frames/proxies/OpacityProxyFrame.h"
#include "graphics/frames/sequences/DefaultFrameList.h"
#include "text/fonts/Font.h"
#include "ui/DimmedDrawingScope.h"
#include "ui/JWindowDefaults.h"
#include "ui/WindowDrawingTarget.h"
#include "ui/themes/SkinDrawing.h"

#include <algorithm>

namespace {

void DrawArrowGlyph(CFrameInterface& frame, const CJString& text, int32_t x, int32_t y, const CColor& color)
{
    // The cross fills a 5 by 5 square centred on column x - 1, from x - 3 to x + 1.
    if (text.Compare("><") == 0) {
        frame.DrawLine(x - 3, y - 2, x + 1, y + 2, color);
        frame.DrawLine(x + 1, y - 2, x - 3, y + 2, color);
        return;
    }
    for (int32_t row = y - 2; row <= y + 1; ++row)
        frame.SetPixel(x, row, color);
    // The stem covers rows y - 2 to y + 1. The side pixels sit one row in from the tip: y - 1
    // under the top for the up arrow, y above the bottom for the down arrow.
    const int32_t sideRow = text.Compare("/\\") == 0 ? y - 1 : y;
    frame.SetPixel(x - 1, sideRow, color);
    frame.SetPixel(x + 1, sideRow, color);
}

bool IsArrowGlyph(const CJString& text)
{
    return text.Compare("/\\") == 0 || text.Compare("\\/") == 0 || text.Compare("><") == 0;
}

} // namespace

void CJWindow::SetBackgroundFrame(const char* name)
{
    // A null name stores -1, the same value that a name missing from the list gives.
    m_BackgroundFrame = name ? GetDefaultFrameList().Find(name, -1) : -1;
}

void CJWindow::DrawBackgroundFrame(CFrameInterface& frame)
{
    // A transparent window shows what lies behind it, as its skin leaves out its own background then.
    const CFrame* const picture = m_Transparent ? nullptr : GetSkinFrame(m_BackgroundFrame);
    if (!picture)
        return;
    const int32_t left = GetLeftInset();
    const int32_t top = GetTopInset();
    // Content coordinates: the picture stays put while the content scrolls.
    const CPoint& scroll = GetScrollOffset();
    // Centres the picture in the area right of the left inset and below the top inset. With width
    // 200, left inset 10 and a picture 100 wide, it starts at 10 + 45 = 55. A larger picture hangs
    // over both sides about equally.
    DrawImageAtCorner(frame, *picture, scroll.m_X + left + (GetWidth() - left - picture->GetWidth()) / 2,
                      scroll.m_Y + top + (GetHeight() - top - picture->GetHeight()) / 2);
}

void CJWindow::Draw(CFrameInterface* frame)
{
    if (frame)
        DrawBackgroundFrame(*frame);
    // Children of pass 1 are painted after all those of pass 0, so they lie on top whatever their
    // sibling order.
    DrawChildren(frame, 0);
    DrawChildren(frame, 1);
    const CJWindow* const vertical = GetVerticalScrollBar();
    const CJWindow* const horizontal = GetHorizontalScrollBar();
    if (vertical && horizontal) {
        // The square where the two bars meet belongs to neither: it takes its columns from the
        // vertical bar and its rows from the horizontal one.
        const CRect corner{vertical->m_Rect.m_Left, horizontal->m_Rect.m_Top, vertical->m_Rect.m_Right,
                           horizontal->m_Rect.m_Bottom};
        const CFrame* const texture = GetBackgroundTexture();
        if (texture && !corner.IsEmpty()) {
            CRect source;
            texture->GetRect(source);
            frame->Blit(*texture, source, corner, GetBlitNormalWrapPow2());
        }
    }
    // Cleared after the children have drawn, and by the root alone, as the flag covers the whole
    // tree.
    if (!m_Parent)
        GetJWindowDefaults().m_WindowsChanged = false;
}

void CJWindow::DrawChildren(CFrameInterface* frame, uint8_t pass)
{
    // A caller that hands in a plain frame (the screen frame, a test's frame) draws in screen coordinates; the
    // children then get a proxy of their own over it.
    COffsetClippedProxyFrame ownOffsetClip;
    COffsetClippedProxyFrame* const offsetClip = &FindOrPutOffsetClip(frame, ownOffsetClip);
    const bool showFocusFrames = GetJWindowDefaults().m_ShowFocusFrames;
    // Goes from back to front, so the front child is painted last, over its siblings.
    for (CJWindow* child = m_BackChild; child; child = child->m_PreviousSibling) {
        if (child->m_DrawPass != pass)
            continue;
        // A window that cannot be seen has not been shown yet, so it is told of its first draw only once it is
        // drawn.
        if (child->m_ScreenClipRect.m_Right <= 0 || child->m_ScreenClipRect.m_Bottom <= 0 || !child->m_Visible)
            continue;
        // The mark is set before the call, so a draw started from within the handler does not
        // announce the window again.
        if (!child->m_ShownOnce) {
            child->m_ShownOnce = true;
            child->OnChildCommand(nullptr, kFirstDrawCode);
        }
        // The proxy is shared with the siblings and with the caller, so its offset and clip are
        // saved here and restored once the child is done.
        const int32_t savedX = offsetClip->GetOffsetX();
        const int32_t savedY = offsetClip->GetOffsetY();
        const CRect savedClip = offsetClip->GetClipRect();
        MapWindowContent(*offsetClip, *child);
        if (child->m_Opacity != 1.0f) {
            COpacityProxyFrame translucent(frame, child->m_Opacity);
            child->Draw(&translucent);
        } else {
            child->Draw(frame);
        }
        if (child->m_TabStop || child->m_Outlined) {
            // The frame around a child is drawn in this window's coordinates, after the child, so
            // the child's own content mapping no longer applies. The focus colour wins over the
            // outline colour when both are due.
            MapWindowContent(*offsetClip, *this);
            if (child->m_Active && showFocusFrames)
                child->DrawFocusFrame(frame, child->m_FocusFrameColor);
            else if (child->m_Outlined)
                child->DrawFocusFrame(frame, child->m_OutlineColor);
        }
        offsetClip->SetOffset(savedX, savedY);
        offsetClip->SetClipRect(savedClip);
    }
}

void CJWindow::DrawCaption(CFrameInterface* frame, int32_t x, int32_t y, EJustification align)
{
    const bool dimmed = !IsEnabled() || IsDimmed();
    // Stays in force until the function returns, so it covers the glyph as well as the text.
    const CDimmedDrawingScope dimming(dimmed);
    if (m_Text.IsEmpty())
        return;
    // A glyph is placed around x and y directly: it needs no font and ignores the justification.
    if (IsArrowGlyph(m_Text)) {
        DrawArrowGlyph(*frame, m_Text, x, y, m_HighlightColor);
        return;
    }
    if (!m_Font)
        return;
    if (align == JustifyCenter)
        x -= m_Font->GetMaxLineWidth(m_Text) / 2;
    else if (align == JustifyRight)
        x -= m_Font->GetStringWidth(m_Text);
    // The underline is left out for a dimmed caption, and for an index past the end of the text.
    if (m_HotKeyIndex != kNoHotKeyIndex && m_HotKeyLength > 0 && !dimmed && m_HotKeyIndex < m_Text.GetLength()) {
        const int32_t before = m_Font->GetStringWidth(m_Text, m_HotKeyIndex);
        const CJString run = m_Text.Mid(m_HotKeyIndex, m_HotKeyLength);
        const int32_t runWidth = m_Font->GetStringWidth(run);
        // Kept inside the window: with y 4, line height 12 and bevel 2 the row is 17, but a window
        // 16 high draws it at 15.
        const int32_t row = std::min(y + m_Font->GetLineHeight() + m_BevelWidth / 2, GetHeight() - 1);
        CColor color;
        // The alpha follows the current text blit opacity, not the highlight colour's own alpha:
        // 0.5 gives 127.
        color.Set(m_HighlightColor.m_Red, m_HighlightColor.m_Green, m_HighlightColor.m_Blue,
                  static_cast<int32_t>(255.0f * std::clamp(GetBlitTrans().GetOpacity(), 0.0f, 1.0f)));
        // One pixel shorter than the run at each end, so a run 8 wide gets a line of 6, and a run
        // of 2 or less gets none.
        const CRect underline{x + before + 1, row, x + before + runWidth - 1, row + 1};
        if (!underline.IsEmpty())
            frame->FillRect(underline, color);
    }
    m_Font->DrawLines(*frame, x, y, m_Text, 0);
}
