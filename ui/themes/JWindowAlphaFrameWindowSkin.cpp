/*
 * Paints a frame window in two passes and reports how much height its title takes. The back pass
 * lays the border's background; the front pass adds the border's front part, then the title, then
 * the icon, so the icon lies on top. Both passes read the window and the theme's options anew, so
 * the two objects must outlive the skin.
 */
#include "ui/themes/JWindowAlphaFrameWindowSkin.h"

#include "graphics/frames/frame/Rect.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "text/fonts/Font.h"
#include "ui/JFrameWindow.h"
#include "ui/JWindow.h"
#include "ui/themes/JWindowAlphaTheme.h"
#include "ui/themes/SkinDrawing.h"
#include "ui/WindowDrawingTarget.h"

CJWindowAlphaFrameWindowSkin::CJWindowAlphaFrameWindowSkin(CJFrameWindow& frameWindow, CJWindowAlphaTheme& theme)
    : CFrameWindowSkin(frameWindow), m_FrameWindow(&frameWindow), m_Theme(&theme)
{
}

void CJWindowAlphaFrameWindowSkin::DrawBack(CFrameInterface& frame)
{
    CJFrameWindow& window = *m_FrameWindow;
    const bool hasCloseButton = window.GetCloseButton() != nullptr;
    // Transparency drops only the back part; the front pass draws its part of the border
    // regardless.
    if (!window.IsTransparent())
        m_Theme->DrawBorder(m_Theme->m_Options.m_WindowBorder, window, frame,
                            CRect{0, 0, window.GetWidth(), window.GetHeight()}, false, hasCloseButton);
}

void CJWindowAlphaFrameWindowSkin::DrawFront(CFrameInterface& frame)
{
    CJFrameWindow& window = *m_FrameWindow;
    const bool hasCloseButton = window.GetCloseButton() != nullptr;
    m_Theme->DrawBorder(m_Theme->m_Options.m_WindowBorder, window, frame,
                        CRect{0, 0, window.GetWidth(), window.GetHeight()}, true, hasCloseButton);
    const CFrame* const icon = window.GetIconFrame() != 0 ? GetSkinFrame(window.GetIconFrame()) : nullptr;
    // Leaves before the clip is touched, so there is nothing to restore.
    if (window.GetText().IsEmpty() && !icon)
        return;
    // Title plates and icons may stand out above and left of the window.
    constexpr int32_t kTitleSpill = 100;
    // The clip grows only to the left and upwards: a corner at 50, 40 moves to -50, -60, while
    // right and bottom stay. Without an offset clip the title and icon are drawn under whatever
    // clipping the frame has.
    COffsetClippedProxyFrame* const offsetClip = FindOffsetClip(&frame);
    const CRect savedClip = offsetClip ? offsetClip->GetClipRect() : CRect{};
    if (offsetClip)
        offsetClip->SetClipRect(CRect{savedClip.m_Left - kTitleSpill, savedClip.m_Top - kTitleSpill,
                                      savedClip.m_Right, savedClip.m_Bottom});
    // The heading offset counts from 5 pixels below the top: an offset of -15 puts the title at
    // -10, above the window, which is where the wider clip matters.
    if (!window.GetText().IsEmpty())
        if (CFont* const font = GetTitleFont())
            font->DrawText(frame, window.GetWidth() / 2, m_Theme->m_Options.m_WindowHeadingOffset + 5,
                           window.GetText(), JustifyCenter);
    if (icon)
        DrawImageAtCorner(frame, *icon, m_Theme->m_Options.m_FrameWindowIconOffset[0],
                          m_Theme->m_Options.m_FrameWindowIconOffset[1]);
    // Must run on every path that widened the clip, or later drawing through this frame could
    // spill over the window's top and left; keep returns out of the lines between.
    if (offsetClip)
        offsetClip->SetClipRect(savedClip);
}

CFont* CJWindowAlphaFrameWindowSkin::GetTitleFont()
{
    return m_Theme->m_Options.GetHeadingFont();
}

int32_t CJWindowAlphaFrameWindowSkin::GetTitleHeight()
{
    CJWindow& window = GetWindow();
    if (window.GetText().IsEmpty())
        return 0;
    // Only -1 means unset, so an offset of 0 is used as it stands and reserves no height.
    const int32_t offset = m_Theme->m_Options.m_WindowContentsOffsetWhenTitlePresent;
    if (offset != -1)
        return offset;
    CFont* const font = window.GetFont();
    // Measured in the window's own font, not the heading font. A capital height of 10 and a unit
    // of 2 give 10 + 8 + 2 = 20.
    return (font ? font->GetCapitalHeight() : 0) + 4 * window.GetUnit() + 2;
}
