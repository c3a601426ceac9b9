/*
 * Stacks page windows below a strip of tabs and keeps one of them current. m_TabRects runs
 * parallel to m_Pages: LayOutTabs rebuilds it from the page texts and the control's width when a
 * page is added or the control is resized, and hit testing and drawing then read it by page index.
 * Clicks, Ctrl+Tab and the selecting calls all go through SwitchTo, while AddPage makes its new
 * page current itself. While tabs are hidden the rectangles are not rebuilt, yet pages still start
 * at m_TabHeight.
 */
#include "ui/controls/JTabControl.h"

#include "core/input/KeyboardState.h"
#include "core/input/MouseButton.h"
#include "core/input/TypedKey.h"
#include "core/messages/GamePlugIn.h"
#include "core/messages/Message.h"
#include "graphics/blit/BlitTrans.h"
#include "graphics/blit/BlitTypeList.h"
#include "graphics/frames/proxies/OffsetClippedProxyFrame.h"
#include "text/fonts/Font.h"
#include "ui/themes/Bevel.h"
#include "ui/WindowDrawingTarget.h"
#include "ui/ModifierKeys.h"
#include "ui/ToolkitSounds.h"

#include <algorithm>

namespace {

constexpr float kBackTabOpacity = 0.8f;

const CJString& TabControlWindowText()
{
    static const CJString text("~CJTabControl");
    return text;
}

} // namespace

CJTabControl::CJTabControl(CJWindow* parent) : CJWindow(parent, TabControlWindowText())
{
    SetMargin(0);
    SetTabStop(true);
    CFont* const font = GetFont();
    // Room for a capital letter, the bevel at top and bottom and a pixel of air on each side:
    // capitals of 9 with a bevel of 2 give 15. The class computes this only here, and without a
    // font just the bevels and the air remain.
    m_TabHeight = (font ? font->GetCapitalHeight() : 0) + 2 * GetBevelWidth() + 2;
}

CJTabControl::~CJTabControl() = default;

CJWindow* CJTabControl::GetPage(int32_t index) const
{
    // An index out of range answers null, which SwitchTo relies on to ignore bad requests.
    return index >= 0 && index < GetPageCount() ? m_Pages[static_cast<size_t>(index)] : nullptr;
}

int32_t CJTabControl::AddPage(CJWindow* page)
{
    // Read before push_back, after which back() would be the new page itself.
    CJWindow* const previous = m_Pages.empty() ? nullptr : m_Pages.back();
    m_Pages.push_back(page);
    AddChild(page, PlaceAtOffsets, nullptr, 0, m_TabHeight, LayoutPixelOffsets);
    if (previous)
        previous->Show(false, false);
    m_CurrentPage = GetPageCount() - 1;
    if (m_ShowTabs)
        LayOutTabs();
    EqualizeWidths(m_Pages.front(), page);
    return m_CurrentPage;
}

void CJTabControl::SelectPage(int32_t index)
{
    SwitchTo(index, true);
}

void CJTabControl::SelectPageWindow(CJWindow* page)
{
    const auto found = std::find(m_Pages.begin(), m_Pages.end(), page);
    if (found != m_Pages.end())
        SwitchTo(static_cast<int32_t>(found - m_Pages.begin()), true);
}

void CJTabControl::SwitchTo(int32_t index, bool silent)
{
    // Unknown indexes and the page already current end here, so neither plays a sound.
    CJWindow* const page = GetPage(index);
    if (!page || index == m_CurrentPage)
        return;
    if (!silent) {
        PlayToolkitSound(kButtonSwitchSound);
    }
    // The new page appears before the old one goes, and m_CurrentPage changes last because the old
    // page is still looked up through it.
    page->Show(true, false);
    BringChildToFront(page);
    if (CJWindow* const current = GetPage(m_CurrentPage))
        current->Show(false, false);
    m_CurrentPage = index;
}

int32_t CJTabControl::TabWidth(CJWindow& page)
{
    CFont* const font = GetFont();
    // Matches how Draw places the text, a bevel and one pixel in from the left, with the same room
    // left on the right: a text 40 wide with a bevel of 2 gives a tab of 46.
    return (font ? font->GetStringWidth(page.GetText()) : 0) + 2 * GetBevelWidth() + 2;
}

int32_t CJTabControl::GetTabsWidth()
{
    int32_t width = 0;
    for (CJWindow* const page : m_Pages)
        width += TabWidth(*page);
    return width;
}

void CJTabControl::LayOutTabs()
{
    m_Overlap = 0;
    m_TabRects.clear();
    int32_t x = 0;
    for (CJWindow* const page : m_Pages) {
        const int32_t width = TabWidth(*page);
        m_TabRects.push_back(CRect{x, 0, x + width, m_TabHeight});
        x += width;
    }
    const int32_t count = GetPageCount();
    // A single tab has no neighbour to slide over, and count - 1 would be a division by zero
    // below. Tabs that fit stay side by side with an overlap of 0.
    if (count < 2 || GetWidth() < 1 || m_TabRects.back().m_Right <= GetWidth())
        return;
    // The excess is shared out: each tab is pulled left by its part of it.
    const int32_t excess = m_TabRects.back().m_Right - GetWidth();
    m_Overlap = excess / (count - 1);
    // Multiplying before dividing keeps rounding from adding up, so the last tab moves by the
    // whole excess and ends at the control's edge. Three tabs of 50 in a width of 119 have an
    // excess of 31: m_Overlap is 15, and the tabs move by 0, 15 and 31, the last one ending at
    // 119.
    for (int32_t i = 1; i < count; ++i)
        m_TabRects[static_cast<size_t>(i)].Offset(-(i * excess) / (count - 1), 0);
}

void CJTabControl::SetRect(const CRect& rect)
{
    // Comes first, since the layout and the page sizes below are computed from the control's width
    // and height.
    CJWindow::SetRect(rect);
    if (m_ShowTabs)
        LayOutTabs();
    for (CJWindow* const page : m_Pages)
        page->SetSize(GetWidth(), GetHeight() - m_TabHeight);
}

bool CJTabControl::OnMouseDown(int32_t button, const CPoint& point)
{
    if (button == MouseButtonLeft && m_ShowTabs) {
        const CPoint local = ToContentPoint(point);
        if (local.m_Y < m_TabHeight) {
            // A later tab lies over an earlier one where they overlap.
            for (int32_t i = GetPageCount() - 1; i >= 0; --i)
                if (m_TabRects[static_cast<size_t>(i)].Contains(local)) {
                    SwitchTo(i, false);
                    break;
                }
            // A press in the strip is taken even when it hits no tab, so it does not reach the
            // base handling.
            return true;
        }
    }
    return CJWindow::OnMouseDown(button, point);
}

bool CJTabControl::OnKey(int32_t key)
{
    if (key == TypedTab && IsCtrlHeld() && m_ShowTabs && GetPageCount() > 0) {
        const int32_t count = GetPageCount();
        // Adding count before stepping back keeps the remainder from going negative: with three
        // pages, page 0 goes back to (0 + 3 - 1) % 3 = 2, and page 2 goes forward to 0.
        SwitchTo(IsShiftHeld() ? (m_CurrentPage + count - 1) % count : (m_CurrentPage + 1) % count, false);
        return true;
    }
    return CJWindow::OnKey(key);
}

void CJTabControl::Draw(CFrameInterface* frame)
{
    CFont* const font = GetFont();
    const int32_t bevel = GetBevelWidth();
    const int32_t count = GetPageCount();
    // Null when the tabs are hidden or there are no pages; the page frame's top edge is then drawn
    // unbroken.
    const CRect* const current = m_ShowTabs && m_CurrentPage < count ? &m_TabRects[static_cast<size_t>(m_CurrentPage)]
                                                                      : nullptr;
    COffsetClippedProxyFrame* const clip = FindOffsetClip(frame);
    const CRect savedClip = clip ? clip->GetClipRect() : CRect{};
    for (int32_t i = 0; m_ShowTabs && i < count; ++i) {
        const bool isCurrent = i == m_CurrentPage;
        CRect tab = m_TabRects[static_cast<size_t>(i)];
        CRect visible = tab;
        if (!isCurrent) {
            // Tabs behind sit one pixel lower than the current one. Each is cut where the next tab
            // begins, so translucent tabs do not blend over one another.
            tab.Offset(0, 1);
            visible = tab;
            if (i + 1 < count)
                visible.m_Right = std::min(visible.m_Right, m_TabRects[static_cast<size_t>(i + 1)].m_Left);
            // The current tab stays whole.
            if (i == m_CurrentPage + 1 && current)
                visible.m_Left = std::max(visible.m_Left, current->m_Right);
        }
        // The tab's visible part is narrowed further by the caller's clip. A tab with nothing left
        // is skipped before clip or opacity change, so there is nothing to restore for it.
        if (clip) {
            CRect limited;
            if (!limited.Intersect(visible, savedClip))
                continue;
            clip->SetClipRect(limited);
        }
        CBlitTrans& trans = GetBlitTrans();
        const float opacity = trans.GetOpacity();
        if (!isCurrent)
            trans.SetOpacity(kBackTabOpacity);
        DrawBevel(font, *frame, tab, true, BevelLeft | BevelTop | BevelRight, isCurrent);
        // A tab behind gives up part of its left inset to the overlap, so its text moves left as
        // space gets short: with a bevel of 3, an overlap of 2 leaves 1, and an overlap of 15
        // leaves 0.
        const int32_t inset = isCurrent ? bevel : std::max(bevel - m_Overlap, 0);
        if (font)
            font->DrawText(*frame, tab.m_Left + inset + 1, bevel + tab.m_Top + 1, m_Pages[static_cast<size_t>(i)]->GetText());
        // Opacity belongs to the shared blit state, so it is put back for each tab, as is the
        // clip, before anything else is drawn.
        trans.SetOpacity(opacity);
        if (clip)
            clip->SetClipRect(savedClip);
    }
    CJWindow::Draw(frame);
    const int32_t width = GetWidth();
    const int32_t height = GetHeight();
    DrawBevel(font, *frame, CRect{0, m_TabHeight, width, height}, true, BevelLeft | BevelRight | BevelBottom, true);
    // The frame's top edge leaves a gap under the current tab, which opens into its page.
    if (current && current->m_Left > 0)
        DrawBevel(font, *frame, CRect{0, m_TabHeight, current->m_Left, height}, true, BevelTop, true);
    DrawBevel(font, *frame, CRect{current ? current->m_Right : 0, m_TabHeight, width, height}, true, BevelTop, true);
}
